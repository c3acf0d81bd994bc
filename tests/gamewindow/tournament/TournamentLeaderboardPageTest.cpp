// The leaderboard tab of the tournament dialog on real tournament storages and handler: what it asks for, how its
// refresh and countdown timers are set, the page bounds, the fruitless search and the hidden tab.
#include "gamewindow/tournament/TTournamentLeaderboardPageController.h"

#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"
#include "tournament/TTournamentInformationStorage.h"
#include "tournament/TTournamentLeaderboardData.h"
#include "tournament/TTournamentLeaderboardStorage.h"
#include "tournament/TTournamentLeaderboardWidgetStorage.h"
#include "tournament/TTournamentProtocolMessageHandler.h"

#include <QAbstractItemModel>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace quarn::gamewindow::tests {
namespace {

namespace pp = protobuf::protocol;

// Session double whose handler is built on the same leaderboard storage that its getter returns. A
// server message fed into the handler therefore reaches the page through that storage, with no
// copying or faking in between. The members are public so that a test can drive the handler
// directly.
class TTournamentLeaderboardTestSession : public game::IGameSession {
public:
    std::shared_ptr<tournament::TTournamentLeaderboardStorage> getTournamentLeaderboardStorage() const override
    {
        return leaderboard;
    }
    std::shared_ptr<tournament::TTournamentProtocolMessageHandler> getTournamentProtocolMessageHandler() const override
    {
        return handler;
    }

    std::shared_ptr<tournament::TTournamentLeaderboardStorage> leaderboard
        = std::make_shared<tournament::TTournamentLeaderboardStorage>();
    // Must stay declared after leaderboard: members are initialised in declaration order, and this
    // initialiser passes leaderboard on. Declared first, it would read a shared pointer that does
    // not exist yet.
    std::shared_ptr<tournament::TTournamentProtocolMessageHandler> handler
        = std::make_shared<tournament::TTournamentProtocolMessageHandler>(
            std::make_shared<tournament::TTournamentInformationStorage>(
                std::make_shared<testsupport::TFakeClockService>()),
            leaderboard, std::make_shared<tournament::TTournamentLeaderboardWidgetStorage>());
};

// Ties the process-wide dialog stack to the lifetime of an object, so that a fixture can hold it
// as a member and have it in place before its later members are constructed.
struct TTournamentLeaderboardDialogStack {
    TTournamentLeaderboardDialogStack()
    {
        TDialogStackController::instance() = std::make_shared<TDialogStackController>(nullptr);
    }
    ~TTournamentLeaderboardDialogStack() { TDialogStackController::instance().reset(); }
};

// A request as the handler sent it: kind, world, character, page (-1 when unset), rows per page.
QString tournamentRequestText(const pp::GameclientMessageTournamentLeaderboard& message)
{
    // Empty names leave their separating spaces behind. The opening request with neither world nor
    // character reads "0   1 20", three spaces between kind and page, and a request for page 3 of
    // a world reads "0 Ostravel  3 20" with two.
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(message.request())
        .arg(QString::fromStdString(message.world_name()), QString::fromStdString(message.character_name()))
        .arg(message.has_page() ? static_cast<int>(message.page()) : -1)
        .arg(message.entries_per_page());
}

// Connects a real page to the real handler. Requests leave through the handler's signal and are
// collected in sent as text; answers are fed back in with answerPage() and answerError().
class TournamentLeaderboardPage : public ::testing::Test {
public:
    TournamentLeaderboardPage()
    {
        // Connected before the page gets its session, so that a request sent as early as that call
        // would be recorded too. The handler lives in the session, which the fixture holds for the
        // whole test, so requests are still recorded after a test takes the session away from the
        // page.
        QObject::connect(session->handler.get(),
            &tournament::TTournamentProtocolMessageHandler::sendTournamentLeaderboard,
            [this](
                const pp::GameclientMessageTournamentLeaderboard& message) { sent << tournamentRequestText(message); });
        page.setGameSession(session);
    }

    // A dialog page of the server: three worlds, the second selected, rows 1 to `rows`.
    void answerPage(int page, int totalPages, uint32_t refreshSeconds, int rows = 2)
    {
        pp::GameserverMessageTournamentLeaderboard message;
        message.set_leaderboard_kind(pp::LEADERBOARD_DIALOG);
        // The order matters to the tests: world index 1 is Ostravel, the selected one, index 2 is
        // Brindholm, and index 3 is the first one past the list.
        for (const char* world : { "Corvessa", "Ostravel", "Brindholm" }) {
            pp::TournamentLeaderboardWorldInfo* info = message.add_worlds();
            info->set_world_name(world);
            info->set_world_detail("Regular");
        }
        message.set_selected_world("Ostravel");
        message.set_seconds_until_refresh(refreshSeconds);
        message.set_current_page(static_cast<uint32_t>(page));
        message.set_total_pages(static_cast<uint32_t>(totalPages));
        message.set_selected_index(1);
        for (int row = 1; row <= rows; ++row) {
            pp::TournamentLeaderBoardEntry* entry = message.add_entries();
            entry->set_rank(static_cast<uint32_t>(row));
            entry->set_name("Runner " + std::to_string(row));
        }
        session->handler->handleTournamentLeaderboardMessage(message);
    }

    // An error answer carries the dialog kind and the code but no worlds, pages or rows, so
    // whatever the page shows afterwards cannot come from this message.
    void answerError(pp::ETournamentLeaderboardError error)
    {
        pp::GameserverMessageTournamentLeaderboard message;
        message.set_leaderboard_kind(pp::LEADERBOARD_DIALOG);
        message.set_error_code(error);
        session->handler->handleTournamentLeaderboardMessage(message);
    }

    int shownRows() const
    {
        // Yields -1 when the page has no data object of the expected type, which keeps that case
        // apart from a present but empty table with 0 rows.
        const auto* data = qobject_cast<tournament::TTournamentLeaderboardData*>(page.tournamentLeaderboardData());
        return data ? data->entriesModel().rowCount() : -1;
    }

    // First member on purpose: it is constructed before page and, as members are destroyed in
    // reverse order, outlives it. The dialog stack is thus there during the page's whole life,
    // including its construction and destruction.
    TTournamentLeaderboardDialogStack dialogStack;
    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickItem dialogParent;
    std::shared_ptr<TTournamentLeaderboardTestSession> session = std::make_shared<TTournamentLeaderboardTestSession>();
    TTournamentLeaderboardPageController page { std::make_unique<TMessageDialogController>(
        &engine, &dialogParent, nullptr) };
    QStringList sent;
};

TEST_F(TournamentLeaderboardPage, ShowingAsksForTheFirstPageAndAnAnswerStartsBothTimersOnTheServersInterval)
{
    page.showDialogTab();
    // Kind 0, no world and no character, page 1, 20 rows. No world has been named by the server
    // yet, so the field stays empty.
    EXPECT_EQ(sent, QStringList { "0   1 20" });
    EXPECT_TRUE(page.showLoadingComponent());
    EXPECT_EQ(page.refreshTimer()->interval(), 10000) << "before the first page";

    QSignalSpy dataChanged(&page, &TTournamentLeaderboardPageController::dataChanged);
    // The answer names page 2 although page 1 was requested; the page takes its state from what
    // the server sends.
    answerPage(2, 5, 60);

    EXPECT_FALSE(page.showLoadingComponent());
    EXPECT_EQ(dataChanged.count(), 1);
    EXPECT_EQ(shownRows(), 2);
    EXPECT_TRUE(page.refreshTimer()->isSingleShot());
    EXPECT_TRUE(page.refreshTimer()->isActive());
    // The server counts in seconds and the timer in milliseconds, so 60 becomes 60000. The
    // countdown timer ticks separately, every 200 ms, and is not derived from this interval.
    EXPECT_EQ(page.refreshTimer()->interval(), 60000);
    EXPECT_TRUE(page.countdownTimer()->isActive());
    EXPECT_EQ(page.countdownTimer()->interval(), 200);
    EXPECT_EQ(page.remainingSeconds(), 60);
    EXPECT_EQ(page.selectedWorld(), "Ostravel");
    EXPECT_EQ(page.indexOfSelectedWorld(), 1);
    EXPECT_EQ(page.selectedIndex(), 1);
    EXPECT_EQ(page.availableWorlds().size(), 3);
    // Comparing the beginning is enough to prove that name and detail fill the first two places in
    // that order; whatever follows them in the translated text is left open.
    EXPECT_TRUE(page.availableWorlds()[0].startsWith("tournament_leaderboard_world_info Corvessa Regular"));
}

TEST_F(TournamentLeaderboardPage, AZeroRefreshIntervalRefreshesEveryTenSecondsWithoutShowingTheLoadingState)
{
    page.showDialogTab();
    // Zero seconds would make a timer that fires at once. The page falls back to ten seconds
    // instead, in the timer (10000) and in the displayed countdown (10) alike.
    answerPage(3, 5, 0);
    sent.clear();

    EXPECT_EQ(page.refreshTimer()->interval(), 10000);
    EXPECT_EQ(page.remainingSeconds(), 10);
    // Fires the timer by name instead of waiting ten seconds. QTimer's timeout is a private signal
    // that outside code cannot emit, but it can be invoked through the meta-object.
    QMetaObject::invokeMethod(page.refreshTimer(), "timeout");

    // A refresh repeats the page and world on display, here page 3 of Ostravel, rather than going
    // back to page 1. Unlike a click, it leaves the old rows visible while the answer is pending.
    EXPECT_EQ(sent, QStringList { "0 Ostravel  3 20" });
    EXPECT_FALSE(page.showLoadingComponent());
}

// A button of the page, the page the server showed (of 5) and the request it must send (none: nothing sent, the
// countdown keeps running).
struct TTournamentPageButtonCase {
    const char* name;
    int shownPage;
    std::function<void(TTournamentLeaderboardPageController&)> click;
    std::optional<QString> request;
};

TEST_F(TournamentLeaderboardPage, PageButtonsRespectTheBoundsAndEveryRequestShowsTheLoadingState)
{
    using P = TTournamentLeaderboardPageController;
    // The first four cases sit just outside the valid ranges, pages 1 to 5 and world indices 0 to
    // 2. Choosing another world starts at its page 1. The own-place request names neither world
    // nor page, and the search names the world and the character but no page, hence the -1.
    const std::vector<TTournamentPageButtonCase> cases {
        { "previous on page 1", 1, [](P& p) { p.onClickedPreviousPage(); }, std::nullopt },
        { "next on the last page", 5, [](P& p) { p.onClickedNextPage(); }, std::nullopt },
        { "world past the list", 2, [](P& p) { p.onSelectedWorldChanged(3); }, std::nullopt },
        { "negative world", 2, [](P& p) { p.onSelectedWorldChanged(-1); }, std::nullopt },
        { "previous", 2, [](P& p) { p.onClickedPreviousPage(); }, "0 Ostravel  1 20" },
        { "next", 2, [](P& p) { p.onClickedNextPage(); }, "0 Ostravel  3 20" },
        { "first", 4, [](P& p) { p.onClickedFirstPage(); }, "0 Ostravel  1 20" },
        { "last", 2, [](P& p) { p.onClickedLastPage(); }, "0 Ostravel  5 20" },
        { "world", 2, [](P& p) { p.onSelectedWorldChanged(2); }, "0 Brindholm  1 20" },
        { "own place", 2, [](P& p) { p.onClickedShowMyPlaceButton(); }, "2   -1 20" },
        { "search", 2, [](P& p) { p.onClickedSearchForCharacter("Runner 9"); }, "1 Ostravel Runner 9 -1 20" },
    };
    page.showDialogTab();
    for (const TTournamentPageButtonCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Each case starts from a fresh answer, which ends the loading state and restarts the
        // timers that the case before may have stopped. Clearing sent afterwards leaves just what
        // the click itself sends.
        answerPage(testCase.shownPage, 5, 60);
        sent.clear();
        testCase.click(page);
        if (testCase.request) {
            EXPECT_EQ(sent, QStringList { *testCase.request });
            EXPECT_TRUE(page.showLoadingComponent());
            EXPECT_FALSE(page.refreshTimer()->isActive());
            EXPECT_FALSE(page.countdownTimer()->isActive());
        } else {
            EXPECT_TRUE(sent.isEmpty());
            EXPECT_FALSE(page.showLoadingComponent());
            EXPECT_TRUE(page.countdownTimer()->isActive());
        }
    }
}

TEST_F(TournamentLeaderboardPage, AFruitlessSearchRedrawsThePreviousPageAndShowsTheBox)
{
    page.showDialogTab();
    answerPage(2, 5, 60, 3);
    page.onClickedSearchForCharacter("Nobody Known");
    // Kept for comparing addresses only. The answer replaces the data object, so this pointer must
    // not be dereferenced afterwards.
    const QObject* before = page.tournamentLeaderboardData();
    QSignalSpy dataChanged(&page, &TTournamentLeaderboardPageController::dataChanged);

    answerError(pp::TOURNAMENT_LEADERBOARD_NAME_SEARCH_RETURNED_NO_RESULT);

    EXPECT_EQ(dataChanged.count(), 1);
    EXPECT_NE(page.tournamentLeaderboardData(), before);
    // The error message had no rows, so these three come from the page that was displayed before
    // the search.
    EXPECT_EQ(shownRows(), 3);
    EXPECT_FALSE(page.showLoadingComponent());
    // Has to be an assertion that stops the test, because the next line reads a property through
    // this pointer.
    ASSERT_TRUE(page.noSearchResultDialog()->getQmlItem());
    EXPECT_TRUE(page.noSearchResultDialog()->getQmlItem()->property("message").toString().startsWith(
        "tournament_leaderboard_no_search_results_text"));
}

TEST_F(TournamentLeaderboardPage, NoWorldsOrAHiddenTabMarkTheDataUnavailableAndHidingEmptiesThePage)
{
    page.showDialogTab();
    // Created after the first showing, so the count covers three changes: the error makes the data
    // unavailable, showing the tab again makes it available, and hiding makes it unavailable once
    // more.
    QSignalSpy availability(&page, &TTournamentLeaderboardPageController::dataAvailableChanged);
    answerError(pp::TOURNAMENT_LEADERBOARD_NO_WORLDS_TO_DISPLAY);
    EXPECT_FALSE(page.dataAvailable());
    page.showDialogTab();
    EXPECT_TRUE(page.dataAvailable());
    // Fills page, worlds and countdown first; without this the zero and empty values expected
    // after hiding would prove nothing.
    answerPage(2, 5, 60);

    page.hideDialogTab();

    EXPECT_EQ(availability.count(), 3);
    EXPECT_FALSE(page.dataAvailable());
    EXPECT_TRUE(page.showLoadingComponent());
    EXPECT_FALSE(page.refreshTimer()->isActive());
    EXPECT_FALSE(page.countdownTimer()->isActive());
    EXPECT_EQ(page.remainingSeconds(), 0);
    EXPECT_TRUE(page.availableWorlds().isEmpty());
    EXPECT_EQ(page.selectedPage(), 0);
    EXPECT_EQ(page.indexOfSelectedWorld(), 0);
}

TEST_F(TournamentLeaderboardPage, WithoutASessionNothingIsAskedAndThePropertiesAreNeutral)
{
    // Takes back the session that the fixture's constructor set. The recorder is still connected
    // to that session's handler, so a request that went there by mistake would show up in sent.
    page.setGameSession(nullptr);
    page.showDialogTab();
    page.onClickedFirstPage();
    page.onClickedShowMyPlaceButton();
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(page.selectedIndex(), -1);
    EXPECT_EQ(page.totalPages(), 0);
    EXPECT_TRUE(page.selectedWorld().isEmpty());
}

TEST_F(TournamentLeaderboardPage, TheOwnRankButtonFollowsTheWorldsTournamentType)
{
    QSignalSpy changed(&page, &TTournamentLeaderboardPageController::showOwnRankEnabledChanged);
    emit session->worldTournamentTypeSet(game::EWorldTournamentType::Regular);
    emit session->worldTournamentTypeSet(game::EWorldTournamentType::RestrictedStore);
    EXPECT_TRUE(page.showOwnRankEnabled());
    emit session->worldTournamentTypeSet(game::EWorldTournamentType::NoTournamentWorld);
    EXPECT_FALSE(page.showOwnRankEnabled());
    // Regular switches the button on, RestrictedStore leaves it on without a signal, and
    // NoTournamentWorld switches it off. Three types are reported but two changes are counted,
    // which also shows that the button starts disabled.
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
} // namespace quarn::gamewindow::tests
