// The chat window drawn in the game window under the test's X server: three tabs, one of them
// flashing, a local line with time stamp and level, an NPC's keyword link and the secondary view.
// The picture is kept as chat-window.png in the test's build directory. Also the chat input's Up right after a line
// was sent, and what the tabs and buttons of the chat show a player.
#include "gamewindow/chat/TChatController.h"

#include "../LayoutAndContrastCheck.h"

#include "../../gamewindow/GameWindowTestSupport.h"
#include "../../gamewindow/chat/ChatTestSupport.h"

#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TChatModeManager.h"
#include "chat/TFixedChatChannelIdentifier.h"
#include "input/TGameActionSimple.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "support/EventLoopWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include "QuarnBuildPaths.h"

using namespace quarn;

namespace {

bool chatPixelNear(QRgb pixel, QRgb colour, int tolerance)
{
    return std::abs(qRed(pixel) - qRed(colour)) <= tolerance && std::abs(qGreen(pixel) - qGreen(colour)) <= tolerance
        && std::abs(qBlue(pixel) - qBlue(colour)) <= tolerance;
}

int chatPixelsNear(const QImage& image, const QRect& area, QRgb colour, int tolerance)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += chatPixelNear(image.pixel(x, y), colour, tolerance) ? 1 : 0;
    return count;
}

// The game action of the hotkey that sends the chat input's line ("PressEnterInChat").
constexpr int pressEnterInChatAction = 63;

QRect chatSceneRect(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
}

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

} // namespace

TEST(ChatWindowScreenshot, ShowsTabsLinesLinksAndTheSecondaryView)
{
    gamewindowtest::TGameWindowFixture fixture;
    fixture.controller->showGameScreen();
    QQuickItem* chatItem = fixture.item("chat");
    ASSERT_TRUE(chatItem);
    auto session = std::make_shared<gamewindow::tests::TChatTestSession>(fixture.options);
    session->clock->setNanoseconds(fixture.clock->nanoseconds());
    gamewindow::TChatController controller(10, fixture.root, chatItem, &fixture.engine, fixture.options,
        std::make_shared<input::TMouseInputToGameActionMapper>(), nullptr, session->clock,
        std::make_shared<quarn::shared::TQuarnUrlTools>(), std::make_shared<chat::TChatModeManager>());
    controller.setGameSession(session);

    // An NPC's line makes its tab current; the local chat is made current again, a server channel
    // goes to the secondary view and another one flashes with a new line.
    const QDateTime now = session->clock->currentDateTime();
    session->storage->addNpcTalk(now, QColor(96, 248, 248), "Welcome! Ask me about the {harbour}.", "Orla Fenwick");
    controller.getTabs().onMakeChannelWithRowIdCurrent(0);
    session->storage->addLocalChatTalk(
        now, QColor(240, 240, 0), "any news from the harbour?", "Dask Morrow", 87, false, 11);
    session->storage->openChannelWithID(4, "Trade", false, {}, {}, now);
    session->storage->addEntryToChannel(now, QColor(240, 240, 240), 4, "selling rope");
    controller.showChannelAsSecondary(chat::makeSharedChannelIDChatChannelIdentifier(4, "Trade"));
    session->storage->openChannelWithID(3, "World Chat", false, {}, {}, now);

    fixture.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.window, 30000));
    QTest::qWait(200);
    // The line arrives while the window is shown: its tab flashes for a second.
    session->storage->addEntryToChannel(now, QColor(240, 240, 240), 3, "anyone near the mill?");
    const int worldChatRow
        = controller.getTabs().rowOfIdentifier(chat::makeSharedChannelIDChatChannelIdentifier(3, "World Chat"));
    EXPECT_EQ(controller.getTabs().getTab(worldChatRow)->getTabHighlight(), gamewindow::ETabHighlight::Flashing);
    QTest::qWait(100);
    const QImage picture = fixture.window.grabWindow();
    ASSERT_FALSE(picture.isNull());
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath("chat-window.png"));

    QQuickItem* tabs = dialogtest::findItems(chatItem, "chatTabs").value(0);
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->property("count").toInt(), 5);
    QQuickItem* secondary = dialogtest::findItems(chatItem, "secondaryChatOutput").value(0);
    ASSERT_TRUE(secondary);
    EXPECT_TRUE(secondary->isVisible());
    EXPECT_GT(secondary->width(), 100);

    // The current tab's lines show the local speaker with his level.
    const int npcRow = controller.getTabs().rowOfIdentifier(chat::makeSharedNpcChatChannelIdentifier());
    const QString newestLocal
        = controller.getPrimaryView().index(0).data(gamewindow::TChatChannelController::ChatTextRole).toString();
    EXPECT_TRUE(newestLocal.contains("09:00 Dask Morrow [87]: any news")) << newestLocal.toStdString();
    const QRect tabBar = chatSceneRect(tabs);
    // Orange or white while it flashes; on a slow machine the second may be over, and the tab shows red.
    EXPECT_GT(chatPixelsNear(picture, tabBar, qRgb(0xf0, 0xa0, 0x40), 24)
            + chatPixelsNear(picture, tabBar, qRgb(255, 255, 255), 8)
            + chatPixelsNear(picture, tabBar, qRgb(0xf0, 0x60, 0x60), 24),
        10);
    // The primary view's text is drawn in the local speaker's yellow, the secondary view's in white.
    const QRect primary = chatSceneRect(dialogtest::findItems(chatItem, "primaryChatOutput").value(0));
    EXPECT_GT(chatPixelsNear(picture, primary, qRgb(240, 240, 0), 40), 10);
    EXPECT_GT(chatPixelsNear(picture, chatSceneRect(secondary), qRgb(240, 240, 240), 30), 10);

    // A click on the NPC tab shows its keyword as a link in the keyword colour.
    QQuickItem* npcTab = nullptr;
    QMetaObject::invokeMethod(tabs, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, npcTab), Q_ARG(int, npcRow));
    ASSERT_TRUE(npcTab);
    QTest::mouseClick(&fixture.window, Qt::LeftButton, {}, chatSceneRect(npcTab).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller.getTabs().getCurrentRowId() == npcRow; }, 5000));
    QTest::qWait(200);
    const QImage npcPicture = fixture.window.grabWindow();
    npcPicture.save(QDir(QCoreApplication::applicationDirPath()).filePath("chat-window-npc.png"));
    EXPECT_GT(chatPixelsNear(npcPicture, primary, qRgb(32, 160, 255), 40), 5);
}

// The player sends a line from the chat input and presses Up at once, the line still empty: the sent line comes back
// to be sent again, and the input tells the movement keys to leave Up alone. Return sends the line either through the
// chat's hotkey (the "press Enter in chat" action, which takes the key before the input sees it, as in play) or, where
// no hotkey takes it, through the input itself.
TEST(ChatInputWindow, UpRightAfterALineWasSentRecallsIt)
{
    for (const bool throughHotkey : { true, false }) {
        SCOPED_TRACE(throughHotkey ? "sent by the hotkey" : "sent by the input");
        gamewindowtest::TGameWindowFixture fixture;
        fixture.controller->showGameScreen();
        QQuickItem* chatItem = fixture.item("chat");
        ASSERT_TRUE(chatItem);
        auto session = std::make_shared<gamewindow::tests::TChatTestSession>(fixture.options);
        gamewindow::TChatController controller(10, fixture.root, chatItem, &fixture.engine, fixture.options,
            std::make_shared<input::TMouseInputToGameActionMapper>(), nullptr, session->clock,
            std::make_shared<quarn::shared::TQuarnUrlTools>(), std::make_shared<chat::TChatModeManager>());
        controller.setGameSession(session);
        fixture.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.window, 30000));
        QQuickItem* input = dialogtest::findItems(chatItem, "chatInput").value(0);
        ASSERT_TRUE(input);
        input->forceActiveFocus();
        ASSERT_TRUE(input->hasActiveFocus());

        for (const char key : std::string("any news"))
            QTest::keyClick(&fixture.window, key);
        ASSERT_EQ(input->property("text").toString(), "any news");
        if (throughHotkey)
            controller.handleGameAction(std::make_shared<input::TGameActionSimple>(pressEnterInChatAction));
        else
            QTest::keyClick(&fixture.window, Qt::Key_Return);
        ASSERT_EQ(input->property("text").toString(), "") << "the line was sent";
        EXPECT_TRUE(input->property("takesVerticalArrowKeys").toBool()) << "Up goes to the input, not to the walk";
        QTest::keyClick(&fixture.window, Qt::Key_Up);
        EXPECT_EQ(input->property("text").toString(), "any news");
    }
}

// The chat's tab bar in the English texts, with a current, a plain, a flashing and an updated tab: every label reads
// against its tab. The channel buttons explain themselves when hovered, and the talk-volume button names the volume
// it talks with, switching from say to yell to whisper by clicks, and says so when hovered.
TEST(ChatWindow, TheTabsReadAndTheButtonsSayWhatTheyDo)
{
    gamewindowtest::TGameWindowFixture fixture;
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("client.en"), QStringLiteral(QUARN_BINARY_DIR "/bin")));
    QCoreApplication::installTranslator(&english);
    // The game window's documents were made in the fixture's stand-in texts.
    fixture.engine.retranslate();
    fixture.controller->showGameScreen();
    QQuickItem* chatItem = fixture.item("chat");
    ASSERT_TRUE(chatItem);
    auto session = std::make_shared<gamewindow::tests::TChatTestSession>(fixture.options);
    gamewindow::TChatController controller(10, fixture.root, chatItem, &fixture.engine, fixture.options,
        std::make_shared<input::TMouseInputToGameActionMapper>(), nullptr, session->clock,
        std::make_shared<quarn::shared::TQuarnUrlTools>(), std::make_shared<chat::TChatModeManager>());
    controller.setGameSession(session);
    const QDateTime now = session->clock->currentDateTime();
    session->storage->openChannelWithID(4, "Trade", false, {}, {}, now);
    session->storage->openChannelWithID(3, "World Chat", false, {}, {}, now);
    session->storage->openChannelWithID(5, "Help", false, {}, {}, now);
    fixture.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.window, 30000));
    const auto row = [&](int channel, const char* name) {
        return controller.getTabs().rowOfIdentifier(chat::makeSharedChannelIDChatChannelIdentifier(channel, name));
    };
    session->storage->addEntryToChannel(now, QColor(240, 240, 240), 4, "selling rope");
    QTest::qWait(1100);
    session->storage->addEntryToChannel(now, QColor(240, 240, 240), 3, "anyone near the mill?");
    QTest::qWait(100);
    ASSERT_EQ(controller.getTabs().getTab(row(4, "Trade"))->getTabHighlight(), gamewindow::ETabHighlight::Update);
    ASSERT_EQ(
        controller.getTabs().getTab(row(3, "World Chat"))->getTabHighlight(), gamewindow::ETabHighlight::Flashing);
    ASSERT_EQ(controller.getTabs().getTab(row(5, "Help"))->getTabHighlight(), gamewindow::ETabHighlight::Idle);

    QQuickItem* tabBar = dialogtest::findItems(chatItem, "chatTabBar").value(0);
    ASSERT_TRUE(tabBar);
    const QImage picture = fixture.window.grabWindow();
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath("chat-tabs.png"));
    const QStringList faults = gamewindowuitest::layoutAndContrastFaults(tabBar, picture);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();

    // A closable channel is current: the close button is enabled.
    QQuickItem* helpTab = nullptr;
    for (QQuickItem* tab : dialogtest::findItems(chatItem, "chatTab"))
        if (dialogtest::findItems(tab, "chatTabName").value(0)->property("text").toString() == "Help")
            helpTab = tab;
    ASSERT_TRUE(helpTab);
    QTest::mouseClick(&fixture.window, Qt::LeftButton, {}, chatSceneRect(helpTab).center());
    ASSERT_EQ(controller.getTabs().getCurrentRowId(), row(5, "Help"));

    const auto hover = [&](QQuickItem* item) {
        QTest::mouseMove(&fixture.window, chatSceneRect(item).center() + QPoint(1, 0));
        QTest::mouseMove(&fixture.window, chatSceneRect(item).center());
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
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return windowShowsText(fixture.window.contentItem(), qtTrId(each.tooltip));
        })) << each.button;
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
            return windowShowsText(fixture.window.contentItem(), qtTrId("chat_volume_tooltip").arg(qtTrId(name)));
        })) << name;
        QTest::mouseClick(&fixture.window, Qt::LeftButton, {}, chatSceneRect(volume).center());
    }
    QCoreApplication::removeTranslator(&english);
}
