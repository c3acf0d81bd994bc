/*
 * Plays the server's side of a tournament: the ticket and its configuration, the vouchers, the
 * rewards and the ranking. handle() reads a request and hands it to a method that builds the
 * answer, often several messages joined together. Ticket actions and reward claims change the
 * stored state first and then send it back, so the client shows the result. The voucher balance
 * lives in the caller's map and is shared through a reference. The ranking is not stored: each row
 * is worked out from its index, so a page, a widget and a name search agree on it.
 */
#include "TTestWorldTournament.h"

#include "support/peers/PeerServerMessages.h"

#include <algorithm>
#include <array>

namespace quarn::testworld {

namespace peers = testsupport::peers;

namespace {

constexpr uint8_t ServerTournamentInformation = 0xC4;
constexpr uint8_t ServerTournamentLeaderboard = 0xC5;
constexpr uint8_t TournamentVoucherResource = 40;
constexpr uint8_t TournamentDialogMessageMode = 45;
// The player's place in the ranking, counted from 0.
constexpr int TournamentOwnRow = 6;

// The byte after opcode 0xC4, which tells the receiver which of five layouts follows.
enum ETournamentInformationKind : uint8_t {
    TournamentPurchase = 0,
    TournamentPhase = 1,
    TournamentRules = 2,
    TournamentTicketChoices = 3,
    TournamentCharacters = 4,
};
// ticketAction() refuses whatever is greater than TicketConfigure, so that one must stay the
// highest value.
enum ETournamentTicketAction : uint8_t {
    TicketBuyRegular = 0,
    TicketRedeemVoucherRegular = 1,
    TicketRedeemVoucherRestricted = 2,
    TicketConfigure = 3,
};
enum ETournamentTicketPurchaseState : uint8_t { RegularTicketBought = 2, RestrictedTicketBought = 3 };
constexpr uint8_t TicketMayBeConfigured = 2;
enum ETournamentLeaderboardRequest : uint8_t { TournamentPage = 0, TournamentNameSearch = 1, TournamentOwnPlace = 2 };
constexpr uint8_t TournamentNoSearchResult = 2;
enum ETournamentWidgetSubscription : uint8_t { TournamentWidgetOwnRank = 1, TournamentWidgetTop10 = 2 };
enum ETournamentLeaderboardTarget : uint8_t { TournamentDialogTarget = 0, TournamentWidgetTarget = 1 };

// The cycle runs from a day ago for another six days.
constexpr uint32_t TournamentRegistrationBegin = 1893456000;
// Both times are derived from the start of registration, in seconds: 1893456000 + 604800 =
// 1894060800 for the begin and 1894665600 for the end.
constexpr uint32_t TournamentCycleBegin = TournamentRegistrationBegin + 7 * 86400;
constexpr uint32_t TournamentCycleEnd = TournamentCycleBegin + 7 * 86400;

const char* const tournamentRewards = R"({"reward_set": [
    {"level_range_start": 1, "level_range_end": 1, "quarn_coins": 500, "tournament_coins": 2000, "voucher": 1,
     "trophy": 31, "rewarditem": 300},
    {"level_range_start": 2, "level_range_end": 5, "quarn_coins": 250, "tournament_coins": 1000, "voucher": 1},
    {"level_range_start": 6, "level_range_end": 20, "quarn_coins": 0, "tournament_coins": 250, "voucher": 0}],
    "voucherwinprobability": 5})";

const char* const tournamentScoring = R"({"kills": {"title": "Defeated creatures", "score": 10},
    "quests": {"title": "Finished quests", "score": 150, "score_prefix": "up to",
     "list": [{"title": "Short quests", "score": 50}, {"title": "Long quests", "score": 150}]}})";

// The two lengths, 5 and 4, have no common factor, so a pair of names comes back only after 20
// rows; with lengths of 4 and 4 it would be after 4.
const std::array<const char*, 5> tournamentFirstNames { "Alder", "Brisa", "Cobb", "Dwyn", "Elsabet" };
const std::array<const char*, 4> tournamentLastNames { "Fenmarch", "Gullwright", "Hollin", "Ivesdale" };

} // namespace

// The world and the balances are kept by reference and must outlive this object. The voucher entry
// is set here just for a tournament world; the map of a regular world is left alone.
TTestWorldTournament::TTestWorldTournament(
    const TTestWorldDescription& world, std::map<uint8_t, int64_t>& balances, std::function<void(const QString&)> log)
    : m_world(world)
    , m_balances(balances)
    , m_log(std::move(log))
{
    if (m_world.tournament.type != 0)
        m_balances[TournamentVoucherResource] = m_world.tournament.vouchers;
}

// Returns true for each opcode it knows, even when the request is cut short or needs no message.
// The answer is not cleared here, so on those paths it keeps what the caller passed in. Without a
// player the name is empty and the vocation 0.
bool TTestWorldTournament::handle(
    uint8_t opcode, peers::TPeerFieldReader& reader, const TCharacterDescription* player, QByteArray& answer)
{
    // The player plays in the ranking only as a tournament character, which a regular world's account has none of.
    const QString character = player && m_world.tournament.type != 0 ? player->name : QString();
    const uint8_t vocation = player ? player->vocationWithPromotion() : 0;
    switch (opcode) {
    case ClientTournamentInformation:
        m_log("tournament information request");
        answer = information(character);
        return true;
    case ClientSubscribeToUpdates: {
        const bool subscribe = reader.unsignedValue(1) != 0;
        const uint32_t kind = reader.unsignedValue(1);
        if (!reader.ok())
            return true;
        // The own-rank widget gets five rows with the player's in the middle: it starts at index 6
        // - 2 = 4 and ends at index 8, which are ranks 5 to 9. Turning a subscription off, or an
        // unknown kind, is just logged.
        m_log(QString("tournament subscription %1: %2").arg(kind).arg(subscribe ? "on" : "off"));
        // A new subscription is answered with the widget's rows at once; the ranking never changes here.
        if (subscribe && kind == TournamentWidgetOwnRank)
            answer = widgetRows(character, vocation, TournamentOwnRow - 2, 5);
        else if (subscribe && kind == TournamentWidgetTop10)
            answer = widgetRows(character, vocation, 0, 10);
        return true;
    }
    case ClientTournamentLeaderboard: {
        // The request kind decides the layout: a page has the world and then the page number, a
        // name search has the name before the world, and the own place has neither. The row count
        // closes all of them.
        const uint32_t request = reader.unsignedValue(1);
        QString world;
        QString name;
        uint32_t page = 1;
        if (request == TournamentPage) {
            world = reader.string();
            page = reader.unsignedValue(2);
        } else if (request == TournamentNameSearch) {
            name = reader.string();
            world = reader.string();
        }
        const uint32_t rows = reader.unsignedValue(1);
        if (!reader.ok())
            return true;
        // World, page and row count go into the log but do not shape the answer, which is the one
        // full page.
        m_log(QString("tournament leaderboard request %1: world \"%2\", name \"%3\", page %4, %5 rows")
                  .arg(request)
                  .arg(world, name)
                  .arg(page)
                  .arg(rows));
        // -1 means that no row is marked. A player without a tournament character asking for the
        // own place gets the page with this value.
        int selected = -1;
        if (request == TournamentOwnPlace)
            selected = character.isEmpty() ? -1 : TournamentOwnRow;
        // Compares whole names without regard to case and stops at the first match: "cobb hollin"
        // gives index 2. A miss is answered with an error code in place of the page.
        if (request == TournamentNameSearch) {
            for (int index = 0; index < LeaderboardRows && selected < 0; ++index)
                if (rowName(index, character).compare(name, Qt::CaseInsensitive) == 0)
                    selected = index;
            if (selected < 0) {
                answer = leaderboardError(TournamentNoSearchResult);
                return true;
            }
        }
        answer = leaderboardPage(character, vocation, selected);
        return true;
    }
    case ClientTournamentTicketAction: {
        const uint32_t action = reader.unsignedValue(1);
        const QString region = reader.string();
        // The vocation chosen for the ticket, which hides the player's own vocation from the top
        // of the method.
        const auto vocation = static_cast<uint8_t>(reader.unsignedValue(1));
        const QString startingLocation = reader.string();
        if (!reader.ok())
            return true;
        m_log(QString("tournament ticket action %1: region \"%2\", vocation %3, starting location \"%4\"")
                  .arg(action)
                  .arg(region)
                  .arg(vocation)
                  .arg(startingLocation));
        answer = ticketAction(action, region, vocation, startingLocation);
        return true;
    }
    case ClientClaimTournamentReward: {
        const auto itemId = static_cast<uint8_t>(reader.unsignedValue(1));
        if (reader.ok())
            answer = claimReward(itemId, character);
        return true;
    }
    default:
        return false;
    }
}

// Each list is a count byte followed by its entries, so a count and the entries after it must be
// changed together. The last part sends back the choice that ticketAction() stored.
QByteArray TTestWorldTournament::ticketConfiguration() const
{
    peers::TPeerMessageBytes choices(ServerTournamentInformation);
    choices.u8(TournamentTicketChoices);
    // Regular regions, restricted-store regions, vocations (knight to druid), starting locations.
    choices.u8(2).string("Mirefold Marches").string("Cindervale");
    choices.u8(1).string("Glimmerstrand");
    choices.u8(4).u8(1).u8(2).u8(3).u8(4);
    choices.u8(2).string("Hollowmere").string("Brackwater Ford");
    choices.boolean(true).string(m_region).u8(m_vocation).string(m_startingLocation);
    return choices;
}

QByteArray TTestWorldTournament::tournamentCharacters(const QString& character) const
{
    peers::TPeerMessageBytes characters(ServerTournamentInformation);
    characters.u8(TournamentCharacters);
    // An account plays its tournament characters on a tournament world: a regular world's account has none.
    if (m_world.tournament.type == 0)
        return characters.boolean(false).boolean(false);
    // The player as the account's regular tournament character, ranked once; no restricted-store character.
    characters.boolean(true);
    characters.u32(0x10000101).string(character).u16(3);
    characters.u32(42).u32(TournamentRegistrationBegin - 30 * 86400).string("of 1,204");
    characters.u32(1500).u32(250).u16(1);
    // The id sent with an unclaimed reward is the one a claim request names. A claimed reward has
    // no id any more, just its item type and amount.
    characters.u8(static_cast<uint32_t>(m_unclaimed.size()));
    for (const auto& [id, type] : m_unclaimed)
        characters.u8(id).u16(type);
    characters.u8(static_cast<uint32_t>(m_claimed.size()));
    for (const auto& [type, amount] : m_claimed)
        characters.u16(type).u8(amount);
    // Look type, head, torso, legs and detail colours, both add-ons.
    characters.u16(128).u8(12).u8(34).u8(56).u8(78).u8(3);
    characters.u32(50 * 3600 + 20 * 60).u32(7);
    characters.boolean(false);
    return characters.bytes();
}

QByteArray TTestWorldTournament::purchase() const
{
    peers::TPeerMessageBytes ticket(ServerTournamentInformation);
    // A ticket for gold or for coins in the store, or one of the account's vouchers; the account has a regular
    // tournament character and needs level 8.
    ticket.u8(TournamentPurchase).u8(m_purchaseState).u32(100000).boolean(true).u32(750).u8(m_possibleTicketAction);
    // These three fields belong to the message only while some ticket action is possible; with 0
    // it ends at the action byte.
    if (m_possibleTicketAction != 0)
        ticket.boolean(true).boolean(false).u16(8);
    return ticket;
}

QByteArray TTestWorldTournament::voucherBalance() const
{
    // Looking the entry up with find() keeps a plain information request from adding one to the
    // shared balances; a missing entry is sent as 0.
    const auto vouchers = m_balances.find(TournamentVoucherResource);
    return peers::resourceBalance(TournamentVoucherResource, vouchers == m_balances.end() ? 0 : vouchers->second);
}

QByteArray TTestWorldTournament::ticketAction(
    uint32_t action, const QString& region, uint8_t vocation, const QString& startingLocation)
{
    // A reference into the shared map, so the decrement below changes the caller's balance
    // directly. A missing entry is created with 0, which then refuses a redemption.
    int64_t& vouchers = m_balances[TournamentVoucherResource];
    const bool redeem = action == TicketRedeemVoucherRegular || action == TicketRedeemVoucherRestricted;
    // A ticket is bought once and then only configured.
    const bool ticketBought = m_possibleTicketAction == TicketMayBeConfigured;
    // The middle test refuses two cases at once: configuring without a ticket (true != false) and
    // getting a second one (false != true). A refusal changes no ticket state and sends the
    // present state again.
    if (action > TicketConfigure || (action == TicketConfigure) != ticketBought || (redeem && vouchers <= 0)) {
        m_log("tournament ticket action refused");
        return purchase() + voucherBalance();
    }
    if (redeem)
        --vouchers;
    // Configuring skips this block, so the purchase state keeps telling whether the ticket is a
    // regular or a restricted one.
    if (action != TicketConfigure) {
        m_purchaseState = action == TicketRedeemVoucherRestricted ? RestrictedTicketBought : RegularTicketBought;
        m_possibleTicketAction = TicketMayBeConfigured;
    }
    m_region = region;
    m_vocation = vocation;
    m_startingLocation = startingLocation;
    return purchase() + ticketConfiguration() + voucherBalance();
}

QByteArray TTestWorldTournament::claimReward(uint8_t itemId, const QString& character)
{
    // A claimed reward has left this list, so claiming the same id twice ends in the refusal
    // below, which sends the unchanged characters.
    const auto item = std::find_if(
        m_unclaimed.begin(), m_unclaimed.end(), [itemId](const auto& unclaimed) { return unclaimed.first == itemId; });
    // Only a tournament character has rewards to claim.
    if (item == m_unclaimed.end() || m_world.tournament.type == 0) {
        m_log(QString("tournament reward %1 refused").arg(itemId));
        return tournamentCharacters(character);
    }
    m_log(QString("tournament reward %1 claimed").arg(itemId));
    const auto type = m_world.types.find(item->second);
    const QString name
        = type == m_world.types.end() || type->second.name.isEmpty() ? QString("reward item") : type->second.name;
    // The type is copied before the erase, which makes the iterator invalid. Both steps come
    // before the answer is built, so it already lists the reward as claimed.
    m_claimed.emplace_back(item->second, 1);
    m_unclaimed.erase(item);
    return tournamentCharacters(character)
        + peers::textMessage(TournamentDialogMessageMode, QString("Your %1 has been sent to your inbox.").arg(name));
}

QByteArray TTestWorldTournament::information(const QString& character) const
{
    // The 7 * 86400 seconds equal the span from the cycle's begin to its end, so a change to those
    // constants has to be made here too.
    peers::TPeerMessageBytes phase(ServerTournamentInformation);
    phase.u8(TournamentPhase)
        .u32(TournamentRegistrationBegin)
        .u32(TournamentCycleBegin)
        .u32(TournamentCycleEnd)
        .u8(1)
        .u32(7 * 86400)
        .u32(6 * 86400);
    peers::TPeerMessageBytes rules(ServerTournamentInformation);
    // Optional PvP, both playtime limits, then the multipliers in hundredths.
    rules.u8(TournamentRules).u8(1).boolean(true).u8(2).u32(3 * 3600).u32(40 * 3600);
    // Sent in this order: 50 stands for a factor of 0.5 and 300 for 3.
    for (const uint32_t hundredths : { 50u, 300u, 200u, 150u, 120u })
        rules.u16(hundredths);
    rules.u8(10).u8(1).string(tournamentScoring).string(tournamentRewards).string("Vanguard");
    // Six messages in one answer; the first five share an opcode and are told apart by their kind
    // byte.
    return purchase() + phase.bytes() + rules.bytes() + ticketConfiguration() + tournamentCharacters(character)
        + voucherBalance();
}

QByteArray TTestWorldTournament::leaderboardPage(const QString& character, uint8_t vocation, int selectedIndex) const
{
    peers::TPeerMessageBytes page(ServerTournamentLeaderboard);
    // The second byte is where leaderboardError() puts its code; 0 here means that the ranking
    // follows.
    page.u8(TournamentDialogTarget).u8(0).u8(1).string(m_world.worldName).string("Regular");
    // The world, a refresh every minute, the one page.
    page.string(m_world.worldName).u16(60).u16(1).u16(1);
    appendRows(page, character, vocation, 0, LeaderboardRows);
    // The marked row is sent as one signed byte holding an index, not a rank: 6 stays 6, and -1
    // goes out as 0xFF.
    page.u8(static_cast<uint32_t>(static_cast<uint8_t>(static_cast<int8_t>(selectedIndex)))).string(tournamentRewards);
    return page;
}

QByteArray TTestWorldTournament::widgetRows(const QString& character, uint8_t vocation, int firstIndex, int count)
{
    peers::TPeerMessageBytes rows(ServerTournamentLeaderboard);
    rows.u8(TournamentWidgetTarget).u8(0);
    appendRows(rows, character, vocation, firstIndex, count);
    // The widget marks no row and shows no rewards.
    return rows.u8(0xFF).string("");
}

void TTestWorldTournament::appendRows(testsupport::peers::TPeerMessageBytes& message, const QString& character,
    uint8_t vocation, int firstIndex, int count)
{
    // The count is a single byte, so at most 255 rows fit in a message.
    message.u8(static_cast<uint32_t>(count));
    for (int index = firstIndex; index < firstIndex + count; ++index) {
        // The test for 3 comes before the one for 5, so index 15 climbs and does not fall. It also
        // takes index 0, which keeps the first place from a previous rank of 0. Index 3 is rank 4
        // coming from 6, and index 5 is rank 6 coming from 5.
        const auto rank = static_cast<uint32_t>(index + 1);
        // Every third row climbed, every fifth fell; the vocation byte's tens mark the promoted, and the player's own
        // row has the player's vocation.
        const uint8_t movement = index % 3 == 0 ? 1 : (index % 5 == 0 ? 2 : 0);
        // For the other rows, index 1 gives 1 + 1 = 2 and index 4 gives 1 + 0 + 10 = 11.
        const uint32_t rowVocation
            = index == TournamentOwnRow && !character.isEmpty()
            ? vocation
            : static_cast<uint32_t>(1 + index % 4 + (index % 2 == 0 ? 10 : 0));
        // The 64-bit value falls by 11000 a rank, from 239000 at rank 1 to 8000 at rank 22. It is
        // unsigned, so rank 23 would wrap round to a huge number.
        message.u32(rank)
            .u32(movement == 1 ? rank + 2 : (movement == 2 ? rank - 1 : rank))
            .string(rowName(index, character))
            .u8(rowVocation)
            .u64(uint64_t { 250000 } - uint64_t { 11000 } * rank)
            .u8(movement)
            .u8(index < 3 ? 1 : 0)
            .u8(index % 4 != 3 ? 1 : 0);
    }
}

QByteArray TTestWorldTournament::leaderboardError(uint8_t error)
{
    return peers::TPeerMessageBytes(ServerTournamentLeaderboard).u8(0).u8(error);
}

// Both the rows sent and the name search take their names from here, so a found index points at
// the row the client sees.
QString TTestWorldTournament::rowName(int index, const QString& character)
{
    if (index == TournamentOwnRow && !character.isEmpty())
        return character;
    // Index 7 gives first name 7 % 5 = 2 and last name 7 % 4 = 3, "Cobb Ivesdale".
    return QString("%1 %2").arg(tournamentFirstNames[static_cast<size_t>(index) % tournamentFirstNames.size()],
        tournamentLastNames[static_cast<size_t>(index) % tournamentLastNames.size()]);
}

} // namespace quarn::testworld
