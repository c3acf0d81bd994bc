// Character selection: the table rows made from the login reply, sorting, the premium status
// line, confirming a row, the idle close and the daily server save, and the dialog's QML.
#include "gamewindow/login/TCharacterSelectionController.h"

#include "../DialogTestSupport.h"
#include "client/QmlModuleRegistration.h"
#include "config/TClientOptions.h"
#include "gamewindow/records/ServerSaveDateTime.h"
#include "gamewindow/login/TCharacterInformationModelData.h"
#include "gamewindow/records/TOutfitQMLInformation.h"
#include "input/TGameActionOpenGetPremiumUrl.h"
#include "shared/QuarnInstallationNames.h"
#include "shared/THashHelper.h"
#include "support/EventLoopWait.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quarn;
using authentication::TCharacterList;
using authentication::TPlayDataCharacter;
using authentication::TPlayDataWorld;
using authentication::TPlaySessionData;
using authentication::TWorldList;
using gamewindow::TCharacterInformationModelData;
using gamewindow::TCharacterSelectionController;
using ParticipantState = TCharacterInformationModelData::ETournamentParticipantState;

namespace {

// Nanoseconds since the epoch of a server-time moment.
int64_t serverTimeNanoseconds(const QDate& date, const QTime& time)
{
    // A current date comes to about 1.77e18 nanoseconds, which fits the signed 64 bits of the
    // result.
    return QDateTime(date, time, quarn::shared::serverTimeZone).toMSecsSinceEpoch() * 1000000;
}

// Makes one character of the login reply. A reward state of 0 means collected, 1 not collected yet
// and 2 not available, so the default leaves the daily reward out of play.
TPlayDataCharacter selectionCharacter(const QString& name, int worldId, int level, int dailyRewardState = 2)
{
    TPlayDataCharacter character;
    character.name = name;
    character.worldId = worldId;
    character.level = level;
    character.vocation = "Warden";
    character.dailyRewardState = dailyRewardState;
    // The outfit id follows from the level, so a test can tell whose outfit a row carries: level
    // 34 gives 134, level 5 gives 105.
    character.outfitId = static_cast<uint16_t>(100 + level);
    character.headColor = 133; // black
    return character;
}

// Makes one world of the login reply. The two addresses differ and the ports carry the id, so
// mixing up protected and unprotected, or two worlds, shows: world 2 has ports 7102 and 7202.
TPlayDataWorld selectionWorld(int id, const QString& name, int tournamentType = 0)
{
    TPlayDataWorld world;
    world.id = id;
    world.name = name;
    world.unprotectedAddress = "127.0.0.1";
    world.protectedAddress = "127.0.0.2";
    world.unprotectedPort = 7100 + id;
    world.protectedPort = 7200 + id;
    world.pvpType = 1;
    world.tournamentWorldType = tournamentType;
    return world;
}

// Owns a controller with real options, a settable clock and a window that is not shown until a
// test does so. The logins and aborts the controller signals are collected here, so a test can act
// on the controller and then compare what came out.
class CharacterSelectionTest : public ::testing::Test {
protected:
    CharacterSelectionTest()
    {
        // Keeps only the name of each requested login. A test that needs addresses or flags
        // connects a receiver of its own.
        QObject::connect(&selection, &TCharacterSelectionController::requestCharacterLogin,
            [this](const authentication::TCharacterLoginData& login) { logins << login.m_CharacterName; });
        QObject::connect(&selection, &TCharacterSelectionController::abort, [this] { ++aborts; });
    }

    // Asks the controller anew on each call, so a rebuilt or newly sorted list is seen. An index
    // past the end gives a null pointer, so check the number of rows before using the result.
    const TCharacterInformationModelData* row(int index) const
    {
        return static_cast<TCharacterInformationModelData*>(selection.getCharacterList().value(index));
    }

    // The names in the order of the table, which is how the tests check sorting, pinning and
    // filtering alike.
    QStringList rowNames() const
    {
        QStringList names;
        for (QObject* entry : selection.getCharacterList())
            names << static_cast<TCharacterInformationModelData*>(entry)->getCharacterName();
        return names;
    }

    // Waits until the options have announced a change (they coalesce them per turn of the event loop).
    void settle()
    {
        // Call this directly after changing an option: the spy must exist before the event loop
        // delivers the signal. The result of the wait is ignored, so a change without a signal
        // costs a full second but does not fail here.
        QSignalSpy sorted(&selection, &TCharacterSelectionController::sortingChanged);
        sorted.wait(1000);
    }

    testsupport::TIdTranslator translator;
    // Starts at noon server time, two hours after that day's save at 10:00.
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>(
        serverTimeNanoseconds(QDate(2026, 3, 4), QTime(12, 0)));
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    QQmlEngine engine;
    QQuickWindow window;
    // Declared after the engine, window, options and clock because it is built from them. Members
    // are destroyed in reverse order, so these also outlive it.
    TCharacterSelectionController selection { &engine, window.contentItem(), nullptr, options, clock };
    QStringList logins;
    int aborts = 0;
};

// Sends the same four characters through several tournament phases and ticket states, and checks
// which details each row shows or hides. The worlds are a normal one, two tournament worlds of
// type 1 and 2, and one that is absent from the reply.
TEST_F(CharacterSelectionTest, RowsShowWorldsAndTournamentStates)
{
    // The fourth character is hidden, so without this option there would be no row 3 to check.
    options->setBoolOption(config::EClientOption::CharacterSelectionShowHidden, true);
    settle();
    TWorldList worlds { { 1, selectionWorld(1, "Brindlemoor") }, { 2, selectionWorld(2, "Saltreach", 1) },
        { 3, selectionWorld(3, "Cobblewick", 2) } };
    // Worlds are keyed by id, so this marks Brindlemoor, whose rows then add the experimental text
    // to the world's name.
    worlds[1].previewState = 1;
    TPlayDataCharacter normal = selectionCharacter("Alda Fenwright", 1, 34);
    TPlayDataCharacter participant = selectionCharacter("Berrin Hask", 2, 50);
    participant.isTournamentParticipant = true;
    participant.remainingDailyTournamentPlaytime = 3600;
    TPlayDataCharacter restricted = selectionCharacter("Corla Vint", 3, 20);
    // World 9 is not in the list above, which makes this row fall back to the default world.
    TPlayDataCharacter lost = selectionCharacter("Dov Ferrule", 9, 12);
    lost.isHidden = true;
    TPlaySessionData session;

    // One combination of phase and ticket with what it should show. The level and world texts
    // belong to row 1, the participant on the type 1 tournament world.
    struct TPhaseCase {
        int cyclePhase;
        int ticketState;
        // Participant states of the four rows in name order.
        std::vector<ParticipantState> states;
        QString participantLevel;
        QString participantWorld;
    };
    const QString tournament = qtTrId("characterselection_tournament_world");
    // In phase 0, ticket state 2 counts as bought for world type 1 and as bought for the other
    // type on world type 2, while state 0 means no ticket for both. In phase 1, state 3 makes only
    // the type 2 row active, yet the participant on type 1 shows level and world name. In phase 2
    // no row has a tournament state.
    const std::vector<TPhaseCase> cases {
        { 0, 2, { ParticipantState::NoTournament, ParticipantState::TicketBought,
                    ParticipantState::TicketBoughtForOtherServertype, ParticipantState::NoTournament },
            "---", tournament + " " + qtTrId("tournament_phase_signup") },
        { 0, 0, { ParticipantState::NoTournament, ParticipantState::NoTicketBought,
                    ParticipantState::NoTicketBought, ParticipantState::NoTournament },
            "---", tournament + " " + qtTrId("tournament_phase_signup") },
        { 1, 3, { ParticipantState::NoTournament, ParticipantState::NoTournament,
                    ParticipantState::TournamentActive, ParticipantState::NoTournament },
            "50", "Saltreach, " + tournament },
        { 2, 2, { ParticipantState::NoTournament, ParticipantState::NoTournament, ParticipantState::NoTournament,
                    ParticipantState::NoTournament },
            "---", qtTrId("characterselection_not_acitve_tournament") },
    };
    for (const TPhaseCase& testCase : cases) {
        session.tournamentCyclePhase = testCase.cyclePhase;
        session.tournamentTicketPurchaseState = testCase.ticketState;
        // Each case differs from the one before in its session data, so the controller rebuilds
        // the rows although characters and worlds stay the same.
        selection.setPlayData({ normal, participant, restricted, lost }, worlds, session);
        // Stops the test if a row is missing or out of place, since the checks below address rows
        // by index and would otherwise use a null pointer.
        ASSERT_EQ(rowNames(), (QStringList { "Alda Fenwright", "Berrin Hask", "Corla Vint", "Dov Ferrule" }));
        for (int index = 0; index < 4; ++index)
            EXPECT_EQ(row(index)->getTournamentParticipantState(), testCase.states[static_cast<size_t>(index)])
                << "phase " << testCase.cyclePhase << " row " << index;
        // Outside phase 1 the level of 50 is replaced by dashes.
        EXPECT_EQ(row(1)->getLevel(), testCase.participantLevel) << testCase.cyclePhase;
        EXPECT_EQ(row(1)->getWorld(), testCase.participantWorld) << testCase.cyclePhase;
        // A character of a normal world always shows everything.
        EXPECT_EQ(row(0)->getLevel(), "34");
        EXPECT_EQ(row(0)->getVocation(), "Warden");
        EXPECT_EQ(row(0)->getWorld(), "Brindlemoor, " + qtTrId("characterselection_experimental_world"));
        EXPECT_EQ(row(0)->getWorldRules(), qtTrId("world_pvp_optional"));
        // A world the reply does not list: the default world.
        EXPECT_EQ(row(3)->getWorld(), "");
        EXPECT_EQ(row(3)->getWorldRules(), qtTrId("dummy_unknown"));
        EXPECT_TRUE(row(3)->isHidden());
    }
    // A restricted-store tournament world outside its running phase hides level, vocation and outfit.
    EXPECT_EQ(row(2)->getVocation(), "---");
    EXPECT_EQ(row(2)->getWorldRules(), qtTrId("tournament_type_restricted_store"));
    // Level 20 would give outfit 120. The hidden outfit has id 0 instead.
    EXPECT_EQ(row(2)->getOutfit()->property("id").toInt(), 0);
    EXPECT_EQ(row(0)->getOutfit()->property("id").toInt(), 134);
    EXPECT_EQ(row(0)->getOutfit()->property("headColor").value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(row(1)->getRemainingDailySeconds(), 3600);

    // Hidden characters disappear when they are not to be shown.
    options->setBoolOption(config::EClientOption::CharacterSelectionShowHidden, false);
    // The play data is not set again: the controller filters the characters it already holds once
    // the option change arrives.
    settle();
    EXPECT_EQ(rowNames(), (QStringList { "Alda Fenwright", "Berrin Hask", "Corla Vint" }));
}

// Equal play data must not rebuild the list a second time, while a change in the session data
// alone must.
TEST_F(CharacterSelectionTest, SameDataRebuildsOnce)
{
    QSignalSpy changes(&selection, &TCharacterSelectionController::characterListChanged);
    const TCharacterList characters { selectionCharacter("Alda Fenwright", 1, 3) };
    const TWorldList worlds { { 1, selectionWorld(1, "Brindlemoor") } };
    selection.setPlayData(characters, worlds, TPlaySessionData());
    selection.setPlayData(characters, worlds, TPlaySessionData());
    EXPECT_EQ(changes.count(), 1);
    TPlaySessionData session;
    // Characters and worlds stay equal here, so the second signal can only come from the ticket
    // state.
    session.tournamentTicketPurchaseState = 2;
    selection.setPlayData(characters, worlds, session);
    EXPECT_EQ(changes.count(), 2);
}

// Column 1 sorts by name, 2 by daily reward and 3 by level. The order is stored in the options, so
// each change needs a turn of the event loop before the rows are compared.
TEST_F(CharacterSelectionTest, SortingKeepsPinnedFirstAndFallsBackToNames)
{
    const TWorldList worlds { { 1, selectionWorld(1, "Brindlemoor") } };
    // Two characters share level 9 and two share reward state 1, which forces the fallback to
    // names. Levels 9, 10 and 100 would come out as 10, 100, 9 if compared as text.
    selection.setPlayData({ selectionCharacter("Ebba", 1, 10, 2), selectionCharacter("Finn", 1, 9, 0),
                              selectionCharacter("Gale", 1, 100, 1), selectionCharacter("Hollis", 1, 9, 1) },
        worlds, TPlaySessionData());
    struct TSortCase {
        uint column;
        Qt::SortOrder order;
        QStringList expected;
    };
    // The fallback to names stays ascending even when the column descends: by level downwards it
    // is Gale 100, Ebba 10, then Finn before Hollis at 9 each.
    const std::vector<TSortCase> cases {
        // Numeric texts: 9 before 10 before 100; equal levels fall back to the names.
        { 3, Qt::AscendingOrder, { "Finn", "Hollis", "Ebba", "Gale" } },
        { 3, Qt::DescendingOrder, { "Gale", "Ebba", "Finn", "Hollis" } },
        // Not collected, collected, not available.
        { 2, Qt::AscendingOrder, { "Gale", "Hollis", "Finn", "Ebba" } },
        { 1, Qt::DescendingOrder, { "Hollis", "Gale", "Finn", "Ebba" } },
    };
    for (const TSortCase& testCase : cases) {
        selection.setSortOrder(testCase.column, testCase.order);
        settle();
        EXPECT_EQ(selection.getSortColumn(), testCase.column);
        EXPECT_EQ(selection.getSortOrder(), testCase.order);
        EXPECT_EQ(rowNames(), testCase.expected) << testCase.column << " " << testCase.order;
    }

    // Pinning stores the digest of the name and puts the row first in both orders.
    selection.onPinnedChanged("Gale", true);
    EXPECT_EQ(options->getPinnedCharacters(), std::set<QByteArray> { ::shared::THashHelper().sha256("Gale") });
    EXPECT_EQ(rowNames(), (QStringList { "Gale", "Hollis", "Finn", "Ebba" }));
    EXPECT_TRUE(row(0)->isPinned());
    selection.setSortOrder(1, Qt::AscendingOrder);
    settle();
    EXPECT_EQ(rowNames(), (QStringList { "Gale", "Ebba", "Finn", "Hollis" }));
    // Unpinning removes the digest from the options and returns Gale to its place among the
    // ascending names.
    selection.onPinnedChanged("Gale", false);
    EXPECT_TRUE(options->getPinnedCharacters().empty());
    EXPECT_EQ(rowNames(), (QStringList { "Ebba", "Finn", "Gale", "Hollis" }));

    // The search ignores case and also matches inside a name: OLL is found in Hollis, at row 3.
    // Without a match the result is -1.
    EXPECT_EQ(selection.getCharacterIndexForSearchString("OLL"), 3);
    EXPECT_EQ(selection.getCharacterIndexForSearchString("zz"), -1);
}

// Options may be null. The getters then give fixed defaults, hidden characters are left out, and
// the setters do nothing instead of failing.
TEST(CharacterSelection, WithoutOptionsEverythingFallsBack)
{
    QQmlEngine engine;
    QQuickItem root;
    TCharacterSelectionController selection(&engine, &root, nullptr, nullptr,
        std::make_shared<testsupport::TFakeClockService>());
    TPlayDataCharacter hidden = selectionCharacter("Ivo", 1, 5);
    hidden.isHidden = true;
    selection.setPlayData({ hidden, selectionCharacter("Juna", 1, 6) }, {}, TPlaySessionData());
    // Only Juna remains, because showing hidden characters is off without options.
    EXPECT_EQ(selection.getCharacterList().size(), 1);
    EXPECT_EQ(selection.getSortColumn(), 1u);
    EXPECT_EQ(selection.getSortOrder(), Qt::DescendingOrder);
    EXPECT_FALSE(selection.getShowOutfits());
    EXPECT_FALSE(selection.getClientSettingSmoothFiltering());
    // Neither of these two calls has anywhere to store its value, so the outfits stay off
    // afterwards.
    selection.onPinnedChanged("Juna", true);
    selection.setShowOutfits(true);
    EXPECT_FALSE(selection.getShowOutfits());
    EXPECT_EQ(selection.getCharacterIndexForSearchString("j"), 0);
}

// The account status takes precedence over the premium status in the text: 1 gives frozen and 2
// suspended, whatever premium says. With account status 0, premium status 0 is free, 1 is premium
// with its days, and 2 is free premium.
TEST_F(CharacterSelectionTest, PremiumStatusText)
{
    const QString premium = qtTrId("characterselection_status_premium");
    const QString red = "<font color=#f86060>";
    struct TStatusCase {
        int accountStatus;
        int premiumStatus;
        uint16_t days;
        QString expected;
        bool button;
    };
    // Few remaining days turn red and bring up the button: 12 days do, 14 do not. Exactly one day
    // uses the singular text, while zero uses the plural.
    const std::vector<TStatusCase> cases {
        { 0, 1, 12, premium + " (" + red + qtTrId("characterselection_status_premiumtime_plural").arg(12) + "</font>)",
            true },
        { 0, 1, 14, premium + " (" + qtTrId("characterselection_status_premiumtime_plural").arg(14) + ")", false },
        { 0, 1, 1, premium + " (" + red + qtTrId("characterselection_status_premiumtime").arg(1) + "</font>)", true },
        { 0, 1, 0, premium + " (" + red + qtTrId("characterselection_status_premiumtime_plural").arg(0) + "</font>)",
            true },
        { 0, 0, 0, qtTrId("characterselection_status_free"), true },
        { 0, 2, 0, qtTrId("characterselection_status_free_premium"), false },
        { 1, 1, 30, qtTrId("characterselection_status_frozen"), false },
        { 2, 0, 0, qtTrId("characterselection_status_suspended"), true },
    };
    QSignalSpy changes(&selection, &TCharacterSelectionController::accountPremiumStatusChanged);
    for (const TStatusCase& testCase : cases) {
        selection.setAccountStatus(testCase.accountStatus);
        selection.setAccountPremiumStatus(testCase.premiumStatus, testCase.days);
        EXPECT_EQ(selection.getAccountPremiumStatus(), testCase.expected) << testCase.days;
        EXPECT_EQ(selection.getShowGetPremiumButton(), testCase.button) << testCase.days;
        // Any premium status other than 0 counts as premium, even on the frozen account.
        EXPECT_EQ(selection.getIsPremium(), testCase.premiumStatus != 0);
    }
    // The last case of the table already set status 0 with 0 days, so setting it again must not
    // signal. A case added at the end has to keep these values or this check changes its meaning.
    const int before = changes.count();
    selection.setAccountPremiumStatus(0, 0);
    EXPECT_EQ(changes.count(), before);
}

// Follows a confirmed row into the login data: the character gives name, tutorial flag and sex,
// and its world gives name, addresses and ports.
TEST_F(CharacterSelectionTest, ConfirmBuildsTheLoginOfTheChosenRow)
{
    TPlayDataCharacter tutorial = selectionCharacter("Kestrel Amwell", 2, 1);
    tutorial.tutorial = true;
    tutorial.isMale = true;
    const TWorldList worlds { { 2, selectionWorld(2, "Saltreach") } };
    // Lark's world 7 is not among the worlds, for the check of a login without a world further
    // down.
    selection.setPlayData({ tutorial, selectionCharacter("Lark", 7, 5) }, worlds, TPlaySessionData());
    std::vector<authentication::TCharacterLoginData> received;
    QObject::connect(&selection, &TCharacterSelectionController::requestCharacterLogin,
        [&received](const authentication::TCharacterLoginData& login) { received.push_back(login); });

    // Both indexes lie outside the two rows. They are skipped, and with nothing left no login is
    // requested or remembered.
    selection.onCharacterSelectionConfirmed({ 5, -1 });
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(selection.getSelectedCharacterLogins().empty());

    selection.onCharacterSelectionConfirmed({ 0 });
    ASSERT_EQ(received.size(), 1u);
    // This reference is valid only until the next login is appended to the vector, so the later
    // checks read the last element anew.
    const authentication::TCharacterLoginData& login = received.front();
    EXPECT_EQ(login.m_CharacterName, "Kestrel Amwell");
    EXPECT_EQ(login.m_UnprotectedAddress, "127.0.0.1");
    EXPECT_EQ(login.m_ProtectedAddress, "127.0.0.2");
    EXPECT_EQ(login.m_UnprotectedPort, 7102);
    EXPECT_EQ(login.m_ProtectedPort, 7202);
    EXPECT_EQ(login.m_WorldName, "Saltreach");
    EXPECT_TRUE(login.m_Tutorial);
    EXPECT_TRUE(login.m_Male);

    // Clears the flag in the remembered login and also for later ones: confirming the same
    // character again below no longer asks for the tutorial.
    selection.clearTutorialFlag("Kestrel Amwell");
    EXPECT_FALSE(selection.getSelectedCharacterLogins().front().m_Tutorial);

    // An unknown name confirms row 0; a world missing from the reply logs in with nothing.
    selection.selectAndConfirmCharacter("Lark");
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received.back().m_CharacterName, "Lark");
    EXPECT_TRUE(received.back().m_UnprotectedAddress.isEmpty());
    EXPECT_EQ(received.back().m_ProtectedPort, 0);
    selection.selectAndConfirmCharacter("Nobody");
    // Lark was the last login before this call, so the name also proves that a third one arrived.
    EXPECT_EQ(received.back().m_CharacterName, "Kestrel Amwell");
    EXPECT_FALSE(received.back().m_Tutorial);
    EXPECT_EQ(selection.getShieldItem(), nullptr); // never shown
}

// Each of the two buttons publishes one action, in the order of the clicks. The vector shares
// ownership, so the actions can be examined after the signal has returned.
TEST_F(CharacterSelectionTest, PremiumButtonsPublishTheirActions)
{
    std::vector<std::shared_ptr<input::IGameAction>> actions;
    QObject::connect(&selection, &TCharacterSelectionController::publishGameAction,
        [&actions](std::shared_ptr<input::IGameAction> action) { actions.push_back(action); });
    selection.onGetPremiumClicked();
    selection.onMorePremiumFeaturesClicked();
    ASSERT_EQ(actions.size(), 2u);
    auto* premium = dynamic_cast<input::TGameActionOpenGetPremiumUrl*>(actions[0].get());
    ASSERT_NE(premium, nullptr);
    EXPECT_EQ(premium->getValue(), 0);
    EXPECT_EQ(actions[1]->getType(), 183);
}

// A timer closes the shown dialog after 30 seconds. A key press in the window starts it again, a
// mouse move does not, and once the dialog is closed keys must not revive it.
TEST_F(CharacterSelectionTest, ClosesAfterHalfAMinuteWithoutInput)
{
    selection.showDialog();
    auto* timer = selection.findChild<QTimer*>("characterSelectionAutoCloseTimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 30000);
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(selection.getPremiumFeaturesModel().size(), 3);

    // Lets the remaining time fall clearly below the full interval, to about 29700 ms, so that a
    // restart can be told from a timer that merely runs on.
    QTest::qWait(300);
    const int elapsedRemaining = timer->remainingTime();
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
    EXPECT_LE(timer->remainingTime(), elapsedRemaining);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &key);
    // A restart brings the timer back to about 30000 ms, above 29700 + 150 = 29850. Without one it
    // could only have dropped further.
    EXPECT_GT(timer->remainingTime(), elapsedRemaining + 150);

    // Let it run out quickly: the dialog closes and leaves the selection.
    timer->start(50);
    ASSERT_TRUE(testsupport::waitUntil([this] { return aborts == 1; }, 5000));
    EXPECT_EQ(selection.getQmlItem(), nullptr);
    EXPECT_FALSE(timer->isActive());
    QKeyEvent later(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &later);
    EXPECT_FALSE(timer->isActive());
}

// While the dialog is shown, passing 10:00 server time turns a collected reward (0) into one to
// collect (1). A reward that is not available (2) stays as it is.
TEST_F(CharacterSelectionTest, DailyServerSaveTurnsCollectedRewardsBack)
{
    clock->setNanoseconds(serverTimeNanoseconds(QDate(2026, 3, 4), QTime(9, 59, 58)));
    // A controller of its own, built once the clock stands before the save. The fixture's
    // controller was created at noon.
    TCharacterSelectionController early(&engine, window.contentItem(), nullptr, options, clock);
    early.setPlayData({ selectionCharacter("Mira", 1, 5, 0), selectionCharacter("Nell", 1, 6, 2) },
        { { 1, selectionWorld(1, "Brindlemoor") } }, TPlaySessionData());
    early.showDialog();
    // Fetches the row on every call, so the value is right even if the rows are replaced in the
    // meantime.
    auto rewardState = [&early](int index) {
        return static_cast<TCharacterInformationModelData*>(early.getCharacterList().value(index))
            ->getDailyRewardStateValue();
    };
    // Gives the open dialog more than a second of real time, to show that waiting alone does not
    // reset the reward before ten.
    QTest::qWait(1200);
    EXPECT_EQ(rewardState(0), 0); // before the save

    clock->setNanoseconds(serverTimeNanoseconds(QDate(2026, 3, 4), QTime(10, 0, 1)));
    ASSERT_TRUE(testsupport::waitUntil([&] { return rewardState(0) == 1; }, 1500));
    EXPECT_EQ(rewardState(1), 2);
    early.closeDialog();
}

// The save belongs to the current day from 10:00:00 on, inclusive. One second earlier the result
// is still the previous day's.
TEST(ServerSaveDateTime, MostRecentTenOClockServerTime)
{
    const QTimeZone zone = quarn::shared::serverTimeZone;
    EXPECT_EQ(gamewindow::serverSaveDateTime(QDateTime(QDate(2026, 3, 4), QTime(9, 59, 59), zone)),
        QDateTime(QDate(2026, 3, 3), QTime(10, 0), zone));
    EXPECT_EQ(gamewindow::serverSaveDateTime(QDateTime(QDate(2026, 3, 4), QTime(10, 0), zone)),
        QDateTime(QDate(2026, 3, 4), QTime(10, 0), zone));
    // The day after the change to summer time: still 10:00 on the server's clock.
    const QDateTime afterChange = gamewindow::serverSaveDateTime(QDateTime(QDate(2026, 3, 30), QTime(8, 0), zone));
    // Converted to the server's zone first, so the check does not depend on the zone in which the
    // result is expressed.
    EXPECT_EQ(afterChange.toTimeZone(zone).time(), QTime(10, 0));
    EXPECT_EQ(afterChange.toTimeZone(zone).date(), QDate(2026, 3, 29));
}

// Drives the real dialog by keyboard: the remembered character is preselected, a letter moves the
// selection, Return logs in and Escape leaves.
TEST_F(CharacterSelectionTest, DialogConfirmsTheLastSelectedRowWithReturn)
{
    selection.setPlayData({ selectionCharacter("Orrin", 1, 5), selectionCharacter("Pella", 1, 6),
                              selectionCharacter("Quill", 1, 7) },
        { { 1, selectionWorld(1, "Brindlemoor") } }, TPlaySessionData());
    selection.setLastSelectedCharacterName("Pella");
    window.resize(900, 700);
    window.show();
    window.requestActivate();
    // Key clicks reach the dialog only in an active window, so the test stops here if activation
    // fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 30000));
    selection.showDialog();
    QQuickItem* item = selection.getQmlItem();
    ASSERT_NE(item, nullptr);
    QQuickItem* table = dialogtest::findItems(item, "characterSelectionTable").value(0);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->property("count").toInt(), 3);
    EXPECT_EQ(selection.getLastSelectedIndex(), 1);
    // Polled because the table may take over the controller's index only after the event loop has
    // run.
    ASSERT_TRUE(testsupport::waitUntil([table] { return table->property("currentIndex").toInt() == 1; }, 2000));
    QQuickItem* ok = dialogtest::findItems(item, "characterSelectionOkButton").value(0);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isEnabled());

    // Type-ahead moves the selection; Return confirms it.
    QTest::keyClick(&window, Qt::Key_Q);
    // Q moves from Pella at index 1 to Quill at index 2, so the login below must come from the new
    // row and not from the remembered one.
    EXPECT_EQ(table->property("currentIndex").toInt(), 2);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(logins, QStringList { "Quill" });

    QTest::keyClick(&window, Qt::Key_Escape);
    // The count covers both keys, so Return and Escape together have caused just one abort.
    EXPECT_EQ(aborts, 1);
    EXPECT_EQ(selection.getQmlItem(), nullptr);
}

// Each row draws the character's outfit with its colours from the login reply at once, before any game: the
// program's outfit picture, not a stand-in.
TEST_F(CharacterSelectionTest, EachRowDrawsTheOutfitOfTheLoginReply)
{
    // Must come before the dialog is shown, so that its QML finds the outfit renderer type while
    // loading.
    client::registerQmlComponentTypes();
    TPlayDataCharacter character = selectionCharacter("Orrin", 1, 5);
    // Head and torso colours differ and only the second addon is set, so swapped colours or addons
    // would fail below.
    character.torsoColor = 19;
    character.secondAddon = true;
    selection.setPlayData({ character }, { { 1, selectionWorld(1, "Brindlemoor") } }, TPlaySessionData());
    window.resize(900, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    selection.showDialog();
    QQuickItem* item = selection.getQmlItem();
    ASSERT_NE(item, nullptr);
    QQuickItem* cell = nullptr;
    // Rows are created by the table in their own time, so the condition searches again on each
    // poll and keeps the cell it finds.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (cell = dialogtest::findItems(item, "characterSelectionOutfit").value(0)) != nullptr; }, 5000))
        << "no outfit picture in the row";
    // The cell holds the picture in its item property, which can still be null when the cell
    // itself already exists.
    ASSERT_TRUE(testsupport::waitUntil([cell] { return cell->property("item").value<QObject*>() != nullptr; }, 5000));
    auto* picture = cell->property("item").value<QObject*>();
    EXPECT_TRUE(picture->inherits("quarn::qmlcomponents::TAppearanceInstanceRenderer"));
    const auto* outfit = qobject_cast<const gamewindow::TOutfitQMLInformation*>(row(0)->getOutfit());
    ASSERT_NE(outfit, nullptr);
    EXPECT_EQ(picture->property("outfitId").toInt(), 105);
    EXPECT_EQ(picture->property("headColor").value<QColor>(), outfit->getHeadColor());
    EXPECT_EQ(picture->property("torsoColor").value<QColor>(), outfit->getTorsoColor());
    // Without this, the two colour comparisons above could pass with head and torso exchanged.
    EXPECT_NE(outfit->getHeadColor(), outfit->getTorsoColor());
    EXPECT_FALSE(picture->property("firstAddOn").toBool());
    EXPECT_TRUE(picture->property("secondAddOn").toBool());
    EXPECT_GT(cell->width(), 0);
    EXPECT_GT(cell->height(), 60);
}

} // namespace
