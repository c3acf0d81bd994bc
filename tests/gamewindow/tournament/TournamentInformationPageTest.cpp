// The tournament dialog's information tab on real tournament, store and player storages: the time left in the
// phase on the session's clock, the section objects rebuilt on every report, the rules, scoring and reward tables
// made from the server's configuration, and what the ticket buttons publish.
#include "gamewindow/tournament/TTournamentInformationPageController.h"

#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/tournament/TTournamentInfoConfigurationDataWrapper.h"
#include "gamewindow/tournament/TTournamentInfoPhaseDataWrapper.h"
#include "gamewindow/tournament/TTournamentInfoPurchaseDataWrapper.h"
#include "input/TGameActionOpenTournamentTicketConfigurationDialog.h"
#include "shared/TextFormatters.h"
#include "store/TGameActionOpenStore.h"
#include "store/TStoreStorage.h"
#include "support/TFakeClockService.h"
#include "tournament/TTournamentInformationStorage.h"
#include "tournament/TTournamentLeaderboardStorage.h"
#include "tournament/TTournamentLeaderboardWidgetStorage.h"
#include "tournament/TTournamentProtocolMessageHandler.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "QuarnBuildPaths.h"

namespace quarn::gamewindow::tests {
namespace {

namespace pp = protobuf::protocol;

// The tests write straight into the public storages below, while the page sees the same objects
// through these getters. Services not overridden here fall back to whatever the interface itself
// answers.
class TTournamentInformationTestSession : public game::IGameSession {
public:
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return player; }
    std::shared_ptr<store::TStoreStorage> getStoreStorage() const override { return store; }
    std::shared_ptr<::shared::IClockService> getClockService() const override { return clock; }
    std::shared_ptr<tournament::TTournamentInformationStorage> getTournamentInformationStorage() const override
    {
        return information;
    }
    std::shared_ptr<tournament::TTournamentProtocolMessageHandler> getTournamentProtocolMessageHandler() const override
    {
        return handler;
    }

    // Members are initialised in the order they are declared, so the clock must stay above the
    // information storage and that storage above the handler. Moving one up would hand a shared
    // pointer that is not yet constructed to the next constructor.
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    std::shared_ptr<game::TPlayerData> player = std::make_shared<game::TPlayerData>();
    std::shared_ptr<store::TStoreStorage> store = std::make_shared<store::TStoreStorage>();
    std::shared_ptr<tournament::TTournamentInformationStorage> information
        = std::make_shared<tournament::TTournamentInformationStorage>(clock);
    // The handler gets the same information storage the page reads. Its two leaderboard storages
    // exist just to satisfy the constructor, and no test here keeps a pointer to them.
    std::shared_ptr<tournament::TTournamentProtocolMessageHandler> handler
        = std::make_shared<tournament::TTournamentProtocolMessageHandler>(information,
            std::make_shared<tournament::TTournamentLeaderboardStorage>(),
            std::make_shared<tournament::TTournamentLeaderboardWidgetStorage>());
};

// A published game action as text: its type and what it carries.
QString tournamentInformationActionText(const std::shared_ptr<input::IGameAction>& action)
{
    using TOpenTicketDialog = input::TGameActionOpenTournamentTicketConfigurationDialog;
    // The two action types with a payload are tried first. The numbers 249 and 223 are fixed text
    // in the formats, not read from the action, so they show which cast succeeded. The configure
    // flag prints as 0 or 1.
    if (const auto ticket = std::dynamic_pointer_cast<TOpenTicketDialog>(action))
        return QStringLiteral("249 type %1 configure %2").arg(ticket->getServerType()).arg(ticket->isConfigure());
    if (const auto store = std::dynamic_pointer_cast<input::TGameActionOpenStore>(action)) {
        const store::TStoreOpenParameters& parameters = store->getOpenParameters();
        return QStringLiteral("223 open %1 offer link %2 source %3")
            .arg(static_cast<int>(parameters.openType))
            .arg(parameters.offerDeepLink)
            .arg(parameters.deepLinkSource);
    }
    // An action that matches neither cast is reduced to its type number, which is how the "186" of
    // createTournamentCharacter gets into the expected lists.
    return QString::number(action->getType());
}

// The rows of a list model as text, the given roles of a row joined by "|".
QStringList tournamentInformationModelRows(const QAbstractItemModel& model, const std::vector<QByteArray>& roles)
{
    // The models are addressed by role name, as QML does, so the names have to be turned back into
    // role numbers. A name the model does not know yields key 0, which is Qt::DisplayRole, so a
    // misspelt role shows up as a wrong or empty column rather than as an error.
    const QHash<int, QByteArray> names = model.roleNames();
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList values;
        for (const QByteArray& role : roles)
            values << model.data(model.index(row, 0), names.key(role)).toString();
        rows << values.join('|');
    }
    return rows;
}

// One of a configuration object's models, by its property.
QAbstractItemModel& tournamentInformationModel(const QObject& wrapper, const char* property)
{
    // A null property, an unknown property name and an object that is not a model all end as a
    // null pointer here. Throwing with the property's name makes the running test fail with a
    // readable cause instead of returning a reference to nothing.
    auto* model = qobject_cast<QAbstractItemModel*>(wrapper.property(property).value<QObject*>());
    if (!model)
        throw std::logic_error(property);
    return *model;
}

// Fills just the two JSON texts and leaves the other fields at their defaults. Passing {} gives a
// null string, which stands for a section the server left out.
tournament::TTournamentInfoConfigurationData tournamentInformationConfiguration(
    const QString& scoring, const QString& rewards)
{
    tournament::TTournamentInfoConfigurationData data;
    data.scoringJson = scoring;
    data.rewardJson = rewards;
    return data;
}

// Every test starts with a page already attached to a session whose storages have received no
// report. The published actions are kept as text, so an expectation can compare type, payload and
// order in one go.
class TournamentInformationPage : public ::testing::Test {
protected:
    TournamentInformationPage()
    {
        // Connected before the session is set, so an action published while the page attaches
        // would be recorded as well.
        QObject::connect(&page, &TTournamentInformationPageController::publishGameAction,
            [this](const std::shared_ptr<input::IGameAction>& action) {
                published << tournamentInformationActionText(action);
            });
        page.setGameSession(session);
    }

    // Goes through the fixture's own session, which stays alive when a test gives the page another
    // session or none. The dates and the complete length of the phase keep their defaults.
    void reportPhase(tournament::ETournamentPhase phase, uint64_t remainingSeconds)
    {
        tournament::TTournamentInfoPhaseData data;
        data.currentTournamentPhase = phase;
        data.remainingPhaseSeconds = remainingSeconds;
        session->information->setPhaseData(data);
    }

    std::shared_ptr<TTournamentInformationTestSession> session = std::make_shared<TTournamentInformationTestSession>();
    TTournamentInformationPageController page;
    QStringList published;
};

// The rule captions and settings as the player reads them.
class TournamentInformationRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body, so a missing translation file is reported
        // once here and not as a mismatch in each caption. TearDown still runs then, and removing
        // a translator that was not installed does nothing.
        ASSERT_TRUE(english.load(QStringLiteral("client.en"), QStringLiteral(QUARN_BINARY_DIR "/bin")));
        QCoreApplication::installTranslator(&english);
    }
    // An installed translator acts on the whole process, so it is taken out again before other
    // tests run.
    void TearDown() override { QCoreApplication::removeTranslator(&english); }

    QTranslator english;
};

TEST_F(TournamentInformationPage, TheTimeLeftInThePhaseCountsDownOnTheSessionsClockAndStopsAtZero)
{
    // No phase has been reported yet, and that counts as no time left.
    EXPECT_EQ(page.calculateCurrentRemainingPhaseSeconds(), 0);
    session->clock->setNanoseconds(1000'000'000'000LL);
    // Reported when the clock stands at second 1000, so the phase ends at second 1300. The
    // readings below are measured against that end.
    reportPhase(tournament::ETournamentPhase::TournamentPhaseRunning, 300);
    // Seconds of the clock and the time left then.
    const std::pair<int64_t, int> readings[] = { { 1000, 300 }, { 1299, 1 }, { 1300, 0 }, { 5000, 0 } };
    for (const auto& [second, expected] : readings) {
        SCOPED_TRACE(second);
        // The clock is set just short of the next second to show that the fraction is dropped: at
        // 1000.999 the full 300 seconds are still left, and at 1299.999 one second is. Rounding up
        // would give 299 and 0.
        session->clock->setNanoseconds(second * 1'000'000'000LL + 999'000'000LL);
        EXPECT_EQ(page.calculateCurrentRemainingPhaseSeconds(), expected);
    }

    // The server's 32-bit count beyond the int range stops at its end instead of wrapping around.
    session->clock->setNanoseconds(1000'000'000'000LL);
    reportPhase(tournament::ETournamentPhase::TournamentPhaseRegistration, 4'000'000'000ULL);
    EXPECT_EQ(page.calculateCurrentRemainingPhaseSeconds(), std::numeric_limits<int>::max());
    // Two billion seconds later, 4,000,000,000 - 2,000,000,000 = 2,000,000,000 fits an int and is
    // shown exactly. This proves that the limit applies to the result and not to the stored count,
    // which would otherwise leave 147,483,647.
    session->clock->advanceMilliseconds(2'000'000'000'000LL);
    EXPECT_EQ(page.calculateCurrentRemainingPhaseSeconds(), 2'000'000'000);

    page.setGameSession(nullptr);
    EXPECT_EQ(page.calculateCurrentRemainingPhaseSeconds(), 0);
}

TEST_F(TournamentInformationPage, EveryReportOfASectionReplacesItsObjectAndTellsQml)
{
    // Before the first report the section properties are null, so QML bindings must cope with a
    // missing object.
    EXPECT_EQ(page.purchaseData(), nullptr);
    EXPECT_EQ(page.phaseData(), nullptr);
    EXPECT_EQ(page.configurationData(), nullptr);
    QSignalSpy purchaseChanged(&page, &TTournamentInformationPageController::purchaseDataChanged);
    QSignalSpy phaseChanged(&page, &TTournamentInformationPageController::phaseDataChanged);
    QSignalSpy configurationChanged(&page, &TTournamentInformationPageController::configurationDataChanged);

    tournament::TTournamentInfoPurchaseData purchase;
    purchase.ticketPurchaseState = tournament::ETournamentTicketPurchaseState::TournamentTicketPurchaseStatePending;
    purchase.regularTicketGoldPrice = 4'000'000'000U;
    purchase.restrictedTicketCoinPriceAvailable = true;
    purchase.restrictedTicketCoinPrice = 750;
    purchase.possibleTicketAction
        = tournament::ETournamentPossibleTicketAction::TournamentPossibleTicketActionCanConfigureTicket;
    purchase.hasRestrictedTournamentCharacter = true;
    purchase.minimumLevelForTicket = 60000;
    session->information->setPurchaseData(purchase);
    // A fatal check, as is the one on the pointer below, because the property reads that follow
    // would dereference null.
    ASSERT_EQ(purchaseChanged.count(), 1);
    // QPointer turns null when its object is destroyed. A raw pointer could not show that, and the
    // next object might even be allocated at the same address.
    QPointer<QObject> firstPurchase = page.purchaseData();
    ASSERT_TRUE(firstPurchase);
    // The properties are read by name through the meta-object, the way QML reaches them.
    // Enumerations arrive as numbers: the pending purchase state is 1, and being able to configure
    // a ticket is 2 further down.
    EXPECT_EQ(firstPurchase->property("ticketPurchaseState").toInt(), 1);
    // A price beyond the int range is shown as the largest int, never as a negative price.
    EXPECT_EQ(firstPurchase->property("regularTicketGoldPrice").toInt(), std::numeric_limits<int>::max());
    EXPECT_TRUE(firstPurchase->property("restrictedTicketCoinPriceAvailable").toBool());
    EXPECT_EQ(firstPurchase->property("restrictedTicketCoinPrice").toInt(), 750);
    EXPECT_EQ(firstPurchase->property("possibleTicketAction").toInt(), 2);
    // This flag was not set in the report, so its default has to come through while the restricted
    // one next to it is true. Swapping the two would fail both checks.
    EXPECT_FALSE(firstPurchase->property("hasRegularTournamentCharacter").toBool());
    EXPECT_TRUE(firstPurchase->property("hasRestrictedTournamentCharacter").toBool());
    // A level of 60000 does not fit a signed 16-bit number, where it would read as -5536.
    EXPECT_EQ(firstPurchase->property("minimumLevelForTicket").toInt(), 60000);

    // The same section again: a new object, the old one gone.
    session->information->setPurchaseData(purchase);
    EXPECT_EQ(purchaseChanged.count(), 2);
    // No event loop runs between the report and this check, so the old object has to be gone by
    // the time setPurchaseData returns. A deletion left to the event loop would fail here.
    EXPECT_FALSE(firstPurchase);
    EXPECT_NE(page.purchaseData(), nullptr);

    tournament::TTournamentInfoPhaseData phase;
    phase.registrationBeginDate = 1'780'000'000;
    phase.cycleBeginDate = 1'780'500'000;
    phase.cycleEndDate = 1'781'000'000;
    phase.currentTournamentPhase = tournament::ETournamentPhase::TournamentPhaseFinished;
    // Unlike the ticket price, the phase length is not held at the largest int: only its low 32
    // bits remain, so 4,294,967,296 + 86,400 reads as 86,400.
    phase.completePhaseSeconds = (1ULL << 32) + 86400;
    session->information->setPhaseData(phase);
    EXPECT_EQ(phaseChanged.count(), 1);
    const QObject* phaseWrapper = page.phaseData();
    ASSERT_TRUE(phaseWrapper);
    // The expected dates come from the shared formatter, so the test checks which timestamp goes
    // to which property and does not depend on how a date is written.
    EXPECT_EQ(phaseWrapper->property("registrationBeginDate").toString(), ::shared::formatDate(1'780'000'000));
    EXPECT_EQ(phaseWrapper->property("cycleBeginDate").toString(), ::shared::formatDate(1'780'500'000));
    EXPECT_EQ(phaseWrapper->property("cycleEndDate").toString(), ::shared::formatDate(1'781'000'000));
    EXPECT_EQ(phaseWrapper->property("completePhaseSeconds").toInt(), 86400);
    EXPECT_EQ(phaseWrapper->property("currentTournamentPhase").toInt(), 2);

    // Two null JSON texts still make a configuration object. The counts after it show that a
    // report of one section leaves the objects of the other two alone.
    session->information->setConfigurationData(tournamentInformationConfiguration({}, {}));
    EXPECT_EQ(configurationChanged.count(), 1);
    EXPECT_NE(page.configurationData(), nullptr);
    EXPECT_EQ(purchaseChanged.count(), 2);
    EXPECT_EQ(phaseChanged.count(), 1);

    // A new session keeps the objects until its own storage reports; the old storage is no longer heard.
    const auto previous = session;
    page.setGameSession(std::make_shared<TTournamentInformationTestSession>());
    previous->information->setPurchaseData(purchase);
    // The count stays at 2 for two reasons: attaching the new session announces nothing by itself,
    // and the report made to the previous storage no longer reaches the page.
    EXPECT_EQ(purchaseChanged.count(), 2);
    EXPECT_NE(page.purchaseData(), nullptr);
}

TEST_F(TournamentInformationPage, TheLevelBalancesAndPremiumStateFollowTheirSources)
{
    QSignalSpy balanceChanged(&page, &TTournamentInformationPageController::balanceChanged);
    QSignalSpy levelChanged(&page, &TTournamentInformationPageController::currentPlayerLevelChanged);
    QSignalSpy premiumChanged(&page, &TTournamentInformationPageController::premiumStateChanged);

    session->player->setLevel(512);
    // Turns the event loop once so that a notification queued by the level change is delivered
    // before the signals are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(page.currentPlayerLevel(), 512);
    EXPECT_EQ(levelChanged.count(), 1);
    // The player's change is announced as a balance change too. The voucher and store balances
    // below add one signal apiece, which makes three, and both arrive without another turn of the
    // event loop.
    EXPECT_EQ(balanceChanged.count(), 1);
    session->information->setTicketVoucherBalance(2);
    store::TStoreBalance balance;
    balance.total = 10;
    balance.valid = true;
    session->store->setBalance(balance);
    EXPECT_EQ(balanceChanged.count(), 3);

    EXPECT_FALSE(page.isPremiumAccount());
    const auto first = std::make_shared<game::TPremiumTimeStorage>(session->clock);
    page.setPremiumTimeStorage(first);
    // Handing over a storage is announced at once, although the premium state still reads false.
    // The change inside the storage then gives the second signal.
    EXPECT_EQ(premiumChanged.count(), 1);
    first->setPremiumData(true, 0);
    EXPECT_EQ(premiumChanged.count(), 2);
    EXPECT_TRUE(page.isPremiumAccount());

    // The next storage replaces the first, whose changes are no longer heard.
    const auto second = std::make_shared<game::TPremiumTimeStorage>(session->clock);
    page.setPremiumTimeStorage(second);
    EXPECT_EQ(premiumChanged.count(), 3);
    EXPECT_FALSE(page.isPremiumAccount());
    // This would raise the count to 4 if the page were still connected to the first storage.
    first->setPremiumData(false, 0);
    EXPECT_EQ(premiumChanged.count(), 3);

    page.setPremiumTimeStorage(nullptr);
    // Taking the storage away gives no signal. The state reads false both before and after, since
    // the second storage was never set to premium.
    EXPECT_EQ(premiumChanged.count(), 3);
    EXPECT_FALSE(page.isPremiumAccount());

    page.setGameSession(nullptr);
    // Without a session the level falls back to 0 instead of keeping the last 512, even though the
    // player object still exists in the fixture.
    EXPECT_EQ(page.currentPlayerLevel(), 0);
}

TEST_F(TournamentInformationPage, ShowingThePageAsksForEverythingOnlyWithASession)
{
    QStringList requests;
    // Listens on the handler's outgoing signal, where a request from the page ends up, and records
    // the requested data by its number.
    QObject::connect(session->handler.get(), &tournament::TTournamentProtocolMessageHandler::sendTournamentInformation,
        [&requests](const pp::GameclientMessageTournamentInformation& message) {
            requests << QString::number(message.data());
        });
    page.showDialogTab();
    page.hideDialogTab();
    // One entry after a show and a hide: the pair sends a single request.
    EXPECT_EQ(requests, QStringList { "99" });
    page.setGameSession(nullptr);
    page.showDialogTab();
    // The list is unchanged although the fixture's session and its handler are still alive and
    // connected, so the page must have let go of them.
    EXPECT_EQ(requests, QStringList { "99" });
}

TEST_F(TournamentInformationPage, BuyingATicketOpensTheTicketDialogOrTheStore)
{
    // Server type, ticket vouchers, the tournament running, and what is published.
    const std::tuple<int, int32_t, bool, QStringList> cases[] = {
        { 1, 0, false, { "249 type 1 configure 0" } },
        { 1, 0, true, { "249 type 1 configure 0" } },
        { 2, 0, false, { "223 open 3 offer link 13 source 0" } },
        { 2, 0, true, { "223 open 3 offer link 15 source 0" } },
        { 2, 1, true, { "249 type 2 configure 0" } },
        { 3, 0, false, {} },
        { 0, 0, false, {} },
    };
    // Type 1 opens the ticket dialog whatever the vouchers and the phase. Type 2 does so when
    // there is a voucher. With none it goes to the store, with link 13 during registration and
    // link 15 while the tournament runs. Types 0 and 3 publish nothing.
    for (const auto& [serverType, vouchers, running, expected] : cases) {
        SCOPED_TRACE(testing::Message() << serverType << ", " << vouchers << " vouchers, running " << running);
        session->information->setTicketVoucherBalance(vouchers);
        reportPhase(running ? tournament::ETournamentPhase::TournamentPhaseRunning
                            : tournament::ETournamentPhase::TournamentPhaseRegistration,
            600);
        // Cleared after the storages have been set, so the comparison covers just what buyTicket
        // publishes.
        published.clear();
        page.buyTicket(serverType);
        EXPECT_EQ(published, expected);
    }

    published.clear();
    page.configureTicket(2);
    page.createTournamentCharacter();
    // Configuring publishes the same action type as buying, and the flag at the end tells the two
    // apart.
    EXPECT_EQ(published, (QStringList { "249 type 2 configure 1", "186" }));

    // Without a session the ticket dialog is still asked for; the store, which needs the session's data, is not.
    page.setGameSession(nullptr);
    published.clear();
    page.buyTicket(1);
    page.buyTicket(2);
    page.configureTicket(1);
    // The call with type 2 leaves no entry between the two. Its last reported state was no
    // voucher, which with a session would have led to the store.
    EXPECT_EQ(published, (QStringList { "249 type 1 configure 0", "249 type 1 configure 1" }));
}

TEST_F(TournamentInformationRules, TheRulesTableShowsEverySettingOfTheCycle)
{
    tournament::TTournamentInfoConfigurationData data;
    data.pvpType = tournament::EWorldType::WorldTypeHardcorePvP;
    // This is 11,107 seconds, shown as 03:05:07. The total below is 432,000 seconds and shows as
    // 120:00:00, so hours run past 24 and are not turned into days.
    data.dailyPlaytimeSeconds = 3 * 3600 + 5 * 60 + 7;
    data.entirePlaytimeSeconds = 120 * 3600;
    data.playtimeReductionOnActiveBattleSign = true;
    // The modifiers are hundredths: 150 becomes 1.50x, 5 becomes 0.05x and 1000 becomes 10.00x.
    // The loot value is the largest 16-bit number and must come out as 655.35x, not as a negative
    // rate. The rent, in contrast, is already a percentage.
    data.deathPenaltyModifier = 150;
    data.experienceMultiplier = 5;
    data.skillMultiplier = 1000;
    data.spawnRateMultiplier = 100;
    data.lootProbability = 65535;
    data.rentPercentage = 25;
    data.houseAuctionDuration = 3;
    // Caption, setting and description are joined by bars, so a row ending in a bar has no
    // description. These rows do not depend on the playtime type and are shared by the three
    // cases.
    const QStringList commonRows {
        "Death Penalty|1.50x|",
        "Experience Rate|0.05x|",
        "Skill Rate|10.00x|The rate applies to every skill, magic level included.",
        "Respawn Rate|1.00x|",
        "Loot Probability|655.35x|",
        "House Rent|25%|",
        "House Auction Days|3|",
    };
    // The playtime type and what the two playtime rows show.
    const std::tuple<tournament::ETournamentPlaytimeType, QString, QString> playtimes[] = {
        { tournament::ETournamentPlaytimeType::TournamentPlaytimeTypeDailyOnly, "03:05:07", "no limit" },
        { tournament::ETournamentPlaytimeType::TournamentPlaytimeTypeEntireOnly, "no limit", "120:00:00" },
        { tournament::ETournamentPlaytimeType::TournamentPlaytimeTypeDailyAndEntire, "03:05:07", "120:00:00" },
    };
    for (const auto& [type, daily, entire] : playtimes) {
        SCOPED_TRACE(static_cast<int>(type));
        // Both durations stay filled in for all three types, so "no limit" has to come from the
        // type and not from a duration of zero.
        data.playtimeType = type;
        // Tied to the type so that the loop sees both answers: Yes for the daily type and No for
        // the other two.
        data.sharedExperienceActive = type == tournament::ETournamentPlaytimeType::TournamentPlaytimeTypeDailyOnly;
        TTournamentInfoConfigurationDataWrapper wrapper(data);
        QAbstractItemModel& rules = tournamentInformationModel(wrapper, "ruleModel");
        // The tester checks that the model keeps Qt's rules for indexes, parents and row counts.
        // In this mode a violation ends the whole test program.
        QAbstractItemModelTester tester(&rules, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QStringList expected { "PvP Type|Hardcore PvP|", "Daily Playtime|" + daily + "|",
            "Total Playtime|" + entire + "|", "Playtime Counts Only with Battle Sign|Yes|" };
        expected << commonRows;
        expected << QStringLiteral("Shared Experience|%1|").arg(data.sharedExperienceActive ? "Yes" : "No");
        EXPECT_EQ(tournamentInformationModelRows(rules, { "rule", "setting", "description" }), expected);
        // The model offers nothing for the display role, so a view has to ask by the named roles.
        EXPECT_FALSE(rules.data(rules.index(0, 0), Qt::DisplayRole).isValid());
    }
}

TEST(TournamentInformationScoring, ActionsComeInKeyOrderEachFollowedByItsSubentries)
{
    // The keys are deliberately out of order, and "b" and "B" differ in case alone. The last two
    // entries and the 3 in the list have the wrong types, to show how far a malformed entry still
    // gets.
    const QString scoring = R"({
        "b": {"title": "Bridges held", "score": 7},
        "B": {"title": "Banners raised", "score": 0, "score_prefix": "up to", "description": "Only on the <i>plains</i>."},
        "a": {"title": "Ash wolves <b>slain</b>", "score": 150, "score_prefix": "up to",
              "list": [{"title": "Young", "score": 20}, {"title": "Old", "score": 2.5, "score_prefix": "at most"}, 3]},
        "c": 12,
        "d": {"title": 4, "description": ["x"], "score": "9", "score_prefix": 5}
    })";
    TTournamentInfoConfigurationDataWrapper wrapper(tournamentInformationConfiguration(scoring, {}));
    QAbstractItemModel& scores = tournamentInformationModel(wrapper, "scoreModel");
    QAbstractItemModelTester tester(&scores, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Sorted case-sensitively: upper case first. A score of 0 shows nothing, even with a prefix; texts from the
    // server are escaped; values of other types read as empty or 0.
    const QStringList expected {
        "Banners raised||false|Only on the &lt;i&gt;plains&lt;/i&gt;.",
        "Ash wolves &lt;b&gt;slain&lt;/b&gt;|up to 150|false|",
        "Young|20|true|",
        "Old||true|",
        "||true|",
        "Bridges held|7|false|",
        "||false|",
        "||false|",
    };
    // Malformed entries keep their rows. The bare 3 becomes an empty subentry, 12 and "d" become
    // empty actions, and the score "9", being text, counts as 0. The score 2.5 is not a whole
    // number, so "Old" shows neither score nor prefix, while "Young" shows a plain 20 without one.
    EXPECT_EQ(tournamentInformationModelRows(scores, { "action", "score", "subentry", "description" }), expected);

    for (const QString& broken : { QString(), QStringLiteral("{\"a\": {\"title\": \"x\""), QStringLiteral("[1, 2]") }) {
        TTournamentInfoConfigurationDataWrapper empty(tournamentInformationConfiguration(broken, {}));
        // A null text, a document that breaks off and an array at the top level all give a model
        // with no rows. The model itself must still exist, as the helper throws on a null one.
        EXPECT_EQ(tournamentInformationModel(empty, "scoreModel").rowCount(), 0) << broken.toStdString();
    }
}

TEST(TournamentInformationRewards, OnlyCompleteTiersAreShownInTheOrderOfTheirRanks)
{
    // Seven entries, of which three survive. The tier for ranks 11 to 50 comes first, so the
    // expected order can only come from sorting. Its zero coins and vouchers count as given, which
    // sets it apart from the tier where a key is missing.
    const QString rewards = R"({"voucherwinprobability": 12, "reward_set": [
        {"level_range_start": 11, "level_range_end": 50, "quarn_coins": 0, "tournament_coins": 5, "voucher": 0},
        {"level_range_start": 1, "level_range_end": 1, "quarn_coins": 250, "tournament_coins": 900, "voucher": 2,
         "trophy": 70000, "rewarditem": 300, "deed": 41},
        {"level_range_start": 2, "level_range_end": 10, "tournament_coins": 100, "voucher": 1},
        {"level_range_start": 2, "level_range_end": 10, "quarn_coins": 10, "tournament_coins": 100, "voucher": 2.5},
        {"level_range_start": "2", "level_range_end": 10, "quarn_coins": 10, "tournament_coins": 100, "voucher": 1},
        {"level_range_start": 2, "level_range_end": 10, "quarn_coins": 10, "tournament_coins": 100, "voucher": 1,
         "trophy": 1.5, "rewarditem": "7"},
        7
    ]})";
    TTournamentInfoConfigurationDataWrapper wrapper(tournamentInformationConfiguration({}, rewards));
    QAbstractItemModel& tiers = tournamentInformationModel(wrapper, "rewardModel");
    QAbstractItemModelTester tester(&tiers, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // A tier without "quarn_coins", with a fraction of a voucher or with a rank as text is dropped; the pictures
    // are optional and keep their low 16 bits.
    const QStringList expected {
        "1|1|900|250|2|4464|300|41",
        "2|10|100|10|1|0|0|0",
        "11|50|5|0|0|0|0|0",
    };
    // The trophy 70000 does not fit 16 bits and reads as 70000 - 65536 = 4464. In the tier for
    // ranks 2 to 10 the trophy 1.5 and the item "7" read as 0 without costing the tier its place,
    // because pictures are optional.
    EXPECT_EQ(tournamentInformationModelRows(tiers,
                  { "rankingrangebegin", "rankingrangeend", "tournamentcoins", "quarncoins", "vouchers", "trophyid",
                      "rewarditemid", "deedid" }),
        expected);
    EXPECT_EQ(wrapper.voucherWinProbability(), 12);

    // Documents that do not give tiers, and a probability that is not a whole number.
    for (const QString& broken : { QString(), QStringLiteral("{\"reward_set\": {}}"),
             QStringLiteral("{\"voucherwinprobability\": 0.5, \"reward_set\": 3}"), QStringLiteral("not json") }) {
        TTournamentInfoConfigurationDataWrapper empty(tournamentInformationConfiguration({}, broken));
        EXPECT_EQ(tournamentInformationModel(empty, "rewardModel").rowCount(), 0) << broken.toStdString();
        // The probability of 0.5 also reads as 0, the same answer as for a document without one,
        // so a caller cannot tell the two apart.
        EXPECT_EQ(empty.voucherWinProbability(), 0) << broken.toStdString();
    }
}

TEST(TournamentInformationCycle, TheCycleNameIsEscapedForStyledText)
{
    tournament::TTournamentInfoConfigurationData data;
    data.cycleName = QStringLiteral("Ember & <b>Frost</b>");
    TTournamentInfoConfigurationDataWrapper wrapper(data);
    // The ampersand has to be escaped before the angle brackets are. The other way round, the
    // "&lt;" made from a bracket would itself become "&amp;lt;" and the player would see the
    // entity instead of the sign.
    EXPECT_EQ(wrapper.property("cycleName").toString(), "Ember &amp; &lt;b&gt;Frost&lt;/b&gt;");
}

} // namespace
} // namespace quarn::gamewindow::tests
