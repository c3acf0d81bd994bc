/*
 * Translates between protobuf messages and the session's tournament storages. Each request method
 * fills one message and emits it as a signal, leaving the sending to whoever is connected. The
 * slots work the other way: they convert server values into client records, enums mostly through
 * conversion tables, and pass each finished record to a storage setter. The shared storages are
 * the sole state held here, so a reply isn't matched with the request that caused it. Purchase
 * data also publishes a game action, and tournament dialog texts are passed on by signal without
 * being stored.
 */
#include "tournament/TTournamentProtocolMessageHandler.h"

#include "chat/EChatmessageMode.h"
#include "input/TGameActionTournamentTicketPurchaseStateChanged.h"
#include "protocol/ProtocolEnumConversion.h"
#include "shared/TextFormatters.h"
#include "tournament/TTournamentInformationStorage.h"
#include "tournament/TTournamentLeaderboardStorage.h"
#include "tournament/TTournamentLeaderboardWidgetStorage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace quarn::tournament {

namespace pp = protobuf::protocol;
using protocol::EProtocolEnumMap;

namespace {

// Cycles whose characters share experience as in the regular game.
const char* const tournamentSharedExperienceCycles[] = { "TRIUMPH", "VANGUARD", "GLORY" };

// The converted number is cast unchecked, so TEnum must use the numbers that the table named by
// map produces. The compiler can't notice a map paired with the wrong enum.
template <class TEnum> TEnum tournamentClientEnum(EProtocolEnumMap map, int32_t protocolValue)
{
    return static_cast<TEnum>(protocol::convertProtocolValue(map, protocolValue));
}

// The playtime limits have no shared conversion table: the protocol's numbers are the client's.
ETournamentPlaytimeType tournamentPlaytimeType(int32_t protocolValue)
{
    // Accepts 0 up to the value before _ETournamentPlaytimeType_AfterLast. The exception leaves
    // handleServerConfiguration before it stores anything, so the previous configuration stays in
    // place.
    if (protocolValue < 0
        || protocolValue >= static_cast<int32_t>(ETournamentPlaytimeType::_ETournamentPlaytimeType_AfterLast))
        throw std::runtime_error("unhandled enum value");
    return static_cast<ETournamentPlaytimeType>(protocolValue);
}

// The leaderboard's reading of the reward document: every key is optional and read as 0 when absent or not a
// whole number, and the tiers keep the document's order.
std::vector<TTournamentReward> tournamentLeaderboardRewardTiers(const std::string& document)
{
    // Text that doesn't parse as JSON, or whose top level isn't an object, gives an empty object
    // here. The result is then an empty list of tiers, not an error.
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(document)).object();
    std::vector<TTournamentReward> tiers;
    // A missing or non-array reward_set is read as an empty array. An element that isn't an object
    // still yields a tier, with the values read here all 0.
    for (const QJsonValue& value : root.value(QStringLiteral("reward_set")).toArray()) {
        const QJsonObject element = value.toObject();
        const auto read = [&element](const char* key) { return element.value(QLatin1String(key)).toInt(0); };
        TTournamentReward tier;
        tier.rankingRangeBegin = read("level_range_start");
        tier.rankingRangeEnd = read("level_range_end");
        tier.quarnCoins = read("quarn_coins");
        tier.tournamentCoins = read("tournament_coins");
        tier.vouchers = read("voucher");
        // The three ids keep the low 16 bits of the number read, so 65537 would be stored as 1.
        tier.trophyId = static_cast<uint16_t>(read("trophy"));
        tier.rewardItemId = static_cast<uint16_t>(read("rewarditem"));
        tier.deedId = static_cast<uint16_t>(read("deed"));
        tiers.push_back(tier);
    }
    return tiers;
}

// Joins the server's rows with the reward document, which is parsed once before the loop. No row
// is dropped or reordered, so a position in the message's rows is the same position in the result.
std::vector<TTournamentLeaderboardEntry> tournamentLeaderboardRows(
    const google::protobuf::RepeatedPtrField<pp::TournamentLeaderBoardEntry>& rows, const std::string& rewards)
{
    const std::vector<TTournamentReward> tiers = tournamentLeaderboardRewardTiers(rewards);
    std::vector<TTournamentLeaderboardEntry> entries;
    entries.reserve(static_cast<size_t>(rows.size()));
    for (const pp::TournamentLeaderBoardEntry& row : rows) {
        TTournamentLeaderboardEntry entry;
        entry.rank = row.rank();
        entry.previousRank = row.previous_rank();
        entry.characterName = QString::fromStdString(row.name());
        entry.vocation
            = ::shared::getVocationDisplayName(row.promoted(), protocol::convertProtocolVocation(row.vocation()));
        entry.score = row.score();
        // The movement comes from the server through its table; it isn't worked out from rank and
        // previousRank, so the three values are independent here.
        entry.movement
            = tournamentClientEnum<ETournamentMovement>(EProtocolEnumMap::TournamentRankMovement, row.rank_movement());
        entry.showMovementInIntenseColors = row.show_movement_in_intense_colors();
        entry.isOnline = row.is_online();
        // Signed 64 bits hold every uint32_t rank unchanged. Compared directly with a signed
        // 32-bit bound, the rank would force unsigned arithmetic, in which a bound of -1 counts as
        // 4294967295.
        const int64_t rank = entry.rank;
        for (const TTournamentReward& tier : tiers) {
            // Both ends belong to the range, and the break makes the first matching tier win. With
            // tiers 1-1, 2-5 and 5-10, rank 5 takes the rewards of 2-5, while rank 11 matches none
            // and keeps the zeros the entry began with.
            if (tier.rankingRangeBegin <= rank && rank <= tier.rankingRangeEnd) {
                entry.quarnCoins = tier.quarnCoins;
                entry.tournamentCoins = tier.tournamentCoins;
                entry.vouchers = tier.vouchers;
                entry.trophyId = tier.trophyId;
                entry.rewardItemId = tier.rewardItemId;
                entry.deedId = tier.deedId;
                break;
            }
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Serves the regular and the restricted character alike. Strings and lists are copied out, so the
// record stays valid after the message is gone.
TTournamentInfoCharacterData tournamentCharacterData(const pp::TournamentCharacterData& character)
{
    TTournamentInfoCharacterData data;
    data.characterId = character.character_id();
    data.name = QString::fromStdString(character.name());
    data.completedTournaments = character.completed_tournaments();
    data.highestRank = character.highest_rank();
    data.highestRankDate = character.highest_rank_timestamp();
    data.highestRankDetail = QString::fromStdString(character.highest_rank_text());
    data.tournamentCoins = character.total_tournament_coins();
    data.quarnCoins = character.total_quarn_coins();
    data.vouchers = character.total_vouchers();
    // Protobuf returns a default message for an absent outfit or colors field, so these reads need
    // no presence check and then yield the field defaults.
    const pp::Outfit& outfit = character.outfit();
    data.outfitTypeId = static_cast<uint16_t>(outfit.outfit_id());
    data.headColor = static_cast<uint8_t>(outfit.colors().head());
    data.torsoColor = static_cast<uint8_t>(outfit.colors().torso());
    data.legsColor = static_cast<uint8_t>(outfit.colors().legs());
    data.detailColor = static_cast<uint8_t>(outfit.colors().detail());
    // Each addon is one bit: a value of 1 means the first, 2 the second and 3 both. Higher bits
    // are ignored.
    data.firstAddon = (outfit.addons() & 1u) != 0;
    data.secondAddon = (outfit.addons() & 2u) != 0;
    data.totalPlaytimeSeconds = character.total_playtime_seconds();
    data.totalDeaths = character.total_deaths();
    // Both lists are filled by position, and the positions differ: an unclaimed item starts with
    // its own id followed by the type, a claimed one with the type followed by the amount.
    // Reordering the record's fields would mix these up.
    for (const pp::TournamentUnclaimedItem& item : character.unclaimed_items())
        data.unclaimedItems.push_back({ item.item_id(), static_cast<uint16_t>(item.type_id()) });
    for (const pp::TournamentClaimedItem& item : character.claimed_items())
        data.claimedItems.push_back({ static_cast<uint16_t>(item.type_id()), item.amount() });
    return data;
}

// The set drops duplicates and sorts by QString comparison, so the order in which the server
// listed the names is lost.
template <class TStrings> std::set<QString> tournamentStringSet(const TStrings& strings)
{
    std::set<QString> set;
    for (const std::string& text : strings)
        set.insert(QString::fromStdString(text));
    return set;
}

} // namespace

// Ownership of the storages is shared with their other users. The slots dereference all three
// without a null check, so each must be set.
TTournamentProtocolMessageHandler::TTournamentProtocolMessageHandler(
    std::shared_ptr<TTournamentInformationStorage> informationStorage,
    std::shared_ptr<TTournamentLeaderboardStorage> leaderboardStorage,
    std::shared_ptr<TTournamentLeaderboardWidgetStorage> widgetStorage)
    : m_informationStorage(std::move(informationStorage))
    , m_leaderboardStorage(std::move(leaderboardStorage))
    , m_widgetStorage(std::move(widgetStorage))
{
}

TTournamentProtocolMessageHandler::~TTournamentProtocolMessageHandler() = default;

// Asks for all parts at once. handleTournamentInformationMessage still accepts a reply carrying
// just some of them.
void TTournamentProtocolMessageHandler::requestTournamentInformation()
{
    pp::GameclientMessageTournamentInformation message;
    message.set_data(pp::TOURNAMENT_INFORMATION_DATA_EVERYTHING);
    emit sendTournamentInformation(message);
}

void TTournamentProtocolMessageHandler::requestTournamentLeaderboard()
{
    pp::GameclientMessageTournamentLeaderboard message;
    message.set_request(pp::TOURNAMENT_LEADERBOARD_REQUEST_REGULAR);
    message.set_page(1);
    message.set_entries_per_page(entriesPerPage);
    emit sendTournamentLeaderboard(message);
}

// The page is converted to unsigned without a check, so callers must not pass a negative one: -1
// would go out as 4294967295. Counting starts at 1, as in requestTournamentLeaderboard.
void TTournamentProtocolMessageHandler::requestTournamentLeaderboardPage(const QString& world, int page)
{
    pp::GameclientMessageTournamentLeaderboard message;
    message.set_request(pp::TOURNAMENT_LEADERBOARD_REQUEST_REGULAR);
    message.set_world_name(world.toStdString());
    message.set_page(static_cast<uint32_t>(page));
    message.set_entries_per_page(entriesPerPage);
    emit sendTournamentLeaderboard(message);
}

// No page is set, since the caller can't know where the name stands. The page to show comes from
// current_page in the reply.
void TTournamentProtocolMessageHandler::requestTournamentLeaderboardNameSearch(
    const QString& characterName, const QString& world)
{
    pp::GameclientMessageTournamentLeaderboard message;
    message.set_request(pp::TOURNAMENT_LEADERBOARD_REQUEST_NAMESEARCH);
    message.set_world_name(world.toStdString());
    message.set_character_name(characterName.toStdString());
    message.set_entries_per_page(entriesPerPage);
    emit sendTournamentLeaderboard(message);
}

void TTournamentProtocolMessageHandler::sendTicketAction(
    ETournamentTicketAction action, const QString& region, uint8_t vocation, const QString& startingLocation)
{
    // The client's action number is sent as it is, without a conversion table, so both enums must
    // keep the same numbers. The check comes before the message is built, and nothing is emitted
    // for a refused action.
    const auto value = static_cast<int32_t>(action);
    if (!pp::EProtocolTournamentTicketAction_IsValid(value))
        throw std::runtime_error(
            QStringLiteral("ETournamentTicketAction %1 couldn't be converted").arg(value).toStdString());
    pp::GameclientMessageTournamentTicketAction message;
    message.set_action(static_cast<pp::EProtocolTournamentTicketAction>(value));
    message.set_region_name(region.toStdString());
    // The vocation, unlike the action, has different client and protocol forms and is converted
    // back here; handleTicketConfiguration does the reverse.
    message.set_vocation(static_cast<pp::EVocation>(protocol::convertClientVocation(vocation)));
    message.set_starting_location_name(startingLocation.toStdString());
    emit sendTournamentTicketAction(message);
}

void TTournamentProtocolMessageHandler::claimTournamentReward(uint32_t itemId)
{
    pp::GameclientMessageClaimTournamentReward message;
    message.set_reward_id(itemId);
    emit sendClaimTournamentReward(message);
}

// Own rank and top ten are separate subscriptions, and starting one doesn't end the other here.
// Both deliver into the same widget storage, which doesn't record the range, so a caller switching
// between them has to send the unsubscribe itself.
void TTournamentProtocolMessageHandler::subscribeToOwnRankUpdates(bool subscribe)
{
    pp::GameclientMessageSubscribeToUpdates message;
    message.set_subscribe(subscribe);
    message.set_subscription(pp::TOURNAMENT_LEADERBOARD_WIDGET_OWNRANK);
    emit sendSubscribeToUpdates(message);
}

void TTournamentProtocolMessageHandler::subscribeToTop10Updates(bool subscribe)
{
    pp::GameclientMessageSubscribeToUpdates message;
    message.set_subscribe(subscribe);
    message.set_subscription(pp::TOURNAMENT_LEADERBOARD_WIDGET_TOP10);
    emit sendSubscribeToUpdates(message);
}

// Records the error first, then sorts the page by kind into the dialog's or the widget's storage.
// A kind other than these two changes nothing beyond the error.
void TTournamentProtocolMessageHandler::handleTournamentLeaderboardMessage(
    const pp::GameserverMessageTournamentLeaderboard& message)
{
    // An error the protocol does not declare is kept as it came: the page is refused all the same, and the dialog
    // names only the errors it knows.
    const int32_t error = pp::ETournamentLeaderboardError_IsValid(message.error_code())
        ? protocol::convertProtocolValue(EProtocolEnumMap::TournamentLeaderboardError, message.error_code())
        : message.error_code();
    // Also for pages meant for the widget: the error is the dialog's to show.
    m_leaderboardStorage->setLastError(error);
    // The error signal has already gone out. Worlds, selection and rows of the last accepted page
    // remain stored.
    if (error != TournamentLeaderboardNoError)
        return;
    if (message.leaderboard_kind() == pp::LEADERBOARD_DIALOG) {
        std::vector<TTournamentLeaderboardWorldInfo> worlds;
        for (const pp::TournamentLeaderboardWorldInfo& world : message.worlds())
            worlds.push_back(
                { QString::fromStdString(world.world_name()), QString::fromStdString(world.world_detail()) });
        // Noted before the move in the next statement, after which the contents of worlds can't be
        // relied on.
        const bool anyWorld = !worlds.empty();
        m_leaderboardStorage->setWorlds(std::move(worlds));
        // Without any world in the message, the selected world, refresh interval and page numbers
        // keep their former values, although the world list is emptied and the rows below are
        // still replaced.
        if (anyWorld)
            m_leaderboardStorage->setPageSelection(QString::fromStdString(message.selected_world()),
                static_cast<int32_t>(message.seconds_until_refresh()), static_cast<int32_t>(message.current_page()),
                static_cast<int32_t>(message.total_pages()));
        // Must stay the last of the three setters: it emits tournamentLeaderboardUpdated, and
        // listeners read worlds and selection along with the rows.
        m_leaderboardStorage->setEntries(
            tournamentLeaderboardRows(message.entries(), message.rewards()), message.selected_index());
    } else if (message.leaderboard_kind() == pp::LEADERBOARD_WIDGET) {
        // The widget's rows are built without a reward document, so no tier matches and their
        // reward fields stay 0.
        m_widgetStorage->setEntries(tournamentLeaderboardRows(message.entries(), std::string()));
    }
}

// Each part is optional, and an absent one leaves its stored record alone. The parts are stored
// one after another, not as a unit: if the server configuration throws over an unknown playtime
// type, purchase and phase data are already replaced, while ticket configuration and characters
// are not reached.
void TTournamentProtocolMessageHandler::handleTournamentInformationMessage(
    const pp::GameserverMessageTournamentInformation& message)
{
    if (message.has_purchase_data())
        handlePurchaseData(message.purchase_data());
    if (message.has_phase_data())
        handlePhaseData(message.phase_data());
    if (message.has_server_configuration())
        handleServerConfiguration(message.server_configuration());
    if (message.has_ticket_configuration())
        handleTicketConfiguration(message.ticket_configuration());
    if (message.has_characters())
        handleCharacters(message.characters());
}

void TTournamentProtocolMessageHandler::handleMessageMessage(const pp::GameserverMessageMessage& message)
{
    // Messages of any other mode are ignored here.
    if (protocol::convertProtocolChatMessageMode(message.mode()) == chat::CHATMESSAGE_MODE_TOURNAMENT_DIALOG)
        emit requestShowTournamentMessage(QString::fromStdString(message.text()));
}

void TTournamentProtocolMessageHandler::handleResourceBalanceMessage(
    const pp::GameserverMessageResourceBalance& message)
{
    // Balances of other resources are ignored, so they can't overwrite the voucher count.
    if (message.resource_type() != pp::RESOURCE_TOURNAMENT_TICKET_VOUCHERS)
        return;
    // Takes the low 32 bits of the amount and reads them as signed: 5 stays 5, and 4294967295
    // becomes -1.
    m_informationStorage->setTicketVoucherBalance(static_cast<int32_t>(static_cast<uint32_t>(message.amount())));
}

void TTournamentProtocolMessageHandler::handlePurchaseData(const pp::TournamentInfoPurchaseData& purchase)
{
    TTournamentInfoPurchaseData data;
    data.ticketPurchaseState = tournamentClientEnum<ETournamentTicketPurchaseState>(
        EProtocolEnumMap::TournamentTicketPurchaseState, purchase.ticket_purchase_state());
    data.regularTicketGoldPrice = purchase.regular_ticket_gold_price();
    // Presence is kept beside the price because an absent protobuf field reads as its default,
    // which can't be told from a price sent with that value.
    data.restrictedTicketCoinPriceAvailable = purchase.has_restricted_ticket_coin_price();
    data.restrictedTicketCoinPrice = purchase.restricted_ticket_coin_price();
    // An action the protocol does not declare offers none: no button claims a ticket the server did not offer.
    data.possibleTicketAction = pp::ETournamentPossibleTicketAction_IsValid(purchase.possible_ticket_action())
        ? tournamentClientEnum<ETournamentPossibleTicketAction>(
            EProtocolEnumMap::TournamentPossibleTicketAction, purchase.possible_ticket_action())
        : ETournamentPossibleTicketAction::TournamentPossibleTicketActionNoAction;
    // The registration details are read only when some ticket action is offered; otherwise they
    // keep the initial values of the record.
    if (data.possibleTicketAction != ETournamentPossibleTicketAction::TournamentPossibleTicketActionNoAction) {
        const pp::TournamentInfoPurchaseDataRegistrationPhase& registration = purchase.registration_phase();
        data.hasRegularTournamentCharacter = registration.has_regular_tournament_character();
        data.hasRestrictedTournamentCharacter = registration.has_restricted_tournament_character();
        data.minimumLevelForTicket = static_cast<uint16_t>(registration.minimum_level_for_ticket());
    }
    // Stored before the action is published, so that a directly connected receiver finds the new
    // data in the storage. The action goes out for every purchase part received, even if the state
    // is the same as before.
    m_informationStorage->setPurchaseData(data);
    emit publishGameAction(std::make_shared<input::TGameActionTournamentTicketPurchaseStateChanged>(
        static_cast<int32_t>(data.ticketPurchaseState)));
}

// Builds a complete new record for each message. Dates and durations are taken over as sent; the
// phase alone passes through a conversion table.
void TTournamentProtocolMessageHandler::handlePhaseData(const pp::TournamentInfoPhaseData& phase)
{
    TTournamentInfoPhaseData data;
    data.registrationBeginDate = phase.registration_begin_date();
    data.cycleBeginDate = phase.cycle_begin_date();
    data.cycleEndDate = phase.cycle_end_date();
    data.currentTournamentPhase
        = tournamentClientEnum<ETournamentPhase>(EProtocolEnumMap::TournamentPhase, phase.current_phase());
    data.completePhaseSeconds = phase.complete_phase_seconds();
    data.remainingPhaseSeconds = phase.remaining_phase_seconds();
    m_informationStorage->setPhaseData(data);
}

void TTournamentProtocolMessageHandler::handleServerConfiguration(
    const pp::TournamentInfoServerConfigurationData& configuration)
{
    TTournamentInfoConfigurationData data;
    data.pvpType = static_cast<EWorldType>(protocol::convertProtocolWorldType(configuration.pvp_type()));
    // This call can throw, which is why the record is filled locally and handed to the storage at
    // the very end: a refused configuration is never stored in part.
    data.playtimeType = tournamentPlaytimeType(configuration.playtime_limit());
    data.dailyPlaytimeSeconds = configuration.daily_playtime_seconds();
    data.entirePlaytimeSeconds = configuration.entire_playtime_seconds();
    data.playtimeReductionOnActiveBattleSign = configuration.playtime_reduction_on_active_battlesign();
    // The multipliers are narrowed to 16 bits, and the two house values below to 8, by keeping the
    // low bits. No range is checked.
    data.deathPenaltyModifier = static_cast<uint16_t>(configuration.death_penalty_modifier());
    data.experienceMultiplier = static_cast<uint16_t>(configuration.experience_multiplier());
    data.skillMultiplier = static_cast<uint16_t>(configuration.skill_multiplier());
    data.spawnRateMultiplier = static_cast<uint16_t>(configuration.spawn_rate_multiplier());
    data.lootProbability = static_cast<uint16_t>(configuration.loot_probability());
    data.rentPercentage = static_cast<uint8_t>(configuration.rent_percentage());
    data.houseAuctionDuration = static_cast<uint8_t>(configuration.house_auction_durations());
    // Scoring and reward rules are kept as text and not parsed here. The leaderboard rows don't
    // use this copy; they read the rewards sent with their own message.
    data.scoringJson = QString::fromStdString(configuration.score_rules());
    data.rewardJson = QString::fromStdString(configuration.rewards());
    data.cycleName = QString::fromStdString(configuration.cycle_name());
    // Makes the match ignore case but still compare the whole name: "Glory" matches GLORY, "Glory
    // 2" does not. The loop joins the results with "or", so a match isn't undone by the names
    // after it.
    const QString upperCycleName = data.cycleName.toUpper();
    for (const char* name : tournamentSharedExperienceCycles)
        data.sharedExperienceActive = data.sharedExperienceActive || upperCycleName == QLatin1String(name);
    m_informationStorage->setConfigurationData(data);
}

void TTournamentProtocolMessageHandler::handleTicketConfiguration(
    const pp::TournamentInfoTicketConfigurationData& configuration)
{
    TTournamentInfoTicketConfigurationData data;
    data.regularRegions = tournamentStringSet(configuration.regular_regions());
    data.restrictedRegions = tournamentStringSet(configuration.restricted_regions());
    data.startingLocations = tournamentStringSet(configuration.starting_locations());
    for (const int vocation : configuration.vocations())
        data.vocations.insert(protocol::convertProtocolVocation(vocation));
    // Without a current configuration the three current fields keep their initial values. The
    // record is new for each message, so an earlier choice isn't carried over into it.
    if (configuration.has_current_configuration()) {
        const pp::TournamentInfoCurrentTicketConfiguration& current = configuration.current_configuration();
        data.currentRegion = QString::fromStdString(current.region());
        data.currentVocation = protocol::convertProtocolVocation(current.vocation());
        data.currentStartingLocation = QString::fromStdString(current.starting_location());
    }
    m_informationStorage->setTicketConfigurationData(data);
}

// The two characters are independent. One missing from the message is not cleared, so its last
// stored data remains.
void TTournamentProtocolMessageHandler::handleCharacters(const pp::TournamentInformationCharacters& characters)
{
    if (characters.has_regular_character())
        m_informationStorage->setRegularCharacterData(tournamentCharacterData(characters.regular_character()));
    if (characters.has_restricted_character())
        m_informationStorage->setRestrictedCharacterData(tournamentCharacterData(characters.restricted_character()));
}

} // namespace quarn::tournament
