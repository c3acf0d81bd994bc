// The cyclopedia's items tab in a real window, opened at one object type with the server's inspection of it.
// The picture is kept as cyclopedia-items.png in the test's build directory.
#include "gamewindow/cyclopedia/TCyclopediaDialogController.h"

#include "client/QmlModuleRegistration.h"
#include "config/TClientOptions.h"
#include "game/EInspectionListWindow.h"
#include "gamewindow/TDialogStackController.h"
#include "input/TGameActionOpenCyclopedia.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../../gamewindow/cyclopedia/CyclopediaTestSupport.h"
#include "../ScreenshotPixels.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace quarn;

namespace {

using quarn::gamewindowuitest::pixelsNear;

TEST(CyclopediaWindow, TheItemsTabShowsTheLinkedTypeWithItsInspection)
{
    client::registerQmlComponentTypes();
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(1000, 700);
    window.setColor(QColor("#041020"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    gamewindow::TDialogStackController::instance() = std::make_shared<gamewindow::TDialogStackController>(nullptr);

    const auto session = std::make_shared<cyclopediatest::TCyclopediaTestSession>();
    session->configuration->loadCharacterConfiguration(7);
    gamewindow::TCyclopediaDialogController dialog(
        &engine, window.contentItem(), session->appearances, std::make_shared<config::TClientOptions>());
    dialog.setGameSession(session);
    dialog.setPremiumTimeStorage(session->premium);
    dialog.handleGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(0, 0, cyclopediatest::quillId));
    gamewindow::TInspectObjectData answer;
    answer.name = QStringLiteral("Heron Quill");
    answer.details = { { QStringLiteral("Gathered at"), QStringLiteral("Reedmarsh Shallows") },
        { QStringLiteral("Weight"), QStringLiteral("0.20 oz") } };
    emit session->protocolHandler->inspectObjectDataReceived(
        { answer }, game::EInspectionListWindow::CyclopediaItemInfo);

    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    QTest::qWait(200);
    const QList<QQuickItem*> rows = dialogtest::findItems(item, QStringLiteral("itemInfoItem"));
    EXPECT_EQ(rows.size(), 1) << "only the linked type is listed";
    QQuickItem* name = dialogtest::findItems(item, QStringLiteral("itemInfoInspectionName")).value(0);
    QQuickItem* text = dialogtest::findItems(item, QStringLiteral("itemInfoInspectionText")).value(0);
    ASSERT_TRUE(name && name->isVisible());
    ASSERT_TRUE(text && text->isVisible());
    EXPECT_EQ(name->property("text").toString(), "Heron Quill");
    // Two lines of details: taller than one line of the font.
    EXPECT_GT(text->height(), QFontMetrics(text->property("font").value<QFont>()).height() * 1.5);
    // Every tab shows its icon; the guild bank's balance is unknown until the server names it.
    const QList<QQuickItem*> icons = dialogtest::findItems(item, QStringLiteral("tabIcon"));
    EXPECT_EQ(icons.size(), dialog.tabBarEntries().size());
    for (QQuickItem* icon : icons) {
        EXPECT_EQ(icon->property("status").toInt(), 1) << icon->property("source").toString().toStdString();
        EXPECT_TRUE(icon->isVisible());
    }
    QQuickItem* guildBank = dialogtest::findItems(item, QStringLiteral("cyclopediaGuildBankGold")).value(0);
    ASSERT_NE(guildBank, nullptr);
    EXPECT_EQ(guildBank->property("text").toString(), qtTrId("dummy_unknown"));

    const QImage picture = window.grabWindow();
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cyclopedia-items.png")));
    ASSERT_FALSE(picture.isNull());
    const QRect textArea = text->mapRectToScene(QRectF(0, 0, text->width(), text->height())).toAlignedRect();
    EXPECT_GT(pixelsNear(picture, textArea, qRgb(0xd8, 0xd8, 0xd8), 40), 10) << "the inspection's letters";
    dialog.requestClose();
    gamewindow::TDialogStackController::instance().reset();
}

} // namespace
