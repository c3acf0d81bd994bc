// The imbuing dialog in a real window for an item with two slots, the second imbued and chosen: its three slot buttons
// show their pictures, the chosen one sunken, and the filled slot its remaining time. The picture is kept as
// imbuing-dialog.png in the test's build directory.
#include "gamewindow/imbuing/TImbuingDialogController.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "client/QmlModuleRegistration.h"
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "gamewindow/TDialogStackController.h"
#include "imbuing/TImbuementDurationsStorage.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "imbuing/TImbuingStorage.h"
#include "shared/ImageProviders.h"
#include "support/TFakeClockService.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../../gamewindow/imbuing/ImbuingTestSupport.h"
#include "../ScreenshotPixels.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace quarn;

namespace {

using quarn::gamewindowuitest::pixelsNear;

TEST(ImbuingWindow, AnItemWithTwoSlotsShowsItsSlotButtonsAndTheImbuedSlotsTime)
{
    client::registerQmlComponentTypes();
    QQmlEngine engine;
    quarn::shared::registerImageProviders(&engine);
    QQuickWindow window;
    window.resize(800, 700);
    window.setColor(QColor("#041020"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    gamewindow::TDialogStackController::instance() = std::make_shared<gamewindow::TDialogStackController>(nullptr);

    const auto session = std::make_shared<gamewindow::imbuingtest::TImbuingSession>();
    gamewindow::TImbuingDialogController dialog(
        session->factory, std::make_shared<config::TClientOptions>(), &engine, window.contentItem());
    dialog.setGameSession(session);
    imbuing::TImbuementData keenness(11);
    keenness.name = QStringLiteral("Basic Keenness");
    keenness.category = QStringLiteral("Keenness");
    keenness.description = QStringLiteral("Sharpens the edge.");
    keenness.iconId = 1;
    keenness.duration = 72000;
    keenness.goldCost = 7500;
    keenness.successRate = 0.9;
    imbuing::TImbuementSlot filled;
    filled.imbuement = keenness;
    filled.remainingDuration = 36000;
    filled.clearingGoldCost = 15000;
    filled.isEmpty = false;
    session->storage->setImbuingData(3300, { {}, filled }, { keenness }, {});
    emit session->handler->requestShowOrRefreshImbuingDialog();
    dialog.requestSelectImbuementSlot(1);

    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    QTest::qWait(200);
    const QImage picture = window.grabWindow();
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("imbuing-dialog.png")));
    ASSERT_FALSE(picture.isNull());
    const QRect dialogArea = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
    EXPECT_GT(pixelsNear(picture, dialogArea, qRgb(0x1c, 0x28, 0x38), 2), dialogArea.width() * dialogArea.height() / 8)
        << "the dialog's frame";

    // The three buttons: empty, imbued and locked, each picture loaded; the chosen imbued one is drawn sunken.
    QList<QImage> buttons;
    for (int index = 0; index < 3; ++index) {
        QQuickItem* button = dialogtest::findItems(item, QStringLiteral("slotButton%1").arg(index)).value(0);
        ASSERT_NE(button, nullptr) << index;
        EXPECT_TRUE(button->isVisible()) << index;
        EXPECT_EQ(button->property("status").toInt(), 1) << button->property("source").toString().toStdString();
        buttons.append(
            picture.copy(button->mapRectToScene(QRectF(0, 0, button->width(), button->height())).toAlignedRect()));
    }
    EXPECT_NE(buttons[0], buttons[1]);
    EXPECT_NE(buttons[1], buttons[2]);
    EXPECT_NE(buttons[0], buttons[2]) << "the slot the item does not have looks apart from its empty one";

    // The imbued slot is chosen: its time left is written beside the progress bar.
    QQuickItem* progress = dialogtest::findItems(item, QStringLiteral("timeLeftProgressBar")).value(0);
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    const QRect progressArea
        = progress->mapRectToScene(QRectF(0, 0, progress->width(), progress->height())).toAlignedRect();
    EXPECT_LT(
        pixelsNear(picture, progressArea, qRgb(0x1c, 0x28, 0x38), 2), progressArea.width() * progressArea.height())
        << "the bar is drawn";
    dialog.requestClose();
    gamewindow::TDialogStackController::instance().reset();
}

} // namespace
