// The chat window drawn in the game window under the test's X server: three tabs, one of them
// flashing, a local line with time stamp and level, an NPC's keyword link and the secondary view.
// The picture is kept as chat-window.png in the test's build directory. Also the chat input's Up right after a line
// was sent, and what the tabs and buttons of the chat show a player.
#include "gamewindow/chat/TChatController.h"

#include "gamewindow/dialogframework/TContextMenuController.h"

#include "../LayoutAndContrastCheck.h"
#include "../ScreenshotPixels.h"
#include "../TDialogWindowTest.h"

#include "../../gamewindow/GameWindowTestSupport.h"
#include "../../gamewindow/chat/ChatTestSupport.h"

#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TChatModeManager.h"
#include "chat/TFixedChatChannelIdentifier.h"
#include "config/DefaultHotkeySets.h"
#include "game/TSpellInfoStorage.h"
#include "input/MouseControlTables.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "input/keyboard/TKeyboardShortcutHandler.h"
#include "support/EventLoopWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include "QuarnBuildPaths.h"

using namespace quarn;
using quarn::gamewindow::TContextMenuController;

namespace {

// Whether the window shows a text item with exactly this text (a tooltip lies in the window's overlay).
bool windowShowsText(QQuickItem* item, const QString& text)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return false;
    if (item->inherits("QQuickText") && item->property("text").toString() == text)
        return true;
    for (QQuickItem* child : item->childItems())
        if (windowShowsText(child, text))
            return true;
    return false;
}

// The game window's chat in the test's window, with a chat controller on a session of its own.
class ChatWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    ChatWindow()
        : TDialogWindowTest(QSize(1280, 800))
    {
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TDialogWindowTest::SetUp());
        fixture.controller->showGameScreen();
        chatItem = fixture.item("chat");
        ASSERT_TRUE(chatItem);
        // The clicks of the game's first mouse scheme: a right click on a tab opens its menu.
        mouse->insertScheme(1, input::mouseControlTables().at(1));
        mouse->selectScheme(1, 0);
        chatController
            = std::make_unique<gamewindow::TChatController>(10, fixture.root, chatItem, &engine, fixture.options, mouse,
                nullptr, session->clock, std::make_shared<quarn::shared::TQuarnUrlTools>(), chatMode);
        chatController->setGameSession(session);
        // The client's one context menu, whose entries reach the chat as the game action router brings them.
        TContextMenuController::instance()
            = std::make_shared<TContextMenuController>(&engine, window.contentItem(), nullptr);
        QObject::connect(TContextMenuController::instance().get(), &TContextMenuController::publishGameAction,
            chatController.get(), &gamewindow::TChatController::handleGameAction);
    }

    void TearDown() override
    {
        TContextMenuController::instance().reset();
        TDialogWindowTest::TearDown();
    }

    // The player sends a line from the chat input and presses Page Up at once, the line still empty: the sent line
    // comes back to be sent again, as the empty line says right after the sending.
    void sendALineAndPressPageUp(bool throughHotkey)
    {
        // The game's hotkeys as a new installation has them, whose Return sends the chat's line, see every key before
        // the window does.
        config::THotkeyOptions defaults = fixture.options->getHotkeyOptions();
        defaults.hotkeySets[config::knightSetName] = config::getDefaultHotkeySet(config::knightSetName);
        defaults.currentHotkeySetName = config::knightSetName;
        fixture.options->setHotkeyOptions(defaults);
        game::TSpellInfoStorage spells;
        input::TKeyboardShortcutHandler hotkeys(fixture.options, chatMode, fixture.clock, &spells);
        QObject::connect(&hotkeys, &input::TKeyboardShortcutHandler::publishGameAction, chatController.get(),
            &gamewindow::TChatController::handleGameAction);
        if (throughHotkey)
            QCoreApplication::instance()->installEventFilter(hotkeys.getEventFilter());
        QSignalSpy published(&hotkeys, &input::TKeyboardShortcutHandler::publishGameAction);
        QQuickItem* input = dialogtest::findItems(chatItem, "chatInput").value(0);
        ASSERT_TRUE(input);
        click(input);
        ASSERT_TRUE(testsupport::waitUntil([&] { return input->hasActiveFocus(); }));

        for (const char key : std::string("any news"))
            QTest::keyClick(&window, key);
        ASSERT_EQ(input->property("text").toString(), "any news");
        QTest::keyClick(&window, Qt::Key_Return);
        EXPECT_EQ(published.count(), throughHotkey ? 1 : 0) << "Return taken by the chat's hotkey";
        ASSERT_EQ(input->property("text").toString(), "") << "the line was sent";
        EXPECT_EQ(input->property("placeholderText").toString(), qtTrId("chat_input_page_up_recalls_hint"))
            << "the hint shows also when the hotkey sent the line";
        QTest::keyClick(&window, Qt::Key_PageUp);
        EXPECT_EQ(input->property("text").toString(), "any news");
    }

    gamewindowtest::TGameWindowFixture fixture { engine, window };
    std::shared_ptr<gamewindow::tests::TChatTestSession> session
        = std::make_shared<gamewindow::tests::TChatTestSession>(fixture.options);
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouse
        = std::make_shared<input::TMouseInputToGameActionMapper>();
    std::shared_ptr<chat::TChatModeManager> chatMode = std::make_shared<chat::TChatModeManager>();
    QQuickItem* chatItem = nullptr;
    std::unique_ptr<gamewindow::TChatController> chatController;
};

// One suite for each side of the chat a player meets, all in the same window.
using ChatWindowScreenshot = ChatWindow;
using ChatInputWindow = ChatWindow;

} // namespace

TEST_F(ChatWindowScreenshot, ShowsTabsLinesLinksAndTheSecondaryView)
{
    session->clock->setNanoseconds(fixture.clock->nanoseconds());

    // An NPC's line makes its tab current; the local chat is made current again, a server channel
    // goes to the secondary view and another one flashes with a new line.
    const QDateTime now = session->clock->currentDateTime();
    session->storage->addNpcTalk(now, QColor(96, 248, 248), "Welcome! Ask me about the {harbour}.", "Orla Fenwick");
    // The player clicks the first tab, the local chat's.
    QQuickItem* tabs = dialogtest::findItems(chatItem, "chatTabs").value(0);
    ASSERT_TRUE(tabs);
    QQuickItem* localTab = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        QMetaObject::invokeMethod(tabs, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, localTab), Q_ARG(int, 0));
        return localTab && localTab->width() > 0;
    }));
    click(localTab);
    ASSERT_TRUE(testsupport::waitUntil([&] { return chatController->getTabs().getCurrentRowId() == 0; }));
    session->storage->addLocalChatTalk(
        now, QColor(240, 240, 0), "any news from the harbour?", "Dask Morrow", 87, false, 11);
    session->storage->openChannelWithID(4, "Trade", false, {}, {}, now);
    session->storage->addEntryToChannel(now, QColor(240, 240, 240), 4, "selling rope");
    // The player shows the channel in the secondary view by its tab's menu.
    QQuickItem* tradeTab = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (QQuickItem* tab : dialogtest::findItems(chatItem, "chatTab"))
            if (dialogtest::findItems(tab, "chatTabName").value(0)->property("text").toString() == "Trade")
                tradeTab = tab;
        return tradeTab && tradeTab->width() > 0;
    }));
    QTest::mouseClick(&window, Qt::RightButton, {}, sceneRect(tradeTab).center());
    QQuickItem* showAsSecondary = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        QQuickItem* menu = TContextMenuController::instance()->getMenuItem();
        for (QQuickItem* line : dialogtest::findItems(menu, "contextMenuLine"))
            if (windowShowsText(line, qtTrId("context_show_as_secondary_chat")))
                showAsSecondary = line;
        return showAsSecondary != nullptr;
    })) << "the tab's menu offers the secondary view";
    ASSERT_TRUE(waitUntilPlaced(showAsSecondary));
    click(showAsSecondary);
    QQuickItem* secondary = dialogtest::findItems(chatItem, "secondaryChatOutput").value(0);
    ASSERT_TRUE(secondary);
    ASSERT_TRUE(testsupport::waitUntil([&] { return secondary->isVisible(); }));
    session->storage->openChannelWithID(3, "World Chat", false, {}, {}, now);
    QTest::qWait(200);
    // The line arrives while the window is shown: its tab flashes for a second.
    session->storage->addEntryToChannel(now, QColor(240, 240, 240), 3, "anyone near the mill?");
    const int worldChatRow
        = chatController->getTabs().rowOfIdentifier(chat::makeSharedChannelIDChatChannelIdentifier(3, "World Chat"));
    EXPECT_EQ(chatController->getTabs().getTab(worldChatRow)->getTabHighlight(), gamewindow::ETabHighlight::Flashing);
    QTest::qWait(100);
    const QImage picture = window.grabWindow();
    ASSERT_FALSE(picture.isNull());
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath("chat-window.png"));

    EXPECT_EQ(tabs->property("count").toInt(), 5);
    EXPECT_TRUE(secondary->isVisible());
    EXPECT_GT(secondary->width(), 100);

    // The current tab's lines show the local speaker with his level.
    const int npcRow = chatController->getTabs().rowOfIdentifier(chat::makeSharedNpcChatChannelIdentifier());
    const QString newestLocal
        = chatController->getPrimaryView().index(0).data(gamewindow::TChatChannelController::ChatTextRole).toString();
    EXPECT_TRUE(newestLocal.contains("09:00 Dask Morrow [87]: any news")) << newestLocal.toStdString();
    const QRect tabBar = sceneRect(tabs);
    // Orange or white while it flashes; on a slow machine the second may be over, and the tab shows red.
    EXPECT_GT(gamewindowuitest::pixelsNear(picture, tabBar, qRgb(0xf0, 0xa0, 0x40), 24)
            + gamewindowuitest::pixelsNear(picture, tabBar, qRgb(255, 255, 255), 8)
            + gamewindowuitest::pixelsNear(picture, tabBar, qRgb(0xf0, 0x60, 0x60), 24),
        10);
    // The primary view's text is drawn in the local speaker's yellow, the secondary view's in white.
    const QRect primary = sceneRect(dialogtest::findItems(chatItem, "primaryChatOutput").value(0));
    EXPECT_GT(gamewindowuitest::pixelsNear(picture, primary, qRgb(240, 240, 0), 40), 10);
    EXPECT_GT(gamewindowuitest::pixelsNear(picture, sceneRect(secondary), qRgb(240, 240, 240), 30), 10);

    // A click on the NPC tab shows its keyword as a link in the keyword colour.
    QQuickItem* npcTab = nullptr;
    QMetaObject::invokeMethod(tabs, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, npcTab), Q_ARG(int, npcRow));
    ASSERT_TRUE(npcTab);
    QTest::mouseClick(&window, Qt::LeftButton, {}, sceneRect(npcTab).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return chatController->getTabs().getCurrentRowId() == npcRow; }, 5000));
    QTest::qWait(200);
    const QImage npcPicture = window.grabWindow();
    npcPicture.save(QDir(QCoreApplication::applicationDirPath()).filePath("chat-window-npc.png"));
    EXPECT_GT(gamewindowuitest::pixelsNear(npcPicture, primary, qRgb(32, 160, 255), 40), 5);
}

// Return sends the line either through the chat's hotkey (the "press Enter in chat" action, which takes the key before
// the input sees it, as in play) or, where no hotkey takes it, through the input itself.
TEST_F(ChatInputWindow, PageUpRightAfterALineWasSentByTheHotkeyRecallsIt)
{
    sendALineAndPressPageUp(true);
}

TEST_F(ChatInputWindow, PageUpRightAfterALineWasSentByTheInputRecallsIt)
{
    sendALineAndPressPageUp(false);
}

// Ctrl+A in the empty line selects the whole console; a press anywhere in the console, also where no line is yet,
// starts the selection anew, so that nothing stays selected.
TEST_F(ChatInputWindow, APressInTheConsoleClearsWhatCtrlASelected)
{
    config::THotkeyOptions defaults = fixture.options->getHotkeyOptions();
    defaults.hotkeySets[config::knightSetName] = config::getDefaultHotkeySet(config::knightSetName);
    defaults.currentHotkeySetName = config::knightSetName;
    fixture.options->setHotkeyOptions(defaults);
    game::TSpellInfoStorage spells;
    input::TKeyboardShortcutHandler hotkeys(fixture.options, chatMode, fixture.clock, &spells);
    QObject::connect(&hotkeys, &input::TKeyboardShortcutHandler::publishGameAction, chatController.get(),
        &gamewindow::TChatController::handleGameAction);
    QCoreApplication::instance()->installEventFilter(hotkeys.getEventFilter());
    const QDateTime now = session->clock->currentDateTime();
    session->storage->addLocalChatTalk(now, QColor(240, 240, 0), "the ferry is late", "Dask Morrow", 87, false, 11);
    session->storage->addLocalChatTalk(now, QColor(240, 240, 0), "again", "Dask Morrow", 87, false, 11);
    ASSERT_TRUE(testsupport::waitUntil([&] { return chatController->getPrimaryView().rowCount() == 2; }));
    QQuickItem* input = dialogtest::findItems(chatItem, "chatInput").value(0);
    ASSERT_TRUE(input);
    click(input);
    ASSERT_TRUE(testsupport::waitUntil([&] { return input->hasActiveFocus(); }));
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(chatController->getPrimaryView().hasSelection()) << "the empty line selects the console";
    QQuickItem* console = dialogtest::findItems(chatItem, "primaryChatOutput").value(0);
    ASSERT_TRUE(console);
    // Above the two lines, where the console is still empty.
    QTest::mouseClick(&window, Qt::LeftButton, {}, sceneRect(console).topLeft() + QPoint(40, 12));
    EXPECT_FALSE(chatController->getPrimaryView().hasSelection());
    QCoreApplication::instance()->removeEventFilter(hotkeys.getEventFilter());
}

// The chat's tab bar in the English texts, with a current, a plain, a flashing and an updated tab: every label reads
// against its tab. The channel buttons explain themselves when hovered, and the talk-volume button names the volume
// it talks with, switching from say to yell to whisper by clicks, and says so when hovered.
TEST_F(ChatWindow, TheTabsReadAndTheButtonsSayWhatTheyDo)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("client.en"), QStringLiteral(QUARN_BINARY_DIR "/bin")));
    QCoreApplication::installTranslator(&english);
    // The game window's documents were made in the fixture's stand-in texts.
    engine.retranslate();
    const QDateTime now = session->clock->currentDateTime();
    session->storage->openChannelWithID(4, "Trade", false, {}, {}, now);
    session->storage->openChannelWithID(3, "World Chat", false, {}, {}, now);
    session->storage->openChannelWithID(5, "Help", false, {}, {}, now);
    const auto row = [&](int channel, const char* name) {
        return chatController->getTabs().rowOfIdentifier(chat::makeSharedChannelIDChatChannelIdentifier(channel, name));
    };
    session->storage->addEntryToChannel(now, QColor(240, 240, 240), 4, "selling rope");
    QTest::qWait(1100);
    session->storage->addEntryToChannel(now, QColor(240, 240, 240), 3, "anyone near the mill?");
    QTest::qWait(100);
    ASSERT_EQ(chatController->getTabs().getTab(row(4, "Trade"))->getTabHighlight(), gamewindow::ETabHighlight::Update);
    ASSERT_EQ(
        chatController->getTabs().getTab(row(3, "World Chat"))->getTabHighlight(), gamewindow::ETabHighlight::Flashing);
    ASSERT_EQ(chatController->getTabs().getTab(row(5, "Help"))->getTabHighlight(), gamewindow::ETabHighlight::Idle);

    QQuickItem* tabBar = dialogtest::findItems(chatItem, "chatTabBar").value(0);
    ASSERT_TRUE(tabBar);
    const QImage picture = window.grabWindow();
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath("chat-tabs.png"));
    const QStringList faults = gamewindowuitest::layoutAndContrastFaults(tabBar, picture);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();

    // A closable channel is current: the close button is enabled.
    QQuickItem* helpTab = nullptr;
    for (QQuickItem* tab : dialogtest::findItems(chatItem, "chatTab"))
        if (dialogtest::findItems(tab, "chatTabName").value(0)->property("text").toString() == "Help")
            helpTab = tab;
    ASSERT_TRUE(helpTab);
    QTest::mouseClick(&window, Qt::LeftButton, {}, sceneRect(helpTab).center());
    ASSERT_EQ(chatController->getTabs().getCurrentRowId(), row(5, "Help"));

    const auto hover = [&](QQuickItem* item) {
        QTest::mouseMove(&window, sceneRect(item).center() + QPoint(1, 0));
        QTest::mouseMove(&window, sceneRect(item).center());
    };
    const struct {
        const char* button;
        const char* tooltip;
    } buttons[] = { { "chatCloseChannelButton", "chat_close_channel_tooltip" },
        { "chatOpenChannelListButton", "chat_open_channel_tooltip" },
        { "chatIgnoreListButton", "chat_ignore_list_tooltip" } };
    for (const auto& each : buttons) {
        QQuickItem* button = dialogtest::findItems(chatItem, each.button).value(0);
        ASSERT_TRUE(button) << each.button;
        hover(button);
        EXPECT_TRUE(testsupport::waitUntil([&] { return windowShowsText(window.contentItem(), qtTrId(each.tooltip)); }))
            << each.button;
    }

    QQuickItem* volume = dialogtest::findItems(chatItem, "chatVolumeButton").value(0);
    ASSERT_TRUE(volume);
    QQuickItem* volumeText = volume->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(volumeText);
    for (const char* name : { "chat_volume_say", "chat_volume_yell", "chat_volume_whisper", "chat_volume_say" }) {
        EXPECT_EQ(volumeText->property("text").toString(), qtTrId(name));
        EXPECT_FALSE(volumeText->property("truncated").toBool()) << name;
        hover(volume);
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return windowShowsText(window.contentItem(), qtTrId("chat_volume_tooltip").arg(qtTrId(name)));
        })) << name;
        QTest::mouseClick(&window, Qt::LeftButton, {}, sceneRect(volume).center());
    }
    QCoreApplication::removeTranslator(&english);
}
