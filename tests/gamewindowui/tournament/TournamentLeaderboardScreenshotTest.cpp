// The tournament dialog's leaderboard tab in a real window with a full page of 20 rows from the server: every row is
// drawn inside the table, the player's row is highlighted, and the page number and countdown are shown. The picture
// is kept as tournament-leaderboard.png in the test's build directory.
#include "gamewindow/tournament/TTournamentDialogController.h"

#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "input/TGameActionOpenTournamentDialog.h"
#include "support/TFakeClockService.h"
#include "tournament/TTournamentInformationStorage.h"
#include "tournament/TTournamentLeaderboardStorage.h"
#include "tournament/TTournamentLeaderboardWidgetStorage.h"
#include "tournament/TTournamentProtocolMessageHandler.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../ScreenshotPixels.h"
#include "TournamentWindowTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace quarn;

namespace {

namespace pp = protobuf::protocol;
using quarn::gamewindowuitest::pixelsNear;

// The dialog reads the rows from the same leaderboard object that handler fills, which is how a
// message passed to the handler becomes visible in the tab. Clock, player and information getters
// are left as IGameSession has them, since this tab is tested without them.
class TTournamentScreenshotSession : public game::IGameSession {
public:
    std::shared_ptr<tournament::TTournamentLeaderboardStorage> getTournamentLeaderboardStorage() const override
    {
        return leaderboard;
    }
    std::shared_ptr<tournament::TTournamentProtocolMessageHandler> getTournamentProtocolMessageHandler() const override
    {
        return handler;
    }

    // Has to stay above handler, whose initializer takes this pointer; members are initialized in
    // the order they are declared.
    std::shared_ptr<tournament::TTournamentLeaderboardStorage> leaderboard
        = std::make_shared<tournament::TTournamentLeaderboardStorage>();
    // The information storage and its fake clock exist for the constructor's sake and are
    // reachable through the handler alone.
    std::shared_ptr<tournament::TTournamentProtocolMessageHandler> handler
        = std::make_shared<tournament::TTournamentProtocolMessageHandler>(
            std::make_shared<tournament::TTournamentInformationStorage>(
                std::make_shared<testsupport::TFakeClockService>()),
            leaderboard, std::make_shared<tournament::TTournamentLeaderboardWidgetStorage>());
};

class TournamentLeaderboardWindow : public gamewindowuitest::TTournamentDialogWindowTest { };

TEST_F(TournamentLeaderboardWindow, AFullPageShowsAllTwentyRowsWithThePlayersRowHighlighted)
{
    auto session = std::make_shared<TTournamentScreenshotSession>();
    gamewindow::TTournamentDialogController dialog(
        &engine, window.contentItem(), std::make_shared<config::TClientOptions>());
    dialog.setGameSession(session);
    // Tab 1 is the leaderboard; the information test opens tab 0. The page arrives afterwards, as
    // an answer from the server would.
    dialog.handleGameAction(std::make_shared<input::TGameActionOpenTournamentDialog>(1));

    // Counted from zero, as the loop over the drawn rows counts too, so one constant serves both
    // the message and the pixel check. Row 6 holds rank 21 + 6 = 27.
    constexpr int playerRow = 6;
    pp::GameserverMessageTournamentLeaderboard message;
    // The handler takes leaderboards for the dialog and for the sidebar widget through the same
    // method; this kind marks the rows as the dialog's.
    message.set_leaderboard_kind(pp::LEADERBOARD_DIALOG);
    for (const char* world : { "Velmora", "Quillhaven" }) {
        pp::TournamentLeaderboardWorldInfo* info = message.add_worlds();
        info->set_world_name(world);
        info->set_world_detail("Regular");
    }
    message.set_selected_world("Quillhaven");
    message.set_seconds_until_refresh(60);
    // The numbers fit together: with 20 rows to a page, page 2 begins at rank 21, which is where
    // the entries below start.
    message.set_current_page(2);
    message.set_total_pages(5);
    message.set_selected_index(playerRow);
    for (int row = 0; row < 20; ++row) {
        pp::TournamentLeaderBoardEntry* entry = message.add_entries();
        entry->set_rank(static_cast<uint32_t>(21 + row));
        entry->set_name("Contender " + std::to_string(21 + row));
        // Scores fall as the ranks rise, from 90,000 in row 0 to 88,100 in row 19.
        entry->set_score(static_cast<uint64_t>(90000 - 100 * row));
    }
    session->handler->handleTournamentLeaderboardMessage(message);

    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    QQuickItem* rows = find(item, "tableRows");
    ASSERT_NE(rows, nullptr);
    // Brings the list up to date with the new entries now instead of with the next frame; the wait
    // after it lets the window paint them before the picture is taken.
    QMetaObject::invokeMethod(rows, "forceLayout");
    QTest::qWait(200);
    EXPECT_EQ(rows->property("count").toInt(), 20);
    // The whole page fits: the list needs no scrolling.
    EXPECT_LE(rows->property("contentHeight").toReal(), rows->height());
    EXPECT_EQ(find(item, "tournamentLeaderboardPageNumber")->property("text").toString(),
        QString("Page 2 of 5"));
    EXPECT_FALSE(find(item, "tournamentLeaderboardLoading")->isVisible());
    EXPECT_TRUE(find(item, "tournamentLeaderboardCountdown")->isVisible());

    const QImage picture = grab("tournament-leaderboard.png");
    ASSERT_FALSE(picture.isNull());
    const QRect table = sceneRect(rows);
    // The table and the controls stay inside the dialog.
    const QRect dialogRect = sceneRect(item);
    for (const char* name : { "tableRows", "tournamentLeaderboardSearchButton", "tournamentCloseButton" })
        EXPECT_TRUE(dialogRect.contains(sceneRect(find(item, name)))) << name;
    // Has to equal the height of a row in the dialog, because the bands below are computed from it
    // and not read from the row items. Twenty rows take 360 pixels, and the player's row 6 starts
    // 108 pixels below the table's top. With another height the bands would drift off their rows.
    constexpr int rowHeight = 18;
    // The lists' selection colour.
    const QRgb highlight = qRgb(0x32, 0x46, 0x5e);
    for (int row = 0; row < 20; ++row) {
        SCOPED_TRACE(row);
        const QRect rowRect(table.left(), table.top() + row * rowHeight, table.width(), rowHeight);
        // QRect's bottom is the last pixel row inside it, so equality still fits: row 19 ends at
        // the table's top plus 359.
        ASSERT_LE(rowRect.bottom(), table.bottom());
        // Each row carries its text in the style's text colour.
        EXPECT_GT(pixelsNear(picture, rowRect, qRgb(0xd8, 0xd8, 0xd8), 40), 20);
        // The player's row is filled with it; elsewhere only a few edge pixels of the letters come near it.
        const int highlighted = pixelsNear(picture, rowRect, highlight, 6);
        // The letters cover part of the fill, so more than half the row's area is asked for, not
        // all of it. Other rows may have less than a fiftieth. For a table 400 pixels wide a row
        // has 7,200 pixels, which makes the limits 3,600 and 144.
        if (row == playerRow)
            EXPECT_GT(highlighted, rowRect.width() * rowHeight / 2);
        else
            EXPECT_LT(highlighted, rowRect.width() * rowHeight / 50);
    }
    EXPECT_TRUE(closeBy(item, QStringLiteral("tournamentCloseButton")));
}

// "Page 1 of 1": none of the four paging buttons leads anywhere, so none takes a click or asks the server for a page.
TEST_F(TournamentLeaderboardWindow, ASinglePageLeavesEveryPagingButtonGreyedAndAClickAsksForNothing)
{
    auto session = std::make_shared<TTournamentScreenshotSession>();
    gamewindow::TTournamentDialogController dialog(
        &engine, window.contentItem(), std::make_shared<config::TClientOptions>());
    dialog.setGameSession(session);
    dialog.handleGameAction(std::make_shared<input::TGameActionOpenTournamentDialog>(1));

    pp::GameserverMessageTournamentLeaderboard message;
    message.set_leaderboard_kind(pp::LEADERBOARD_DIALOG);
    pp::TournamentLeaderboardWorldInfo* info = message.add_worlds();
    info->set_world_name("Quillhaven");
    info->set_world_detail("Regular");
    message.set_selected_world("Quillhaven");
    message.set_seconds_until_refresh(60);
    message.set_current_page(1);
    message.set_total_pages(1);
    message.set_selected_index(0);
    // Three entries are enough for one page, with ranks 1 to 3 and scores 5,000, 4,900 and 4,800.
    for (int row = 0; row < 3; ++row) {
        pp::TournamentLeaderBoardEntry* entry = message.add_entries();
        entry->set_rank(static_cast<uint32_t>(1 + row));
        entry->set_name("Contender " + std::to_string(1 + row));
        entry->set_score(static_cast<uint64_t>(5000 - 100 * row));
    }
    session->handler->handleTournamentLeaderboardMessage(message);

    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    // Shows that the message has reached the dialog. Without this, buttons that are greyed because
    // no page has arrived yet would pass the checks below.
    ASSERT_EQ(find(item, "tournamentLeaderboardPageNumber")->property("text").toString(), QString("Page 1 of 1"));
    // Connected after the dialog was opened and filled, so a request sent during opening is not
    // counted; what counts is what the clicks cause.
    int requests = 0;
    QObject::connect(session->handler.get(), &tournament::TTournamentProtocolMessageHandler::sendTournamentLeaderboard,
        [&](const pp::GameclientMessageTournamentLeaderboard&) { ++requests; });
    for (const char* name : { "tournamentLeaderboardFirstPage", "tournamentLeaderboardPreviousPage",
             "tournamentLeaderboardNextPage", "tournamentLeaderboardLastPage" }) {
        QQuickItem* button = find(item, name);
        ASSERT_NE(button, nullptr) << name;
        // The click goes to the button's place in the window. Before the layout has settled it
        // could land elsewhere, and the missing request would then prove nothing.
        ASSERT_TRUE(waitUntilPlaced(button)) << name;
        EXPECT_FALSE(button->isEnabled()) << name;
        click(button);
        // Leaves time for a request that is sent with a delay, so the zero below is not read too
        // early.
        QTest::qWait(100);
        // The counter is not reset between buttons, so the first name reported is the button that
        // sent the request.
        EXPECT_EQ(requests, 0) << name;
    }
    EXPECT_TRUE(closeBy(item, QStringLiteral("tournamentCloseButton")));
}

} // namespace
