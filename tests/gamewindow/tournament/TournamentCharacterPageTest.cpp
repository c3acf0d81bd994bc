// The tournament dialog's character tab on the real tournament storages and the real character information view:
// which characters it offers and how they read, the reward item slots, the claim box and the claims it sends, the
// phase and ticket values, the character information shown inside the tab, and the page in the dialog's real QML.
#include "gamewindow/tournament/TTournamentCharacterPageController.h"

#include "client/QmlModuleRegistration.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/charinfo/TCharacterInfoDialogController.h"
#include "gamewindow/tournament/TItemRewardsModel.h"
#include "gamewindow/tournament/TTournamentCharacterInfoQml.h"
#include "gamewindow/tournament/TTournamentDialogController.h"
#include "qmlcomponents/TOutfitQmlModel.h"
#include "shared/TextFormatters.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"
#include "tournament/TTournamentInformationStorage.h"
#include "tournament/TTournamentLeaderboardStorage.h"
#include "tournament/TTournamentLeaderboardWidgetStorage.h"
#include "tournament/TTournamentProtocolMessageHandler.h"

#include "../DialogTestSupport.h"
#include "../charinfo/CharacterInfoTestSupport.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::gamewindow::tests {
namespace {

using ETournamentCharacterPhase = tournament::ETournamentPhase;
using ETournamentCharacterPurchase = tournament::ETournamentTicketPurchaseState;

// Adds real tournament storages and a real protocol handler to the session of the character
// information tests. The members are public on purpose: a test writes into a storage or changes
// the type directly, and the page sees it because the getters hand out the same objects.
class TTournamentCharacterTestSession : public charinfotest::TCharacterInfoTestSession {
public:
    std::shared_ptr<tournament::TTournamentInformationStorage> getTournamentInformationStorage() const override
    {
        return information;
    }
    std::shared_ptr<tournament::TTournamentLeaderboardStorage> getTournamentLeaderboardStorage() const override
    {
        return leaderboard;
    }
    std::shared_ptr<tournament::TTournamentProtocolMessageHandler> getTournamentProtocolMessageHandler() const override
    {
        return tournamentHandler;
    }
    // Read from the field on each call. Changing the field tells nobody, so a test that wants the
    // page to react also has to emit worldTournamentTypeSet itself.
    game::EWorldTournamentType getWorldTournamentType() const override { return tournamentType; }

    // The storages have to stay declared above tournamentHandler. Members are initialised in the
    // order of their declaration, and the handler's initialiser copies both pointers; moved above
    // them, it would read pointers that are not constructed yet.
    std::shared_ptr<tournament::TTournamentInformationStorage> information
        = std::make_shared<tournament::TTournamentInformationStorage>(
            std::make_shared<testsupport::TFakeClockService>());
    std::shared_ptr<tournament::TTournamentLeaderboardStorage> leaderboard
        = std::make_shared<tournament::TTournamentLeaderboardStorage>();
    std::shared_ptr<tournament::TTournamentProtocolMessageHandler> tournamentHandler
        = std::make_shared<tournament::TTournamentProtocolMessageHandler>(
            information, leaderboard, std::make_shared<tournament::TTournamentLeaderboardWidgetStorage>());
    game::EWorldTournamentType tournamentType = game::EWorldTournamentType::NoTournamentWorld;
};

// A tournament character with every value set and distinct.
tournament::TTournamentInfoCharacterData tournamentCharacterRecord(uint32_t characterId, const QString& name)
{
    // Because the numbers differ, a value that lands in the wrong property shows up as a wrong
    // number: 19 where 6 is expected means deaths were read as completed tournaments. The two
    // addon flags differ for the same reason. Keep this when adding a field.
    tournament::TTournamentInfoCharacterData data;
    data.characterId = characterId;
    data.name = name;
    data.completedTournaments = 6;
    data.highestRank = 14;
    data.highestRankDate = 1'760'000'000;
    data.highestRankDetail = QStringLiteral("of 812");
    data.tournamentCoins = 2400;
    data.quarnCoins = 350;
    data.vouchers = 2;
    data.totalPlaytimeSeconds = 200'000;
    data.totalDeaths = 19;
    data.outfitTypeId = 1412;
    data.headColor = 11;
    data.torsoColor = 22;
    data.legsColor = 33;
    data.detailColor = 44;
    data.firstAddon = true;
    data.secondAddon = false;
    // An unclaimed item is an item id and an appearance type id, a claimed one an appearance type
    // id and an amount, so the two lists are not interchangeable. 300 and 260 are larger than a
    // byte on purpose: cut to eight bits they would read 44 and 4.
    data.unclaimedItems = { { 300, 3031 }, { 3, 3032 } };
    data.claimedItems = { { 3033, 260 } };
    return data;
}

// Whether the requests ask for one character's information, starting with its base information as a view that is
// shown does.
bool tournamentCharacterRequestsShowCharacter(
    const std::vector<std::tuple<uint32_t, int, uint32_t>>& requests, uint32_t characterId)
{
    // The empty check has to come first, as front() on an empty vector is undefined. The first
    // request must be the base information; the order of the later ones is left open.
    if (requests.empty()
        || std::get<1>(requests.front()) != static_cast<int>(protobuf::protocol::CHARACTERINFO_DATA_CHARACTER))
        return false;
    bool generalStatistics = false;
    // One request for another character spoils the whole batch, even when everything for the
    // wanted one is there. The result is true only if general statistics were asked for as well.
    for (const auto& [id, type, page] : requests) {
        if (id != characterId)
            return false;
        generalStatistics |= type == static_cast<int>(protobuf::protocol::CHARACTERINFO_DATA_GENERALSTATS);
    }
    return generalStatistics;
}

// Holds a page on a live session and records what leaves it: QML warnings, claimed reward ids and
// character information requests. The connections are made in the constructor body, when all
// members exist, and the spies of the tests are created later still, so they do not count what the
// first setGameSession announces.
class TournamentCharacterPage : public ::testing::Test {
protected:
    TournamentCharacterPage()
    {
        client::registerQmlComponentTypes();
        window.resize(900, 700);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                qmlWarnings << error.toString();
        });
        // Each message carries one reward id, so a claim of two items arrives here as two
        // messages. The list grows over the whole test and is not cleared between claims, which
        // lets a test check both the order and that nothing was sent twice.
        QObject::connect(session->tournamentHandler.get(),
            &tournament::TTournamentProtocolMessageHandler::sendClaimTournamentReward,
            [this](const protobuf::protocol::GameclientMessageClaimTournamentReward& message) {
                claimed.push_back(message.reward_id());
            });
        // The name contains an ampersand and angle brackets so that the claim box's escaping can
        // be seen in its text.
        session->player->setName(QStringLiteral("Quill & <Wren>"));
        // Comes last, so the player already has its name and the recorders are connected when the
        // page takes up the session.
        page.setGameSession(session);
    }

    // Returns an empty string while no box is open, which the tests use as the sign that it has
    // closed. A property name the box does not have also reads as empty, so check a new name
    // against an open box first.
    QString claimBoxText(const char* property)
    {
        const QQuickItem* box = page.claimBox().getQmlItem();
        return box ? box->property(property).toString() : QString();
    }

    // Members are destroyed in reverse order. The stack, the engine and the window stand above the
    // page so that they outlive it; the page holds on to the engine and to the window's content
    // item.
    charinfotest::TDialogStack dialogStack;
    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    QStringList qmlWarnings;
    std::shared_ptr<TTournamentCharacterTestSession> session = std::make_shared<TTournamentCharacterTestSession>();
    TTournamentCharacterPageController page { &engine, window.contentItem(),
        std::make_shared<config::TClientOptions>() };
    // Attaches to the session's handler, so it must stay below session. take() hands over what was
    // recorded since the previous take(), which is why tests also call it just to discard
    // requests.
    charinfotest::TSentRequests characterRequests { *session->handler };
    std::vector<uint32_t> claimed;
};

TEST_F(TournamentCharacterPage, OnlyTheCharactersTheStorageHoldsAreOfferedAndEitherSignalRebuildsBoth)
{
    QSignalSpy changed(&page, &TTournamentCharacterPageController::tournamentCharacterChanged);
    // Only the restricted character is filled in here. The regular one has to stay null instead of
    // becoming an object with empty values.
    session->information->setRestrictedCharacterData(tournamentCharacterRecord(41, QStringLiteral("Maren Kreel")));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(page.regularCharacter(), nullptr);
    QObject* restricted = page.restrictedCharacter();
    ASSERT_NE(restricted, nullptr);
    EXPECT_EQ(restricted->property("characterID").toUInt(), 41u);
    EXPECT_EQ(restricted->property("name").toString(), "Maren Kreel");
    EXPECT_TRUE(restricted->property("restrictedCharacter").toBool());
    EXPECT_EQ(restricted->property("completedTournaments").toUInt(), 6u);
    EXPECT_EQ(restricted->property("totalDeaths").toUInt(), 19u);
    // The expected text comes from the shared formatter, so this checks that the page uses it on
    // the 200'000 seconds, not how a duration is written.
    EXPECT_EQ(restricted->property("totalPlaytime").toString(), ::shared::formatDurationShort(200'000));
    const QObject* rewards = restricted->property("totalRewards").value<QObject*>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->property("tournamentcoins").toUInt(), 2400u);
    EXPECT_EQ(rewards->property("quarncoins").toUInt(), 350u);
    EXPECT_EQ(rewards->property("vouchers").toUInt(), 2u);
    const auto* outfit = qobject_cast<TOutfitQmlModel*>(restricted->property("outfit").value<QObject*>());
    ASSERT_NE(outfit, nullptr);
    EXPECT_EQ(outfit->outfitID(), 1412u);
    auto* colors = const_cast<TOutfitQmlModel*>(outfit)->colors();
    // All four indices are compared at once in the order head, torso, legs, detail, so a swap of
    // two colours fails even though each value is present.
    EXPECT_EQ(std::make_tuple(colors->getHeadColorIndex(), colors->getTorsoColorIndex(), colors->getLegsColorIndex(),
                  colors->getDetailColorIndex()),
        std::make_tuple(11, 22, 33, 44));
    EXPECT_TRUE(outfit->firstAddOn());
    EXPECT_FALSE(outfit->secondAddOn());
    EXPECT_FALSE(outfit->isObjectOutfit());
    EXPECT_NE(restricted->property("itemRewardsModel").value<QObject*>(), nullptr);

    // The regular character's signal rebuilds both; the old objects live until the change has been announced.
    QPointer<QObject> oldRestricted = restricted;
    bool oldAliveWhileAnnounced = false;
    // The lambda runs inside the emit. Were the old object deleted before the announcement, QML
    // bindings reading it during the change would meet a dead object; the flag records that it is
    // still there.
    QObject::connect(&page, &TTournamentCharacterPageController::tournamentCharacterChanged,
        [&] { oldAliveWhileAnnounced = !oldRestricted.isNull(); });
    session->information->setRegularCharacterData(tournamentCharacterRecord(40, QStringLiteral("Orsolya Venn")));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(oldAliveWhileAnnounced);
    // No event loop runs between the storage call and this check, so the old object has to be gone
    // by the time the call returns, not at some later deferred deletion.
    EXPECT_TRUE(oldRestricted.isNull());
    ASSERT_NE(page.regularCharacter(), nullptr);
    ASSERT_NE(page.restrictedCharacter(), nullptr);
    EXPECT_EQ(page.regularCharacter()->property("name").toString(), "Orsolya Venn");
    EXPECT_FALSE(page.regularCharacter()->property("restrictedCharacter").toBool());
    // This is a new object for the same character: its data did not change, but the signal of the
    // other one rebuilt it. A pointer kept from before the signal must not be used.
    EXPECT_EQ(page.restrictedCharacter()->property("characterID").toUInt(), 41u);

    // A new session starts without characters.
    page.setGameSession(std::make_shared<TTournamentCharacterTestSession>());
    EXPECT_EQ(page.regularCharacter(), nullptr);
    EXPECT_EQ(page.restrictedCharacter(), nullptr);
    // Both characters disappear with a single announcement: the count goes from 2 to 3, not to 4.
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(TournamentCharacterPage, TheHighestRankNamesRankDateAndDetailOrSaysThereIsNone)
{
    const uint32_t date = 1'760'000'000;
    // The calendar day of a timestamp depends on the time zone of the machine, so it is worked out
    // here instead of being written down.
    const QString day = QDateTime::fromSecsSinceEpoch(date).toString(QStringLiteral("yyyy-MM-dd"));
    // Rank, date, detail and the text shown.
    const std::tuple<uint32_t, uint32_t, QString, QString> cases[] = {
        { 14, date, "of 812", "tournament_information_character_highest_rank 14 " + day + " of 812" },
        { 0, date, "of 812", "tournament_information_character_no_highest_rank %1 %2 %3" },
        { 0, 0, "", "tournament_information_character_no_highest_rank %1 %2 %3" },
        { 4'000'000'000u, date, "%1", "tournament_information_character_highest_rank 4000000000 " + day + " %1" },
    };
    for (const auto& [rank, rankDate, detail, text] : cases) {
        SCOPED_TRACE(rank);
        auto data = tournamentCharacterRecord(40, QStringLiteral("Orsolya Venn"));
        data.highestRank = rank;
        data.highestRankDate = rankDate;
        data.highestRankDetail = detail;
        EXPECT_EQ(TTournamentCharacterInfoQml(data, false).highestRank(), text);
    }
}

TEST_F(TournamentCharacterPage, RewardSlotsListUnclaimedThenClaimedItemsThenEmptySlotsUpToTheMinimum)
{
    auto data = tournamentCharacterRecord(40, QStringLiteral("Orsolya Venn"));
    TItemRewardsModel model(data.unclaimedItems, data.claimedItems);
    // Checks the model's consistency on every signal it sends and ends the program on a violation.
    // It stays attached through both changes of the minimum, so adding or removing empty slots
    // without the proper row signals would be caught.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy minimumChanged(&model, &TItemRewardsModel::minimumItemCountChanged);
    // Roles are looked up by the names QML uses, so their numbers are free to change. A name that
    // is missing gives role 0, which is the display role; this model answers that with nothing,
    // and the value reads as 0.
    const QHash<int, QByteArray> roles = model.roleNames();
    const auto rows = [&] {
        std::vector<std::tuple<uint, uint, uint>> read;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            read.emplace_back(model.data(index, roles.key("itemid")).toUInt(),
                model.data(index, roles.key("appearancetypeid")).toUInt(),
                model.data(index, roles.key("amount")).toUInt());
        }
        return read;
    };
    using TRows = std::vector<std::tuple<uint, uint, uint>>;
    // Ids and amounts above 255 keep every bit.
    const TRows filled { { 300, 3031, 0 }, { 3, 3032, 0 }, { 0, 3033, 260 } };
    EXPECT_EQ(rows(), filled);

    // Written the way QML writes it.
    ASSERT_TRUE(model.setProperty("minimumItemCount", 5));
    EXPECT_EQ(minimumChanged.count(), 1);
    TRows padded = filled;
    padded.insert(padded.end(), 2, { 0, 0, 0 });
    EXPECT_EQ(rows(), padded);

    // Setting the value it already has must stay silent in both signals, or a QML binding that
    // writes it again would refresh the grid for nothing.
    QSignalSpy reported(&model, &QAbstractItemModel::dataChanged);
    model.setMinimumItemCount(5);
    EXPECT_EQ(minimumChanged.count(), 1);
    EXPECT_EQ(reported.count(), 0);

    // A minimum below the items leaves every item.
    model.setMinimumItemCount(2);
    EXPECT_EQ(minimumChanged.count(), 2);
    EXPECT_EQ(rows(), filled);
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::DisplayRole).isValid());
}

TEST_F(TournamentCharacterPage, AClaimAsksFirstAndSendsTheAcceptedIdsOnceInOrder)
{
    // Opens the question only. Nothing may be sent until the box is accepted, which the empty
    // claimed list below confirms.
    page.claimItems({ 3, 7 });
    EXPECT_TRUE(claimBoxText("caption").startsWith("tournament_information_character_confirm_claim_reward_caption "));
    // The player's name goes into styled text: escaped.
    EXPECT_EQ(claimBoxText("message"),
        "tournament_information_character_confirm_claim_reward Quill &amp; &lt;Wren&gt; %2 %3");
    ASSERT_NE(page.claimBox().getQmlItem(), nullptr);
    EXPECT_TRUE(page.claimBox().getQmlItem()->property("useStyledText").toBool());
    EXPECT_TRUE(claimed.empty());
    page.claimBox().onDialogReturnKeyPressed();
    EXPECT_EQ(claimed, (std::vector<uint32_t> { 3, 7 }));
    EXPECT_EQ(claimBoxText("message"), QString()) << "the box closes itself";

    // Declined: nothing. A later box claims only its own items, by their full ids.
    page.claimItems({ 300 });
    page.claimBox().onDialogEscapeKeyPressed();
    EXPECT_EQ(claimed, (std::vector<uint32_t> { 3, 7 }));
    page.claimItems({ 300, 70000 });
    page.claimBox().onDialogReturnKeyPressed();
    EXPECT_EQ(claimed, (std::vector<uint32_t> { 3, 7, 300, 70000 }));

    // Without the player's creature no box is shown; without a session nothing happens at all.
    session->player.reset();
    page.claimItems({ 9 });
    EXPECT_EQ(page.claimBox().getQmlItem(), nullptr);
    page.setGameSession(nullptr);
    page.claimItems({ 9 });
    EXPECT_EQ(page.claimBox().getQmlItem(), nullptr);
    EXPECT_EQ(claimed.size(), 4u);
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

TEST_F(TournamentCharacterPage, PhaseAndTicketStateAreAnnouncedOnlyWhenTheyChange)
{
    QSignalSpy phaseChanged(&page, &TTournamentCharacterPageController::phaseChanged);
    QSignalSpy ticketChanged(&page, &TTournamentCharacterPageController::ticketPurchaseStateChanged);
    // The values before the server has reported anything. A first report that matches them is no
    // change, hence the 0 in the first row of both tables.
    EXPECT_EQ(page.currentTournamentPhase(), ETournamentCharacterPhase::TournamentPhaseFinished);
    EXPECT_EQ(page.ticketPurchaseState(), ETournamentCharacterPurchase::TournamentTicketPurchaseStateNoTicket);

    // Phase reported and how many announcements there have been after it.
    const std::pair<ETournamentCharacterPhase, int> phases[] = {
        { ETournamentCharacterPhase::TournamentPhaseFinished, 0 },
        { ETournamentCharacterPhase::TournamentPhaseRunning, 1 },
        { ETournamentCharacterPhase::TournamentPhaseRunning, 1 },
        { ETournamentCharacterPhase::TournamentPhaseRegistration, 2 },
    };
    // Goes down by one with each report, so a repeated phase arrives with different data: Running
    // comes with 899 and then 898 seconds. Only the phase may decide about the announcement, not
    // the remaining time.
    uint64_t remaining = 900;
    for (const auto& [phase, announced] : phases) {
        tournament::TTournamentInfoPhaseData data;
        data.currentTournamentPhase = phase;
        data.remainingPhaseSeconds = remaining--;
        session->information->setPhaseData(data);
        EXPECT_EQ(page.currentTournamentPhase(), phase);
        EXPECT_EQ(phaseChanged.count(), announced);
    }
    const std::pair<ETournamentCharacterPurchase, int> tickets[] = {
        { ETournamentCharacterPurchase::TournamentTicketPurchaseStateNoTicket, 0 },
        { ETournamentCharacterPurchase::TournamentTicketPurchaseStateRegularPurchased, 1 },
        { ETournamentCharacterPurchase::TournamentTicketPurchaseStateRegularPurchased, 1 },
    };
    for (const auto& [state, announced] : tickets) {
        tournament::TTournamentInfoPurchaseData data;
        data.ticketPurchaseState = state;
        session->information->setPurchaseData(data);
        EXPECT_EQ(page.ticketPurchaseState(), state);
        EXPECT_EQ(ticketChanged.count(), announced);
    }
    EXPECT_EQ(ticketChanged.count(), 1);

    // A new session starts over, announcing both.
    page.setGameSession(std::make_shared<TTournamentCharacterTestSession>());
    EXPECT_EQ(page.currentTournamentPhase(), ETournamentCharacterPhase::TournamentPhaseFinished);
    EXPECT_EQ(page.ticketPurchaseState(), ETournamentCharacterPurchase::TournamentTicketPurchaseStateNoTicket);
    EXPECT_EQ(phaseChanged.count(), 3);
    EXPECT_EQ(ticketChanged.count(), 2);
}

TEST_F(TournamentCharacterPage, TheWorldsTournamentTypeSaysWhetherItIsATournamentWorld)
{
    QSignalSpy changed(&page, &TTournamentCharacterPageController::isTournamentWorldChanged);
    // The results alternate between true and false, starting from a session without a tournament
    // world, so each report is a real change and has to be announced. Only NoTournamentWorld
    // counts as no tournament world.
    const std::pair<game::EWorldTournamentType, bool> cases[] = {
        { game::EWorldTournamentType::Regular, true },
        { game::EWorldTournamentType::NoTournamentWorld, false },
        { game::EWorldTournamentType::RestrictedStore, true },
    };
    int announced = 0;
    for (const auto& [type, tournamentWorld] : cases) {
        // The getter and the signal carry the same type, so the result does not depend on which of
        // the two the page reads. The field has to be set before the emit.
        session->tournamentType = type;
        emit session->worldTournamentTypeSet(type);
        EXPECT_EQ(changed.count(), ++announced);
        EXPECT_EQ(page.isTournamentWorld(), tournamentWorld);
    }
    // The last type was a tournament world, so dropping the session flips the value to false and
    // has to announce that.
    page.setGameSession(nullptr);
    EXPECT_FALSE(page.isTournamentWorld());
    EXPECT_EQ(changed.count(), announced + 1);
}

TEST_F(TournamentCharacterPage, ACharactersInformationIsShownInTheTabUntilItIsHiddenOrFailsToLoad)
{
    QSignalSpy modeChanged(&page, &TTournamentCharacterPageController::pageDisplayModeChanged);
    EXPECT_TRUE(page.showOverview());
    EXPECT_EQ(page.characterInfoController(), &page.characterInfo());

    page.showCharacterInfoForTournamentCharacter(41);
    EXPECT_FALSE(page.showOverview());
    EXPECT_EQ(modeChanged.count(), 1);
    EXPECT_EQ(page.characterInfo().characterId(), 41u);
    EXPECT_TRUE(tournamentCharacterRequestsShowCharacter(characterRequests.take(), 41));
    EXPECT_EQ(page.characterInfo().dialogCategory(), TCharacterInfoDialogController::GeneralStats);

    // The server has nothing on the character: back to the overview.
    auto error = charinfotest::reply(protobuf::protocol::CHARACTERINFO_DATA_CHARACTER);
    error.set_error(protobuf::protocol::CHARACTERINFO_ERROR_NO_DATA);
    session->feed(error);
    EXPECT_TRUE(page.showOverview());
    EXPECT_EQ(modeChanged.count(), 2);
    // In the overview a loading error changes nothing.
    emit page.characterInfo().errorLoadingCharacter();
    EXPECT_EQ(modeChanged.count(), 2);

    page.showCharacterInfoForTournamentCharacter(40);
    characterRequests.take();
    page.hideDialogTab();
    EXPECT_TRUE(page.showOverview());
    // Counted from the start: shown 1, failed 2, shown again 3, hidden 4.
    EXPECT_EQ(modeChanged.count(), 4);
    // The view was closed: a character reply no longer reaches it.
    EXPECT_EQ(page.characterInfo().characterBaseInfo(), nullptr);
    // Hiding in the overview announces the mode all the same.
    page.hideDialogTab();
    EXPECT_EQ(modeChanged.count(), 5);
    EXPECT_TRUE(characterRequests.take().empty());
}

TEST_F(TournamentCharacterPage, TheDialogShowsThePageAndAsksForTheShownCharacterAgainWhenBackOnTop)
{
    session->tournamentType = game::EWorldTournamentType::Regular;
    // This dialog brings its own character page, while the fixture's page stays connected to the
    // same session. Claims and requests of either pass through the shared handler, so the
    // fixture's recorder sees the dialog's claims too.
    TTournamentDialogController dialog(&engine, window.contentItem(), std::make_shared<config::TClientOptions>());
    QStringList published;
    QObject::connect(&dialog, &TTournamentDialogController::publishGameAction,
        [&](const std::shared_ptr<input::IGameAction>& action) { published << QString::number(action->getType()); });
    dialog.setGameSession(session);
    session->information->setRegularCharacterData(tournamentCharacterRecord(40, QStringLiteral("Orsolya Venn")));
    session->information->setRestrictedCharacterData(tournamentCharacterRecord(41, QStringLiteral("Maren Kreel")));
    TTournamentCharacterPageController& characters = dialog.characterPage();
    EXPECT_EQ(dialog.characterController(), &characters);
    charinfotest::TSentRequests requests { *session->handler };

    dialog.showDialog(TTournamentDialogController::Characters);
    EXPECT_EQ(dialog.dialogTab(), TTournamentDialogController::Characters);
    // The page sits inside a loader, so it is fetched through the loader's item property. The
    // result is null when there is no loader or nothing has been loaded.
    const auto pageItem = [&]() -> QQuickItem* {
        const auto loaders = dialogtest::findItems(dialog.getQmlItem(), "tournamentPageLoader");
        return loaders.isEmpty() ? nullptr : qvariant_cast<QQuickItem*>(loaders.front()->property("item"));
    };
    QQuickItem* shown = pageItem();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->objectName(), "tournamentCharacterPage");
    EXPECT_EQ(shown->property("controller").value<QObject*>(), &characters);
    // The page asks for its reward slots.
    for (QObject* character : { characters.regularCharacter(), characters.restrictedCharacter() }) {
        ASSERT_NE(character, nullptr);
        // Each character has three items, two unclaimed and one claimed. The page's QML sets the
        // minimum, and nine empty slots fill the grid to 12.
        EXPECT_EQ(qobject_cast<TTournamentCharacterInfoQml*>(character)->itemRewards().rowCount(), 12);
    }
    const auto names = dialogtest::findItems(shown, "tournamentCharacterName");
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[0]->property("text").toString(), "Orsolya Venn");

    // The regular character's claim button claims the unclaimed items picked in its grid, by their full ids and in
    // the order they were picked, once accepted; with none picked it is disabled.
    const auto claimButtons = dialogtest::findItems(shown, "tournamentCharacterClaimButton");
    ASSERT_EQ(claimButtons.size(), 2);
    EXPECT_FALSE(claimButtons[0]->isEnabled());
    const auto panels = dialogtest::findItems(shown, "tournamentRegularCharacterPanel");
    ASSERT_EQ(panels.size(), 1);
    // Stands in for picking cells in the grid. The storage lists 300 before 3, so picking 3 first
    // shows that the claim follows the order of picking and not that of the list.
    ASSERT_TRUE(panels[0]->setProperty("pickedItemIds", QVariantList { 3, 300 }));
    EXPECT_TRUE(claimButtons[0]->isEnabled());
    // Invoking the signal by name works on a disabled button as well, so the check that it is
    // enabled has to come before it.
    ASSERT_TRUE(QMetaObject::invokeMethod(claimButtons[0], "clicked"));
    characters.claimBox().onDialogReturnKeyPressed();
    EXPECT_EQ(claimed, (std::vector<uint32_t> { 3, 300 }));

    // The page's actions leave through the dialog.
    published.clear();
    characters.createTournamentCharacter();
    EXPECT_EQ(published, QStringList { "186" });

    characters.showCharacterInfoForTournamentCharacter(41);
    const auto views = dialogtest::findItems(shown, "tournamentCharacterInfoView");
    ASSERT_EQ(views.size(), 1);
    const auto* view = qvariant_cast<QQuickItem*>(views.front()->property("item"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->objectName(), "characterInfoPage");
    EXPECT_EQ(view->property("controller").value<QObject*>(), &characters.characterInfo());
    // Nothing was taken since the recorder was created, so this batch also covers the opening of
    // the dialog: a request for character 40 in between would fail the check.
    EXPECT_TRUE(tournamentCharacterRequestsShowCharacter(requests.take(), 41));

    // Another dialog comes over it and goes: the shown character is asked for anew.
    TMessageDialogController other(&engine, window.contentItem(), nullptr);
    other.showMessage(QStringLiteral("Notice"), QStringLiteral("Text"), TMessageDialogButton::createOkButtons());
    EXPECT_TRUE(requests.take().empty());
    other.close();
    EXPECT_TRUE(tournamentCharacterRequestsShowCharacter(requests.take(), 41));

    // Another tab closes the view; back on top there is nothing to ask for.
    dialog.requestTabSwitch(TTournamentDialogController::Leaderboard);
    EXPECT_TRUE(characters.showOverview());
    // Discards whatever the tab switch itself asked for, so that the last check sees only requests
    // caused by coming back on top.
    requests.take();
    other.showMessage(QStringLiteral("Notice"), QStringLiteral("Text"), TMessageDialogButton::createOkButtons());
    other.close();
    EXPECT_TRUE(requests.take().empty());
    dialog.requestClose();
    // The character view's pictures come with the graphics pack, which this test program does not load.
    const QStringList unexpected = qmlWarnings.filter(QRegularExpression("^(?!.*Cannot open: qrc:/images/)"));
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join('\n').toStdString();
}

} // namespace
} // namespace quarn::gamewindow::tests
