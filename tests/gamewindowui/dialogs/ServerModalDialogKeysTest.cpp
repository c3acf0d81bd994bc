// A server's dialog in a real window beside a line the player types in: the dialog's rim is lit exactly while it holds
// the keys. The pictures are kept as server-dialog-<case>.png in the test's build directory.
#include "gamewindow/dialogs/TServerModalDialogController.h"

#include "game/IGameSession.h"
#include "game/TServerModalDialogProtocolMessageHandler.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "input/keyboard/TEventFilterManager.h"
#include "support/EventLoopWait.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../ScreenshotPixels.h"
#include "../TDialogWindowTest.h"
#include "MillBellDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace quarn;

namespace {

class TAnsweringSession : public game::IGameSession {
public:
    std::shared_ptr<game::TServerModalDialogProtocolMessageHandler>
    getServerModalDialogProtocolMessageHandler() const override
    {
        return handler;
    }
    std::shared_ptr<game::TServerModalDialogProtocolMessageHandler> handler
        = std::make_shared<game::TServerModalDialogProtocolMessageHandler>();
};

class ServerDialogKeysWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    ServerDialogKeysWindow()
        : TDialogWindowTest(QSize(800, 600))
    {
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TDialogWindowTest::SetUp());
        QQmlComponent component(&engine);
        component.setData("import QtQuick.Controls 2.15\nTextField { x: 20; y: 560; width: 300 }", QUrl());
        line.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(line.get(), nullptr) << component.errorString().toStdString();
        line->setParentItem(window.contentItem());
    }

    // The pixels of the dialog's left edge, below its caption, drawn in the lit rim's colour (or in `colour`).
    int litRimPixels(QQuickItem* dialog, const char* picture, QRgb colour = qRgb(0xc8, 0xa0, 0x40), int wait = 100)
    {
        QTest::qWait(wait);
        const QImage shown = window.grabWindow();
        shown.save(QDir(QCoreApplication::applicationDirPath())
                       .filePath(QStringLiteral("server-dialog-%1.png").arg(QLatin1String(picture))));
        const QRect area = dialog->mapRectToScene(QRectF(0, 0, dialog->width(), dialog->height())).toRect();
        return gamewindowuitest::pixelsNear(
            shown, QRect(area.left(), area.top() + 30, 1, area.height() - 30), colour, 8);
    }

    std::unique_ptr<QQuickItem> line;
};

// An empty line: the dialog takes the keys, its rim is lit, and what the player types goes to the dialog, not the line;
// a letter it has no use for makes the rim blink.
// A line holding text: the dialog leaves it the keys and its rim stays dark while the player goes on typing, until a
// click on its caption hands them over, or until the player pauses; then Escape answers it and the line stays as it
// was.
TEST_F(ServerDialogKeysWindow, TheRimIsLitExactlyWhileTheDialogHoldsTheKeys)
{
    const struct {
        const char* name;
        QString typed;
        bool pause;
    } cases[] = { { "empty-line", QString(), false }, { "typing", QStringLiteral("the mill"), false },
        { "paused", QStringLiteral("the mill"), true } };
    for (const auto& testCase : cases) {
        gamewindow::TServerModalDialogController dialog(&engine, window.contentItem());
        // The player clicks into the line and types (what it held is selected and typed over).
        ASSERT_NO_FATAL_FAILURE(click(line.get()));
        QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_Delete);
        for (const QChar character : testCase.typed)
            QTest::keyClick(&window, character.toLatin1());
        ASSERT_TRUE(line->hasActiveFocus()) << testCase.name;
        ASSERT_EQ(line->property("text").toString(), testCase.typed) << testCase.name;
        dialog.showDialog(gamewindowtest::millBellDialog());
        QQuickItem* item = dialog.getQmlItem();
        ASSERT_NE(item, nullptr) << testCase.name;
        ASSERT_TRUE(testsupport::waitUntil([&] { return item->isVisible(); })) << testCase.name;
        const int rimHeight = static_cast<int>(item->height()) - 30;
        if (testCase.typed.isEmpty()) {
            EXPECT_TRUE(item->hasActiveFocus()) << testCase.name;
            EXPECT_GT(litRimPixels(item, testCase.name), rimHeight * 9 / 10) << testCase.name;
            for (const char key : { 'b', 'e', 'l', 'l' })
                QTest::keyClick(&window, key);
            EXPECT_EQ(line->property("text").toString(), QString()) << "the dialog holds the keys";
            // Keys that do nothing in the dialog make its rim blink, where the player looks for them.
            EXPECT_GT(litRimPixels(item, "unused-key", qRgb(0xff, 0xff, 0xff), 0), rimHeight * 9 / 10);
            EXPECT_GT(litRimPixels(item, "unused-key-after", qRgb(0xc8, 0xa0, 0x40), 600), rimHeight * 9 / 10);
        } else if (testCase.pause) {
            // One letter every 400 ms is typing, however long it goes on.
            for (const char key : { ' ', 'b', 'e', 'l', 'l' }) {
                QTest::qWait(400);
                QTest::keyClick(&window, key);
            }
            EXPECT_FALSE(item->hasActiveFocus()) << testCase.name;
            EXPECT_EQ(line->property("text").toString(), QStringLiteral("the mill bell"));
            EXPECT_TRUE(testsupport::waitUntil([&] { return item->hasActiveFocus(); }, 3000)) << "the player paused";
            EXPECT_GT(litRimPixels(item, testCase.name), rimHeight * 9 / 10) << testCase.name;
            for (const char key : { 'x', 'y' })
                QTest::keyClick(&window, key);
            QTest::keyClick(&window, Qt::Key_Escape);
            EXPECT_EQ(dialog.getQmlItem(), nullptr) << "Escape answered the dialog";
            EXPECT_EQ(line->property("text").toString(), QStringLiteral("the mill bell"));
            continue;
        } else {
            EXPECT_FALSE(item->hasActiveFocus()) << testCase.name;
            EXPECT_EQ(litRimPixels(item, testCase.name), 0) << testCase.name;
            QQuickItem* caption = dialogtest::findItems(item, QStringLiteral("dialogCaption")).value(0);
            ASSERT_NE(caption, nullptr);
            ASSERT_NO_FATAL_FAILURE(click(caption));
            EXPECT_TRUE(item->hasActiveFocus()) << testCase.name;
            EXPECT_GT(litRimPixels(item, "typing-clicked"), rimHeight * 9 / 10) << testCase.name;
        }
        dialog.answerButtonClicked(1, 0);
    }
}

// A server names its Return and Escape buttons by their places in the row, and the player answers by the keys: the
// server reads the ids of the buttons there, and the dialog is gone.
TEST_F(ServerDialogKeysWindow, ReturnAndEscapeAnswerWithTheIdsOfTheButtonsAtThePositionsTheServerNamed)
{
    const struct {
        Qt::Key key;
        uint32_t button;
    } cases[] = { { Qt::Key_Return, 1 }, { Qt::Key_Escape, 9 } };
    for (const auto& testCase : cases) {
        const auto session = std::make_shared<TAnsweringSession>();
        std::vector<uint32_t> answered;
        QObject::connect(session->handler.get(), &game::TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog,
            [&](const protobuf::protocol::GameclientMessageAnswerModalDialog& answer) {
                answered.push_back(answer.button_id());
            });
        gamewindow::TServerModalDialogController dialog(&engine, window.contentItem());
        dialog.setGameSession(session);
        game::TServerModalDialogData data;
        data.dialogId = 31;
        data.title = QStringLiteral("The ferry");
        data.text = QStringLiteral("Cross the river now?");
        data.buttons = { { 1, "Ok" }, { 5, "Later" }, { 9, "Cancel" } };
        data.defaultEnterButton = 0;
        data.defaultEscapeButton = 2;
        emit session->handler->openModalDialog(data);
        QQuickItem* item = dialog.getQmlItem();
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(testsupport::waitUntil([&] { return item->isVisible() && item->hasActiveFocus(); }));
        QTest::keyClick(&window, testCase.key);
        ASSERT_TRUE(testsupport::waitUntil([&] { return !answered.empty(); })) << "key " << testCase.key;
        EXPECT_EQ(answered, std::vector<uint32_t> { testCase.button }) << "key " << testCase.key;
        EXPECT_EQ(dialog.getQmlItem(), nullptr) << "key " << testCase.key;
        dialog.setGameSession(nullptr);
    }
}

// The player gives a button of the dialog the keys by Tab, which leads round its buttons, and types a line there: Space presses the button, which
// answers the dialog, and the rest of the line, meant for the dialog, reaches no other place. Once he pauses, the line
// that has the keys again takes what he types.
TEST_F(ServerDialogKeysWindow, TheRestOfALineTypedAtADialogThatWentAwayReachesNothingUntilThePlayerPauses)
{
    dialogtest::TEventFilterManagerFixture filters;
    gamewindow::TDialogStackController::instance()
        = std::make_shared<gamewindow::TDialogStackController>(filters.manager);
    // As the game window does, the line takes the keys once no dialog is open.
    QObject::connect(filters.manager.get(), &input::TEventFilterManager::releaseDialogFocus, line.get(),
        [this] { line->forceActiveFocus(); });
    const auto session = std::make_shared<TAnsweringSession>();
    std::vector<uint32_t> answered;
    QObject::connect(session->handler.get(), &game::TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog,
        [&](const protobuf::protocol::GameclientMessageAnswerModalDialog& answer) {
            answered.push_back(answer.button_id());
        });
    gamewindow::TServerModalDialogController dialog(&engine, window.contentItem());
    dialog.setGameSession(session);
    emit session->handler->openModalDialog(gamewindowtest::millBellDialog());
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return item->isVisible() && item->hasActiveFocus(); }));
    QTest::keyClick(&window, Qt::Key_Tab);
    QQuickItem* focused = window.activeFocusItem();
    ASSERT_TRUE(focused && focused->objectName() == QLatin1String("serverModalDialogButton"))
        << "Tab leads to a button";
    ASSERT_EQ(focused->property("text").toString(), QStringLiteral("Gladly"));
    // Tab goes round the dialog's buttons and never out of the dialog, to what lies behind it.
    for (const char* next : { "Not now", "Gladly" }) {
        QTest::keyClick(&window, Qt::Key_Tab);
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return window.activeFocusItem() && window.activeFocusItem()->property("text").toString() == next;
        })) << "Tab left the dialog for " << window.activeFocusItem()->metaObject()->className();
    }
    focused = window.activeFocusItem();
    for (const char key : std::string("hello there"))
        QTest::keyClick(&window, key);
    EXPECT_EQ(answered, std::vector<uint32_t> { 2 }) << "Space pressed the button that had the keys";
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    EXPECT_TRUE(line->hasActiveFocus());
    EXPECT_EQ(line->property("text").toString(), QString()) << "the rest of the line went on past the dialog";
    QTest::qWait(1100);
    QTest::keyClick(&window, 'x');
    EXPECT_EQ(line->property("text").toString(), QStringLiteral("x")) << "the player paused";
    dialog.setGameSession(nullptr);
}

} // namespace
