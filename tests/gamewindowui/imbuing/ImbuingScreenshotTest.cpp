// The imbuing dialog in a real window for an item with two slots, the second imbued and chosen: its three slot buttons
// show their pictures, the chosen one sunken, and the filled slot its remaining time; the imbue and clear buttons are
// named beside their pictures. The picture is kept as
// imbuing-dialog.png in the test's build directory.
#include "gamewindow/imbuing/TImbuingDialogController.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "imbuing/TImbuementDurationsStorage.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "imbuing/TImbuingStorage.h"
#include "shared/ImageProviders.h"
#include "support/EventLoopWait.h"
#include "support/TFakeClockService.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../../gamewindow/imbuing/ImbuingTestSupport.h"
#include "../ScreenshotPixels.h"
#include "../TDialogWindowTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace quarn;

namespace {

using quarn::gamewindowuitest::pixelsNear;

class ImbuingWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    ImbuingWindow()
        : TDialogWindowTest(QSize(800, 700))
    {
    }
};

TEST_F(ImbuingWindow, AnItemWithTwoSlotsShowsItsSlotButtonsAndTheImbuedSlotsTime)
{
    quarn::shared::registerImageProviders(&engine);
    installEnglishTexts();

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

    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    // The player chooses the imbued slot by its button.
    QQuickItem* imbued = find(item, QStringLiteral("slotButton1"));
    ASSERT_NE(imbued, nullptr);
    const auto chosen = [&] {
        const QList<QObject*> slotStates = dialog.imbuementSlots();
        return slotStates.size() > 1 && slotStates[1]->property("isActiveInUi").toBool();
    };
    ASSERT_FALSE(chosen()) << "no slot is chosen before the click";
    // The dialog centres itself once its layout has its size: the button is clicked where it comes to rest.
    ASSERT_TRUE(waitUntilPlaced(imbued));
    click(imbued);
    ASSERT_TRUE(testsupport::waitUntil(chosen)) << "the click chooses the imbued slot";
    const QImage picture = grab(QStringLiteral("imbuing-dialog.png"));
    ASSERT_FALSE(picture.isNull());
    const QRect dialogArea = sceneRect(item);
    EXPECT_GT(pixelsNear(picture, dialogArea, qRgb(0x1c, 0x28, 0x38), 2), dialogArea.width() * dialogArea.height() / 8)
        << "the dialog's frame";

    // The three buttons: empty, imbued and locked, each picture loaded; the chosen imbued one is drawn sunken.
    QList<QImage> buttons;
    for (int index = 0; index < 3; ++index) {
        QQuickItem* button = dialogtest::findItems(item, QStringLiteral("slotButton%1").arg(index)).value(0);
        ASSERT_NE(button, nullptr) << index;
        EXPECT_TRUE(button->isVisible()) << index;
        EXPECT_EQ(button->property("status").toInt(), 1) << button->property("source").toString().toStdString();
        buttons.append(picture.copy(sceneRect(button)));
    }
    EXPECT_NE(buttons[0], buttons[1]);
    EXPECT_NE(buttons[1], buttons[2]);
    EXPECT_NE(buttons[0], buttons[2]) << "the slot the item does not have looks apart from its empty one";

    // The imbued slot is chosen: its time left is written beside the progress bar.
    QQuickItem* progress = dialogtest::findItems(item, QStringLiteral("timeLeftProgressBar")).value(0);
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    const QRect progressArea = sceneRect(progress);
    EXPECT_LT(
        pixelsNear(picture, progressArea, qRgb(0x1c, 0x28, 0x38), 2), progressArea.width() * progressArea.height())
        << "the bar is drawn";

    // Each of the two picture buttons is named by the words beside it: the imbued slot's, and the empty one's once
    // the player chooses it.
    const auto wordsBeside = [&](const QQuickItem* button) {
        const QRect area = sceneRect(button);
        for (QQuickItem* text : item->findChildren<QQuickItem*>())
            if (text->inherits("QQuickText") && text->isVisible() && text->width() > 0) {
                const QRect place = sceneRect(text);
                if (place.left() >= area.right() && place.left() <= area.right() + 12
                    && area.contains(QPoint(area.center().x(), place.center().y())))
                    return text->property("text").toString();
            }
        return QString();
    };
    EXPECT_EQ(wordsBeside(find(item, QStringLiteral("clearButton"))).toStdString(), "Clear imbuement");
    QQuickItem* empty = find(item, QStringLiteral("slotButton0"));
    ASSERT_TRUE(waitUntilPlaced(empty));
    click(empty);
    QQuickItem* imbue = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (imbue = find(item, QStringLiteral("imbueButton"))) && imbue->isVisible(); }));
    ASSERT_TRUE(waitUntilPlaced(imbue));
    EXPECT_EQ(wordsBeside(imbue).toStdString(), "Imbue");
    EXPECT_TRUE(closeBy(item, QStringLiteral("closeButton")));
}

} // namespace
