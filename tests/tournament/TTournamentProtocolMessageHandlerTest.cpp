/*
 * Feeds protobuf messages to a real TTournamentProtocolMessageHandler and checks what reaches the
 * three storages, which signals fire and which game actions are published. Incoming messages are
 * covered by a table of named cases, and each case runs as its own test on a fresh fixture, so
 * state carries over only between messages sent within one case. Two plain tests cover the other
 * direction: they call the request methods and compare the messages the handler's signals carry
 * out. Several inputs are deliberately wider than the expected result, or outside an enum, so that
 * narrowing and fallback show up in the checked values.
 */
#include "tournament/TTournamentProtocolMessageHandler.h"
#include "input/TGameActionTournamentTicketPurchaseStateChanged.h"
#include "shared/TextFormatters.h"
#include "support/ErrorOf.h"
#include "support/TFakeClockService.h"
#include "tournament/TTournamentInformationStorage.h"
#include "tournament/TTournamentLeaderboardStorage.h"
#include "tournament/TTournamentLeaderboardWidgetStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace quarn::tournament {
namespace {

namespace pp = protobuf::protocol;
using testsupport::errorOf;

// The members are public: the table's cases reach them through the fixture.
class TournamentProtocolHandler : public ::testing::Test {
public:
    // The connection is made before any test body runs, so purchase states published by the very
    // first message are recorded too.
    TournamentProtocolHandler()
    {
        QObject::connect(&handler, &TTournamentProtocolMessageHandler::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) {
                const auto* changed
                    = dynamic_cast<const input::TGameActionTournamentTicketPurchaseStateChanged*>(action.get());
                // ASSERT_TRUE returns from the enclosing function, which works here because the
                // lambda returns void; directly in a constructor it would not compile. A published
                // action of another type fails the test here instead of being dereferenced as
                // null.
                ASSERT_TRUE(changed);
                publishedPurchaseStates.push_back(changed->getPurchaseState());
            });
    }

    // Members are initialised in declaration order, so the clock has to stay above the information
    // storage that takes it, and the three storages above the handler that shares them. The tests
    // keep their own pointers in order to inspect the same objects the handler writes to.
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    std::shared_ptr<TTournamentInformationStorage> information = std::make_shared<TTournamentInformationStorage>(clock);
    std::shared_ptr<TTournamentLeaderboardStorage> leaderboard = std::make_shared<TTournamentLeaderboardStorage>();
    std::shared_ptr<TTournamentLeaderboardWidgetStorage> widget
        = std::make_shared<TTournamentLeaderboardWidgetStorage>();
    TTournamentProtocolMessageHandler handler { information, leaderboard, widget };
    // Grows by one entry per published action, in order of publication, so a case can check both
    // the number and the values.
    std::vector<int32_t> publishedPurchaseStates;
};

// Builds a message that holds purchase data and no other section. A coinPrice of nullopt leaves
// the price field unset, which is different from sending a price of 0.
pp::GameserverMessageTournamentInformation tournamentPurchaseMessage(
    pp::ETournamentPossibleTicketAction action, std::optional<uint32_t> coinPrice)
{
    pp::GameserverMessageTournamentInformation message;
    pp::TournamentInfoPurchaseData* purchase = message.mutable_purchase_data();
    purchase->set_ticket_purchase_state(pp::TOURNAMENT_TICKET_PURCHASE_STATE_PENDING);
    purchase->set_regular_ticket_gold_price(250000);
    if (coinPrice)
        purchase->set_restricted_ticket_coin_price(*coinPrice);
    purchase->set_possible_ticket_action(action);
    pp::TournamentInfoPurchaseDataRegistrationPhase* registration = purchase->mutable_registration_phase();
    // The registration phase is filled in for every action, including the one that offers nothing.
    // A false flag in the storage therefore comes from the handler and not from missing input.
    registration->set_has_regular_tournament_character(true);
    registration->set_has_restricted_tournament_character(true);
    // 0x10000 + 8 is 65544, one bit wider than 16 bits can hold. Kept to its low 16 bits it
    // becomes 8, so a case can tell whether the level was narrowed.
    registration->set_minimum_level_for_ticket(0x10000 + 8);
    return message;
}

// Appends a row and returns a pointer into the message so that a case can override single fields.
// The message owns the row, so the pointer must not outlive it.
pp::TournamentLeaderBoardEntry* addTournamentRow(
    pp::GameserverMessageTournamentLeaderboard& message, uint32_t rank, const std::string& name)
{
    pp::TournamentLeaderBoardEntry* row = message.add_entries();
    row->set_rank(rank);
    // Rank 14 gets previous rank 15, for example, which agrees with the upward movement set below
    // unless a case overrides it.
    row->set_previous_rank(rank + 1);
    row->set_name(name);
    row->set_vocation(pp::VOCATION_SORCERER);
    row->set_promoted(true);
    row->set_score(1234567);
    row->set_rank_movement(pp::MOVING_UP_IN_RANK);
    row->set_show_movement_in_intense_colors(true);
    row->set_is_online(true);
    return row;
}

// Builds page 2 of 7 for the dialog with one world and no rows; cases add the rows themselves. The
// rewards argument is the reward document as JSON text, and an empty string stands for no rewards.
// The numbers differ from one another and from zero, so a later check can tell a kept value from a
// reset or mixed-up one.
pp::GameserverMessageTournamentLeaderboard tournamentDialogPage(const std::string& rewards)
{
    pp::GameserverMessageTournamentLeaderboard message;
    message.set_leaderboard_kind(pp::LEADERBOARD_DIALOG);
    message.set_error_code(pp::TOURNAMENT_LEADERBOARD_NO_ERROR);
    pp::TournamentLeaderboardWorldInfo* world = message.add_worlds();
    world->set_world_name("Corvessa");
    world->set_world_detail("Restricted store");
    message.set_selected_world("Corvessa");
    message.set_seconds_until_refresh(60);
    message.set_current_page(2);
    message.set_total_pages(7);
    message.set_selected_index(4);
    message.set_rewards(rewards);
    return message;
}

// One case of the handler's behaviour: what arrives, and what the storages, signals and game actions show after.
struct TTournamentHandlerCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and may hold
    // only characters GoogleTest accepts there: letters, digits and underscores.
    const char* name;
    // Receives the fixture for its storages and recorded states, and the handler separately as a
    // shorthand. The lambdas capture nothing from the table, so a case depends on these two
    // arguments alone.
    std::function<void(TournamentProtocolHandler&, TTournamentProtocolMessageHandler&)> check;
};

// The base fixture already derives from ::testing::Test, so only the parameter interface is added.
// Deriving from TestWithParam instead would bring in Test a second time.
class TournamentProtocolHandlerCases : public TournamentProtocolHandler,
                                       public ::testing::WithParamInterface<TTournamentHandlerCase> { };

TEST_P(TournamentProtocolHandlerCases, Check)
{
    // An ASSERT inside a check leaves just that lambda. Nothing follows the call here, so a failed
    // precondition still ends the case.
    GetParam().check(*this, handler);
}

std::vector<TTournamentHandlerCase> tournamentHandlerCases()
{
    using F = TournamentProtocolHandler;
    using H = TTournamentProtocolMessageHandler;
    return {
        { "NoActionClearsTheRegistrationFlags",
            [](F& f, H& h) {
                // The message carries both flags as true and a level of 65544, yet the storage
                // must show false, false and 0: without a possible action the registration phase
                // is not taken over. The gold price is read regardless.
                h.handleTournamentInformationMessage(
                    tournamentPurchaseMessage(pp::TOURNAMENT_POSSIBLE_TICKET_ACTION_NONE, 1000));
                const auto purchase = f.information->getPurchaseData();
                ASSERT_TRUE(purchase);
                EXPECT_FALSE(purchase->hasRegularTournamentCharacter);
                EXPECT_FALSE(purchase->hasRestrictedTournamentCharacter);
                EXPECT_EQ(purchase->minimumLevelForTicket, 0);
                EXPECT_EQ(purchase->regularTicketGoldPrice, 250000u);
            } },
        { "ABuyingActionReadsTheRegistrationFlagsAndTheLevelsLow16Bits",
            [](F& f, H& h) {
                h.handleTournamentInformationMessage(
                    tournamentPurchaseMessage(pp::TOURNAMENT_POSSIBLE_TICKET_ACTION_CAN_CONFIGURE, 1000));
                const auto purchase = f.information->getPurchaseData();
                ASSERT_TRUE(purchase);
                EXPECT_TRUE(purchase->hasRegularTournamentCharacter);
                EXPECT_TRUE(purchase->hasRestrictedTournamentCharacter);
                // 65544 minus 65536 leaves 8.
                EXPECT_EQ(purchase->minimumLevelForTicket, 8);
                EXPECT_EQ(purchase->possibleTicketAction,
                    ETournamentPossibleTicketAction::TournamentPossibleTicketActionCanConfigureTicket);
            } },
        { "AnActionTheProtocolDoesNotDeclareOffersNone",
            [](F& f, H& h) {
                // The cast is needed because 7 has no enumerator. The handler must fall back to
                // the no-action value and then treat the registration phase as it does for that
                // value, while the prices still arrive.
                h.handleTournamentInformationMessage(
                    tournamentPurchaseMessage(static_cast<pp::ETournamentPossibleTicketAction>(7), 1000));
                const auto purchase = f.information->getPurchaseData();
                ASSERT_TRUE(purchase);
                EXPECT_EQ(purchase->possibleTicketAction,
                    ETournamentPossibleTicketAction::TournamentPossibleTicketActionNoAction);
                EXPECT_FALSE(purchase->hasRegularTournamentCharacter);
                EXPECT_EQ(purchase->minimumLevelForTicket, 0);
                EXPECT_EQ(purchase->regularTicketGoldPrice, 250000u);
            } },
        { "TheCoinPriceIsAvailableOnlyWhenSent",
            [](F& f, H& h) {
                h.handleTournamentInformationMessage(
                    tournamentPurchaseMessage(pp::TOURNAMENT_POSSIBLE_TICKET_ACTION_NONE, std::nullopt));
                // The flag tells an absent price from a real price of zero, since the number reads
                // 0 in both situations. The second message then shows that a later section
                // replaces the earlier one.
                EXPECT_FALSE(f.information->getPurchaseData()->restrictedTicketCoinPriceAvailable);
                EXPECT_EQ(f.information->getPurchaseData()->restrictedTicketCoinPrice, 0u);
                h.handleTournamentInformationMessage(
                    tournamentPurchaseMessage(pp::TOURNAMENT_POSSIBLE_TICKET_ACTION_NONE, 750));
                EXPECT_TRUE(f.information->getPurchaseData()->restrictedTicketCoinPriceAvailable);
                EXPECT_EQ(f.information->getPurchaseData()->restrictedTicketCoinPrice, 750u);
            } },
        { "IdenticalPurchaseSectionsAnnounceAndPublishTwice",
            [](F& f, H& h) {
                // Purchase data is not compared with what is already stored: the same message sent
                // twice raises the signal twice and publishes the pending state, 1, twice. The
                // voucher balance in the last case of this table behaves differently and stays
                // silent when unchanged.
                QSignalSpy changed(f.information.get(), &TTournamentInformationStorage::purchaseDataChanged);
                const auto message = tournamentPurchaseMessage(pp::TOURNAMENT_POSSIBLE_TICKET_ACTION_NONE, 10);
                h.handleTournamentInformationMessage(message);
                h.handleTournamentInformationMessage(message);
                EXPECT_EQ(changed.count(), 2);
                EXPECT_EQ(f.publishedPurchaseStates, (std::vector<int32_t> { 1, 1 }));
            } },
        { "AnErrorForTheWidgetIsReportedOnTheDialogsStorageAndLeavesTheWidgetRows",
            [](F& f, H& h) {
                pp::GameserverMessageTournamentLeaderboard rows;
                // No error code is set on this message, and its row is stored nevertheless, so an
                // unset code counts as no error.
                rows.set_leaderboard_kind(pp::LEADERBOARD_WIDGET);
                addTournamentRow(rows, 1, "Ilma Brackwater");
                h.handleTournamentLeaderboardMessage(rows);
                // The spies are created after the first message, so the counts below belong to the
                // error message alone.
                QSignalSpy errors(f.leaderboard.get(), &TTournamentLeaderboardStorage::tournamentLeaderboardError);
                QSignalSpy widgetUpdates(
                    f.widget.get(), &TTournamentLeaderboardWidgetStorage::tournamentLeaderboardWidgetUpdated);
                pp::GameserverMessageTournamentLeaderboard error;
                error.set_leaderboard_kind(pp::LEADERBOARD_WIDGET);
                error.set_error_code(pp::TOURNAMENT_LEADERBOARD_NAME_SEARCH_RETURNED_NO_RESULT);
                h.handleTournamentLeaderboardMessage(error);
                // The error message is addressed to the widget, but the dialog's storage is the
                // one that raises the error signal and keeps the code, here 2. The widget must
                // neither announce an update nor lose the row it received before.
                EXPECT_EQ(errors.count(), 1);
                EXPECT_EQ(f.leaderboard->getLastError(), 2);
                EXPECT_EQ(widgetUpdates.count(), 0);
                ASSERT_EQ(f.widget->getEntries().size(), 1u);
                EXPECT_EQ(f.widget->getEntries()[0].characterName, "Ilma Brackwater");
            } },
        { "AnEmptyWorldListKeepsTheSelectionButReplacesWorldsAndRows",
            [](F& f, H& h) {
                // The first page sets the baseline: Corvessa selected, refresh after 60 seconds,
                // page 2 of 7, index 4 and one row.
                pp::GameserverMessageTournamentLeaderboard first = tournamentDialogPage("");
                addTournamentRow(first, 21, "Ilma Brackwater");
                h.handleTournamentLeaderboardMessage(first);
                QSignalSpy updated(f.leaderboard.get(), &TTournamentLeaderboardStorage::tournamentLeaderboardUpdated);
                pp::GameserverMessageTournamentLeaderboard second;
                // Each selection value here differs from the first page, and no world is added.
                // Whatever the handler took from this message would therefore be visible in the
                // checks.
                second.set_leaderboard_kind(pp::LEADERBOARD_DIALOG);
                second.set_selected_world("Ostravel");
                second.set_seconds_until_refresh(5);
                second.set_current_page(9);
                second.set_total_pages(9);
                second.set_selected_index(-1);
                h.handleTournamentLeaderboardMessage(second);
                EXPECT_EQ(updated.count(), 1);
                // World list and rows are replaced even by empty ones, and the update is still
                // announced once. Selected world, refresh interval and page numbers are taken over
                // only along with a world list, so the baseline values stay.
                EXPECT_TRUE(f.leaderboard->getWorlds().empty());
                EXPECT_TRUE(f.leaderboard->getEntries().empty());
                EXPECT_EQ(f.leaderboard->getSelectedWorld(), "Corvessa");
                EXPECT_EQ(f.leaderboard->getRefreshIntervalSeconds(), 60);
                EXPECT_EQ(f.leaderboard->getSelectedPage(), 2);
                EXPECT_EQ(f.leaderboard->getTotalPages(), 7);
                // The selected index is the exception: it follows the message even without worlds,
                // going from 4 to -1.
                EXPECT_EQ(f.leaderboard->getSelectedIndex(), -1);
            } },
        { "TheFirstMatchingTierGivesTheRewards",
            [](F& f, H& h) {
                // The two tiers overlap on ranks 1 to 3, so their order in the document decides.
                // The first leaves out most rewards, which shows that missing ones become 0 and
                // are not filled in from the second tier.
                pp::GameserverMessageTournamentLeaderboard page = tournamentDialogPage(R"({"reward_set": [
                    {"level_range_start": 1, "level_range_end": 3, "tournament_coins": 100, "trophy": 70000},
                    {"level_range_start": 1, "level_range_end": 10, "tournament_coins": 5, "quarn_coins": 2,
                     "voucher": 1, "rewarditem": 300, "deed": 12}]})");
                // Rank 2 lies in both tiers and gets 100 coins from the first. Rank 7 lies only in
                // the second and gets 5. Rank 11 is past the last end, 10, and gets nothing.
                for (const uint32_t rank : { 2u, 7u, 11u })
                    addTournamentRow(page, rank, "Row " + std::to_string(rank));
                h.handleTournamentLeaderboardMessage(page);
                const auto& rows = f.leaderboard->getEntries();
                ASSERT_EQ(rows.size(), 3u);
                EXPECT_EQ(rows[0].tournamentCoins, 100);
                // 70000 - 65536 = 4464.
                EXPECT_EQ(rows[0].trophyId, 4464) << "the trophy keeps its low 16 bits";
                EXPECT_EQ(rows[0].deedId, 0) << "a tier without a deed";
                EXPECT_EQ(rows[0].quarnCoins, 0);
                EXPECT_EQ(rows[1].tournamentCoins, 5);
                EXPECT_EQ(rows[1].quarnCoins, 2);
                EXPECT_EQ(rows[1].vouchers, 1);
                EXPECT_EQ(rows[1].rewardItemId, 300);
                EXPECT_EQ(rows[1].deedId, 12);
                EXPECT_EQ(rows[2].tournamentCoins, 0);
                EXPECT_EQ(rows[2].rewardItemId, 0);
                EXPECT_EQ(f.leaderboard->getSelectedIndex(), 4);
                EXPECT_EQ(f.leaderboard->getWorlds()[0].worldDetail, "Restricted store");
            } },
        { "ARewardDocumentThatDoesNotParseGivesRowsWithoutRewards",
            [](F& f, H& h) {
                // The JSON text stops inside the array. The row must still be stored, with its
                // rewards at zero, so a bad reward document does not cost the player the
                // leaderboard itself.
                pp::GameserverMessageTournamentLeaderboard page = tournamentDialogPage(R"({"reward_set": [)");
                addTournamentRow(page, 1, "Ilma Brackwater");
                h.handleTournamentLeaderboardMessage(page);
                ASSERT_EQ(f.leaderboard->getEntries().size(), 1u);
                EXPECT_EQ(f.leaderboard->getEntries()[0].tournamentCoins, 0);
            } },
        { "ARowCarriesItsServerValuesAndTheTranslatedVocation",
            [](F& f, H& h) {
                pp::GameserverMessageTournamentLeaderboard page;
                page.set_leaderboard_kind(pp::LEADERBOARD_WIDGET);
                // The helper's upward movement is overridden while the previous rank stays 15
                // against a rank of 14. The two now disagree on purpose: the stored movement has
                // to be the one sent, not one worked out from the ranks.
                addTournamentRow(page, 14, "Ilma Brackwater")->set_rank_movement(pp::MOVING_DOWN_IN_RANK);
                h.handleTournamentLeaderboardMessage(page);
                ASSERT_EQ(f.widget->getEntries().size(), 1u);
                const TTournamentLeaderboardEntry& row = f.widget->getEntries()[0];
                EXPECT_EQ(row.rank, 14u);
                EXPECT_EQ(row.previousRank, 15u);
                EXPECT_EQ(row.score, 1234567u);
                // The sorcerer is 3 in the client's numbering, and the promoted flag is passed
                // along to choose the display name.
                EXPECT_EQ(row.vocation, ::shared::getVocationDisplayName(true, 3));
                EXPECT_EQ(row.movement, ETournamentMovement::MovingDownInRank);
                EXPECT_TRUE(row.showMovementInIntenseColors);
                EXPECT_TRUE(row.isOnline);
                EXPECT_TRUE(f.leaderboard->getEntries().empty()) << "widget rows stay out of the dialog's storage";
            } },
        { "TheCycleNameSharesExperienceOnlyWhenItIsOneOfTheNamesInAnyCase",
            [](F& f, H& h) {
                // The whole name has to match, ignoring case: "TRIUMPH" counts, while "Vanguard
                // Cup" merely begins with a listed name and does not. The names go through one
                // handler in turn, so the step from "TRIUMPH" to "Vanguard Cup" also shows that
                // the flag is switched off again.
                for (const auto& [name, shared] : std::vector<std::pair<std::string, bool>> { { "vanguard", true },
                         { "Glory", true }, { "TRIUMPH", true }, { "Vanguard Cup", false }, { "", false } }) {
                    pp::GameserverMessageTournamentInformation message;
                    message.mutable_server_configuration()->set_cycle_name(name);
                    h.handleTournamentInformationMessage(message);
                    EXPECT_EQ(f.information->getConfigurationData()->sharedExperienceActive, shared) << name;
                }
            } },
        { "TheRulesKeepTheirLowBits",
            [](F& f, H& h) {
                pp::GameserverMessageTournamentInformation message;
                pp::TournamentInfoServerConfigurationData* rules = message.mutable_server_configuration();
                rules->set_pvp_type(pp::HARDCORE_PVP);
                rules->set_playtime_limit(pp::TOURNAMENT_PLAYTIME_DAILY_AND_ENTIRE);
                rules->set_daily_playtime_seconds(7200);
                // 0x10000 + 150 is 65686 and keeps its low 16 bits, 150. The rent below is 256 +
                // 20 = 276 and keeps its low 8 bits, 20.
                rules->set_experience_multiplier(0x10000 + 150);
                rules->set_rent_percentage(0x100 + 20);
                rules->set_score_rules("{}");
                h.handleTournamentInformationMessage(message);
                const auto rules2 = f.information->getConfigurationData();
                ASSERT_TRUE(rules2);
                EXPECT_EQ(rules2->pvpType, EWorldType::WorldTypeHardcorePvP);
                EXPECT_EQ(rules2->playtimeType, ETournamentPlaytimeType::TournamentPlaytimeTypeDailyAndEntire);
                EXPECT_EQ(rules2->dailyPlaytimeSeconds, 7200u);
                EXPECT_EQ(rules2->experienceMultiplier, 150);
                EXPECT_EQ(rules2->rentPercentage, 20);
                EXPECT_EQ(rules2->scoringJson, "{}");
            } },
        { "PhaseDataIsStampedWithTheSessionClock",
            [](F& f, H& h) {
                // This is 1000999 milliseconds in nanoseconds, a product that needs 64 bits. It is
                // one millisecond short of 1001 seconds, so the expected 1000 shows that the stamp
                // is cut off and not rounded. The clock has to be set before the message is
                // handled, because that is when the stamp is taken.
                f.clock->setNanoseconds(int64_t { 1000999 } * 1000000);
                pp::GameserverMessageTournamentInformation message;
                message.mutable_phase_data()->set_current_phase(pp::TOURNAMENT_PHASE_RUNNING);
                message.mutable_phase_data()->set_remaining_phase_seconds(300);
                // Larger than 2147483647, so the date would turn negative if it passed through a
                // signed 32-bit value.
                message.mutable_phase_data()->set_cycle_end_date(4000000000u);
                h.handleTournamentInformationMessage(message);
                const auto phase = f.information->getPhaseData();
                ASSERT_TRUE(phase);
                EXPECT_EQ(phase->currentTournamentPhase, ETournamentPhase::TournamentPhaseRunning);
                EXPECT_EQ(phase->remainingPhaseSeconds, 300u);
                EXPECT_EQ(phase->cycleEndDate, 4000000000u);
                EXPECT_EQ(f.information->getPhaseDataReceivedAt(), 1000)
                    << "whole seconds of the monotonic milliseconds";
            } },
        { "TicketChoicesAreSortedSetsOfClientValues",
            [](F& f, H& h) {
                pp::GameserverMessageTournamentInformation message;
                pp::TournamentInfoTicketConfigurationData* choices = message.mutable_ticket_configuration();
                // The regions arrive out of order and with one duplicate; the set reduces three
                // entries to two.
                for (const char* region : { "Thornmere", "Amberfold", "Thornmere" })
                    choices->add_regular_regions(region);
                choices->add_vocations(pp::VOCATION_DRUID);
                choices->add_vocations(pp::VOCATION_KNIGHT);
                choices->add_starting_locations("Gullhaven");
                // Paladin is not among the vocations offered above, yet it is stored: the current
                // configuration is taken as sent and not checked against the choices.
                choices->mutable_current_configuration()->set_vocation(pp::VOCATION_PALADIN);
                choices->mutable_current_configuration()->set_region("Amberfold");
                h.handleTournamentInformationMessage(message);
                const auto ticket = f.information->getTicketConfigurationData();
                ASSERT_TRUE(ticket);
                EXPECT_EQ(ticket->regularRegions, (std::set<QString> { "Amberfold", "Thornmere" }));
                EXPECT_TRUE(ticket->restrictedRegions.empty());
                // Druid is 4 and knight is 1 in the client's numbering. Paladin, checked below, is
                // 2.
                EXPECT_EQ(ticket->vocations, (std::set<uint8_t> { 1, 4 }));
                EXPECT_EQ(ticket->startingLocations, (std::set<QString> { "Gullhaven" }));
                EXPECT_EQ(ticket->currentVocation, 2);
                EXPECT_EQ(ticket->currentRegion, "Amberfold");
            } },
        { "RewardItemIdsAndAmountsKeepTheir32Bits",
            [](F& f, H& h) {
                pp::GameserverMessageTournamentInformation message;
                pp::TournamentCharacterData* character = message.mutable_characters()->mutable_restricted_character();
                character->set_name("Ilma Brackwater");
                // The addons are a bit mask: 2 has the second bit set and the first clear, which
                // gives the false and true checked at the end of the case.
                character->mutable_outfit()->set_addons(2);
                pp::TournamentUnclaimedItem* unclaimed = character->add_unclaimed_items();
                // 300 does not fit into 8 bits and would come back as 44 if narrowed; the claimed
                // amount of 260 below would come back as 4.
                unclaimed->set_item_id(300);
                unclaimed->set_type_id(3031);
                pp::TournamentClaimedItem* claimed = character->add_claimed_items();
                claimed->set_type_id(3032);
                claimed->set_amount(260);
                QSignalSpy regular(
                    f.information.get(), &TTournamentInformationStorage::infoRegularCharactersDataChanged);
                QSignalSpy restricted(
                    f.information.get(), &TTournamentInformationStorage::infoRestrictedStoreCharactersDataChanged);
                h.handleTournamentInformationMessage(message);
                // The message has a restricted character and no regular one, so only that side is
                // stored and announced. The absent section leaves the regular data empty.
                EXPECT_EQ(regular.count(), 0);
                EXPECT_EQ(restricted.count(), 1);
                EXPECT_FALSE(f.information->getRegularCharacterData());
                const auto data = f.information->getRestrictedCharacterData();
                ASSERT_TRUE(data);
                ASSERT_EQ(data->unclaimedItems.size(), 1u);
                EXPECT_EQ(data->unclaimedItems[0].itemId, 300u);
                EXPECT_EQ(data->unclaimedItems[0].appearanceTypeId, 3031);
                ASSERT_EQ(data->claimedItems.size(), 1u);
                EXPECT_EQ(data->claimedItems[0].amount, 260u);
                EXPECT_FALSE(data->firstAddon);
                EXPECT_TRUE(data->secondAddon);
            } },
        { "OnlyTheTournamentDialogModeIsForwarded",
            [](F&, H& h) {
                // Both modes carry the same text, so the count shows that the mode alone decides.
                // Surrounding blanks and markup must come through unchanged.
                QSignalSpy shown(&h, &TTournamentProtocolMessageHandler::requestShowTournamentMessage);
                for (const pp::EChatmessageMode mode :
                    { pp::CHATMESSAGE_MODE_TOURNAMENT_DIALOG, pp::CHATMESSAGE_MODE_TOURNAMENT_SCORE }) {
                    pp::GameserverMessageMessage message;
                    message.set_mode(mode);
                    message.set_text(" Your ticket <b>is</b> ready. ");
                    h.handleMessageMessage(message);
                }
                // An ASSERT, because reading the first recorded signal below needs at least one to
                // exist.
                ASSERT_EQ(shown.count(), 1);
                EXPECT_EQ(shown.at(0).at(0).toString(), " Your ticket <b>is</b> ready. ");
            } },
        { "OnlyAChangedVoucherBalanceIsAnnounced",
            [](F& f, H& h) {
                QSignalSpy changed(f.information.get(), &TTournamentInformationStorage::ticketVoucherBalanceChanged);
                const auto balance = [&h](pp::EResource type, uint64_t amount) {
                    pp::GameserverMessageResourceBalance message;
                    message.set_resource_type(type);
                    message.set_amount(amount);
                    h.handleResourceBalanceMessage(message);
                };
                // The first amount, 4294967299, is stored as its low 32 bits, 3. The plain 3 that
                // follows then equals the stored balance and stays silent, so the comparison works
                // on the narrowed value. Bank gold is a different resource and must not touch the
                // voucher balance.
                balance(pp::RESOURCE_TOURNAMENT_TICKET_VOUCHERS, (uint64_t { 1 } << 32) + 3);
                balance(pp::RESOURCE_TOURNAMENT_TICKET_VOUCHERS, 3);
                balance(pp::RESOURCE_BANK_GOLD_BALANCE, 9);
                EXPECT_EQ(changed.count(), 1);
                EXPECT_EQ(f.information->getTicketVoucherBalance(), 3);
            } },
    };
}

// The name generator uses the case's name in place of an index, giving names such as
// Messages/TournamentProtocolHandlerCases.Check/PhaseDataIsStampedWithTheSessionClock, which can
// be used in a test filter.
INSTANTIATE_TEST_SUITE_P(Messages, TournamentProtocolHandlerCases, ::testing::ValuesIn(tournamentHandlerCases()),
    [](const ::testing::TestParamInfo<TTournamentHandlerCase>& info) { return std::string(info.param.name); });

// A request and the one message it must send, through whichever signal.
struct TTournamentRequestCase {
    // Used only as trace text in failure output, so unlike the names in the handler table it may
    // contain spaces.
    const char* name;
    std::function<void(TTournamentProtocolMessageHandler&)> request;
    // Type name, a space and the serialized bytes, in the same form the test records for a sent
    // message.
    std::string expected;
};

TEST_F(TournamentProtocolHandler, EachRequestSendsOneMessageWithOnlyItsFields)
{
    using H = TTournamentProtocolMessageHandler;
    std::vector<std::string> sent;
    // Taking the common base class lets one lambda serve all five signals. The type name goes in
    // front because two different message types can serialize to the same bytes.
    const auto record = [&sent](const google::protobuf::MessageLite& message) {
        sent.push_back(message.GetTypeName() + " " + message.SerializeAsString());
    };
    QObject::connect(&handler, &H::sendTournamentInformation, record);
    QObject::connect(&handler, &H::sendTournamentLeaderboard, record);
    QObject::connect(&handler, &H::sendTournamentTicketAction, record);
    QObject::connect(&handler, &H::sendClaimTournamentReward, record);
    QObject::connect(&handler, &H::sendSubscribeToUpdates, record);
    const auto serialized = [](auto message) { return message.GetTypeName() + " " + message.SerializeAsString(); };
    // A null pointer or nullopt leaves the field unset, so an expected message states which fields
    // a request must leave out as well as those it must send. Twenty entries per page goes into
    // every leaderboard request.
    const auto leaderboardRequest = [](pp::ETournamentLeaderboardRequest kind, const char* world, const char* character,
                                        std::optional<uint32_t> page) {
        pp::GameclientMessageTournamentLeaderboard message;
        message.set_request(kind);
        if (world)
            message.set_world_name(world);
        if (character)
            message.set_character_name(character);
        if (page)
            message.set_page(*page);
        message.set_entries_per_page(20);
        return message;
    };
    const auto subscription = [](pp::EUpdateSubscription kind, bool subscribe) {
        pp::GameclientMessageSubscribeToUpdates message;
        message.set_subscribe(subscribe);
        message.set_subscription(kind);
        return message;
    };
    pp::GameclientMessageTournamentInformation information;
    information.set_data(pp::TOURNAMENT_INFORMATION_DATA_EVERYTHING);
    pp::GameclientMessageTournamentTicketAction ticket;
    ticket.set_action(pp::TOURNAMENT_TICKET_ACTION_REDEEM_VOUCHER_RESTRICTED_STORE);
    ticket.set_region_name("Amberfold");
    ticket.set_vocation(pp::VOCATION_DRUID);
    ticket.set_starting_location_name("Gullhaven");
    // The empty strings and the zero vocation are set explicitly: a ticket action writes its
    // fields even when they are empty, while a leaderboard request leaves out what does not apply.
    pp::GameclientMessageTournamentTicketAction emptyTicket;
    emptyTicket.set_action(pp::TOURNAMENT_TICKET_ACTION_CONFIGURE);
    emptyTicket.set_region_name("");
    emptyTicket.set_vocation(pp::VOCATION_NONE);
    emptyTicket.set_starting_location_name("");
    pp::GameclientMessageClaimTournamentReward claim;
    // 300 is above the 8-bit range and would be sent as 44 if the id were narrowed.
    claim.set_reward_id(300);

    // The first page is asked for without a world, and a name search without a page. The search
    // takes the character before the world, the reverse of the leaderboardRequest helper, so keep
    // an eye on the order when adding cases.
    const std::vector<TTournamentRequestCase> cases {
        { "information", [](H& h) { h.requestTournamentInformation(); }, serialized(information) },
        { "first page", [](H& h) { h.requestTournamentLeaderboard(); },
            serialized(leaderboardRequest(pp::TOURNAMENT_LEADERBOARD_REQUEST_REGULAR, nullptr, nullptr, 1)) },
        { "page", [](H& h) { h.requestTournamentLeaderboardPage("Corvessa", 4); },
            serialized(leaderboardRequest(pp::TOURNAMENT_LEADERBOARD_REQUEST_REGULAR, "Corvessa", nullptr, 4)) },
        { "name search", [](H& h) { h.requestTournamentLeaderboardNameSearch("Ilma Brackwater", "Corvessa"); },
            serialized(leaderboardRequest(
                pp::TOURNAMENT_LEADERBOARD_REQUEST_NAMESEARCH, "Corvessa", "Ilma Brackwater", std::nullopt)) },
        { "ticket action",
            [](H& h) {
                // The 4 is the client's number for druid, so the request has to translate it into
                // the protocol's value before sending.
                h.sendTicketAction(ETournamentTicketAction::RedeemVoucherRestrictedStore, "Amberfold", 4, "Gullhaven");
            },
            serialized(ticket) },
        { "ticket action sets every field",
            [](H& h) { h.sendTicketAction(ETournamentTicketAction::Configure, "", 0, ""); }, serialized(emptyTicket) },
        { "claim above 255", [](H& h) { h.claimTournamentReward(300); }, serialized(claim) },
        { "own rank on", [](H& h) { h.subscribeToOwnRankUpdates(true); },
            serialized(subscription(pp::TOURNAMENT_LEADERBOARD_WIDGET_OWNRANK, true)) },
        { "top ten off", [](H& h) { h.subscribeToTop10Updates(false); },
            serialized(subscription(pp::TOURNAMENT_LEADERBOARD_WIDGET_TOP10, false)) },
    };
    for (const TTournamentRequestCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // All cases share one handler and one list, so the list is emptied first. Comparing with a
        // one-element list then fails on a missing message, an extra one or a wrong field.
        sent.clear();
        testCase.request(handler);
        EXPECT_EQ(sent, std::vector<std::string> { testCase.expected });
    }
}

TEST_F(TournamentProtocolHandler, AnUnknownTicketActionThrowsAndSendsNothing)
{
    QSignalSpy sent(&handler, &TTournamentProtocolMessageHandler::sendTournamentTicketAction);
    // The cast produces a value with no counterpart in the protocol. The conversion must fail
    // before anything is emitted, and the number in the error text names the offending value.
    EXPECT_EQ(errorOf([this] { handler.sendTicketAction(static_cast<ETournamentTicketAction>(4), "", 1, ""); }),
        "ETournamentTicketAction 4 couldn't be converted");
    EXPECT_EQ(sent.count(), 0);
}

} // namespace
} // namespace quarn::tournament
