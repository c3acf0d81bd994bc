/*
 * Builds the table of server messages that each carry at least one undeclared enum value, and
 * holds the checks that some rows run afterwards. A row pairs the message bytes, written as hex,
 * with the outcome expected of them. Where the session has something to show for the message, the
 * row also stores a function that reads it back through the const session's storages. The
 * parameterized test decodes the hex, appends a player data message, processes both as one packet
 * and then calls the row's function. The ids and figures in the checks therefore repeat bytes of
 * their row, so the two must be changed together.
 */
#include "UndeclaredValueRows.h"

#include "game/IGameSession.h"

#include "bossbestiary/TBosstiaryStorage.h"
#include "creatures/TCreatureStorage.h"
#include "cyclopedia/TMonsterRaceStorage.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "game/TOutfitDialogStorage.h"
#include "game/TPlayerData.h"
#include "game/TSelectOutfitDialogData.h"
#include "highscores/THighscoresStorage.h"
#include "market/TMarketStorage.h"
#include "quickloot/TQuickLootStorage.h"
#include "store/TStoreStorage.h"
#include "tournament/TTournamentInformationStorage.h"
#include "tournament/TTournamentLeaderboardStorage.h"
#include "worldmap/actions/TVipStorage.h"

#include <gtest/gtest.h>

namespace quarn::game::tests {
namespace {

// Covers five undeclared values in one message: direction 9, skull 9, party flag 12, guild flag 9
// and speech category 9 must each read back as 0. The creature must still be made, so one odd flag
// may not cost the others.
void expectNewCreatureWithoutFlags(const IGameSession& session)
{
    // The id stands in the row as 0B000010, low byte first, which reads as 0x1000000B. Other rows
    // use other ids, so a check finds its own creature.
    const auto creature = session.getCreatureStorage()->getCreature(0x1000000B);
    // A failed ASSERT leaves this helper before the null pointer is used. gtest allows that here
    // because the helper returns void; a helper with a return value would not compile.
    ASSERT_NE(creature, nullptr) << "the creature is made";
    EXPECT_EQ(creature->getLookDirection(), 0);
    EXPECT_EQ(creature->getPlayerKillerMark(), 0);
    EXPECT_EQ(creature->getPartyFlag(), 0);
    EXPECT_EQ(creature->getGuildFlag(), 0);
    EXPECT_EQ(creature->getNpcSpeechCategory(), 0);
}

// Status 9 must fall back to Offline. The name is checked as well because Offline alone would not
// show that buddy 5 was stored from this message.
void expectBuddyListedOffline(const IGameSession& session)
{
    EXPECT_EQ(session.getVipStorage()->getVip(5).name, QStringLiteral("a"));
    EXPECT_EQ(session.getVipStorage()->getVip(5).state, creatures::EVipState::Offline);
}

// A creature of the table's records, made with neither vocation nor icon.
std::function<void(const IGameSession&)> expectCreatureWithoutVocationOrIcons(uint32_t id)
{
    // Captures the id by value: the lambda is stored in the table and runs long after this
    // function has returned, when a reference to the parameter would dangle.
    return [id](const IGameSession& session) {
        const auto creature = session.getCreatureStorage()->getCreature(id);
        ASSERT_NE(creature, nullptr) << "the creature is made";
        EXPECT_EQ(creature->getName(), QStringLiteral("A"));
        // Three rows share this check. For the row of vocation 15 this is the line that matters,
        // as 15 must become 0; for the rows of creature icon 9 and player icon 40 it is the empty
        // icon list below, since an unknown icon is dropped rather than kept as a blank entry.
        EXPECT_EQ(creature->getVocation(), 0);
        EXPECT_TRUE(creature->getIcons().empty());
    };
}

void expectStoreOfferWithoutHighlight(const IGameSession& session)
{
    const auto offers = session.getStoreStorage()->getOffers();
    // Must come before the front() calls, which are undefined on an empty list. The same holds for
    // the quantity configurations two lines down.
    ASSERT_EQ(offers.size(), 1u) << "the offer is kept";
    EXPECT_EQ(offers.front().name, QStringLiteral("o"));
    ASSERT_EQ(offers.front().quantityConfigurations.size(), 1u);
    // State 9 in the row becomes None, while the offer keeps its name and its price of 10.
    EXPECT_EQ(offers.front().quantityConfigurations.front().highlightState, store::EStoreHighlightState::None);
    EXPECT_EQ(offers.front().quantityConfigurations.front().price, 10u);
}

// Collectability 7 must read as NotCollectable, so an unknown value never offers a reward to
// collect.
void expectRewardWallNotCollectable(const IGameSession& session)
{
    const auto& rewards = *session.getDailyRewardStorage();
    EXPECT_EQ(rewards.getDailyRewardCollectability(), dailyreward::EDailyRewardCollectability::NotCollectable);
    EXPECT_EQ(rewards.getDailyRewardCollectabilityText(), QStringLiteral("a"));
    // The row has position 2 just before the unknown 7 and streak length 3 after its text, so the
    // two figures show that reading stayed in step on both sides of it. The braces compile only if
    // the getter's type converts to int without narrowing, and gtest then prints a plain number.
    EXPECT_EQ(int { rewards.getNextDailyRewardPosition() }, 2);
    EXPECT_EQ(int { rewards.getRewardStreakLength() }, 3);
}

void expectRaceListedAsNotUnlocked(const IGameSession& session)
{
    const auto& races = session.getMonsterRaceStorage()->getMonsterClassificationMonsters();
    // Guards the indexing below, which also relies on the races keeping the order of the message:
    // race 5 with state 7 first, then race 6 with state 0.
    ASSERT_EQ(races.size(), 2u) << "both races are listed";
    EXPECT_EQ(races[0].raceID, 5);
    EXPECT_EQ(races[0].unlockState, 0);
    // Races 5 and 6 are different, so equal names mean that both got the name used for a locked
    // race. Had state 7 counted as unlocked, race 5 would be expected to differ from race 6.
    EXPECT_EQ(races[0].name, races[1].name) << "named as the race not yet unlocked";
    EXPECT_FALSE(races[0].lootInformation) << "no rarity is shown";
}

// Here the undeclared number is not replaced by a none value: the storage keeps the 5 as it was
// sent.
void expectHighscoresError(const IGameSession& session)
{
    EXPECT_EQ(session.getHighscoresStorage()->error, 5);
}

// As with the highscores, error 5 is kept as a number and not mapped to a declared one.
void expectLeaderboardError(const IGameSession& session)
{
    EXPECT_EQ(session.getTournamentLeaderboardStorage()->getLastError(), 5);
}

void expectNoTicketAction(const IGameSession& session)
{
    const auto purchase = session.getTournamentInformationStorage()->getPurchaseData();
    ASSERT_TRUE(purchase) << "the purchase data is kept";
    EXPECT_EQ(purchase->regularTicketGoldPrice, 10u);
    // Action 7 falls back to no action, and the price of 10 above shows that the rest of the
    // purchase data survived.
    EXPECT_EQ(purchase->possibleTicketAction,
        tournament::ETournamentPossibleTicketAction::TournamentPossibleTicketActionNoAction);
}

void expectOutfitOfUnknownAvailability(const IGameSession& session)
{
    const auto data = session.getOutfitDialogStorage()->selectOutfitDialogData;
    ASSERT_NE(data, nullptr) << "the dialog's data is kept";
    ASSERT_EQ(data->outfits.size(), 1u);
    // The id is sent as 8000, low byte first: 0x0080, which is 128.
    EXPECT_EQ(data->outfits[0].id, 128);
    EXPECT_EQ(data->outfits[0].availability, 4) << "kept as it came: neither owned nor sold";
}

// Vocation 15 is shown as 0, the value for none, without costing the flags of the same message.
void expectPlayerWithoutVocation(const IGameSession& session)
{
    EXPECT_EQ(session.getPlayerData()->getVocation(), 0);
    EXPECT_TRUE(session.getPlayerData()->isBasicDataFlag6Set()) << "the rest of the data is kept";
    EXPECT_TRUE(session.getPlayerData()->isBasicDataFlag7Set());
}

void expectAttackModeShownBefore(const IGameSession& session)
{
    // This 2 is not in the row, which sends 0. It is what the player data held before the message,
    // so the line depends on the state in which the test's session starts. Chase mode and PvP mode
    // 3 do come from the row: the message is applied except for its attack mode.
    EXPECT_EQ(session.getPlayerData()->getAttackMode(), 2) << "the mode shown before";
    EXPECT_TRUE(session.getPlayerData()->isChaseModeEnabled());
    EXPECT_EQ(session.getPlayerData()->getPvpMode(), 3);
}

void expectOnlyDeclaredLootContainers(const IGameSession& session)
{
    const auto& loot = *session.getQuickLootStorage();
    // Compares the whole collection, so an entry left for category 26 fails the check just as a
    // missing category 1 would. The 101 is the row's 6500, low byte first; the 100 sent for
    // category 26 must not appear.
    EXPECT_EQ(loot.lootContainers(),
        (quickloot::TQuickLootStorage::TLootContainers { { appearances::EObjectCategory(1), 101 } }));
    EXPECT_TRUE(loot.useMainBackpackAsFallback());
}

void expectOnlyBossesOfDeclaredRarity(const IGameSession& session)
{
    const auto& entries = session.getBosstiaryStorage()->getBosstiaryEntries();
    // The row sends two bosses and the undeclared one comes first: race 5 of rarity 3 with 10
    // kills is dropped, and race 6 of rarity 1 with 11 kills moves up to index 0.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].raceId, 6);
    EXPECT_EQ(entries[0].rarity, bossbestiary::EBossRarity::Archfoe);
    EXPECT_EQ(entries[0].kills, 11);
}

void expectMarketOfferOfUnknownState(const IGameSession& session)
{
    const auto& history = session.getMarketStorage()->getMarketHistory();
    // Adds up both lists, so the check does not depend on which side the offer was filed under.
    const size_t offers = history.buyOffers.size() + history.sellOffers.size();
    ASSERT_EQ(offers, 1u) << "the offer is kept";
    // Relies on the count of 1 asserted above: if the buy list is empty, the sell list must hold
    // the offer. With both empty, front() would be undefined.
    const auto& offer = history.buyOffers.empty() ? history.sellOffers.front() : history.buyOffers.front();
    EXPECT_EQ(offer.state, market::MARKET_OFFER_STATE_UNKNOWN);
}

} // namespace

// Fields are given by position, so a row with a check must spell out `refused` first, and the
// login row passes two nullptr to reach its last flag. Spaces in the hex are removed before
// decoding and merely group the bytes. Names become test names with everything but letters and
// digits removed ("a skull 9" gives "askull9"), so they must still differ after that. A row
// without a check still has to let the player data through: 321 hit points and level 12.
const std::vector<TUndeclaredValueRow>& undeclaredValueRows()
{
    // Built on the first call and shared from then on, so it is ready whichever caller asks first,
    // and the stored functions are created once.
    static const std::vector<TUndeclaredValueRow> table {
        { "a team member of vocation 11",
            "2C 00 0A00 1400 03 0500 0200 10000000 02 0100 0200 "
            "0200 05000000 0100 61 0A00 0B 03 06000000 0100 62 1400 02 01" },
        { "a team of status 9", "2D 00 0100 01000000 0100 61 0A00 1400 03 0500 0200 10000000 00 09" },
        { "a buddy of status 9", "D2 05000000 0100 61 0100 64 07000000 01 09 02 01 02", false,
            expectBuddyListedOffline },
        { "a new creature facing a fifth way, of skull, party, guild and speech flags beyond theirs",
            "03 00000000 0B000010 01 0300 410042 50 09 0000 0000 8100 00000000 00 00 6400 00 09 0C 09 01 09 10 01 00",
            false, expectNewCreatureWithoutFlags },
        { "a new player creature of vocation 15",
            "03 00000000 0C000010 00 0100 41 50 02 0000 0000 0000 00 00 6400 00 00 00 00 00 0F 00 10 01 00", false,
            expectCreatureWithoutVocationOrIcons(0x1000000C) },
        { "a new creature with creature icon 9",
            "03 00000000 0D000010 01 0100 41 50 02 0000 0000 0000 00 00 6400 01 09 01 0100 00 00 00 01 00 10 01 00",
            false, expectCreatureWithoutVocationOrIcons(0x1000000D) },
        { "a new player creature with player icon 40",
            "03 00000000 0E000010 00 0100 41 50 02 0000 0000 0000 00 00 6400 01 28 00 0100 00 00 00 00 00 00 10 01 00",
            false, expectCreatureWithoutVocationOrIcons(0x1000000E) },
        { "a skull 9", "90 0A000010 09" },
        { "a party flag 12", "91 0A000010 0C" },
        { "a snap back in a fifth direction", "B5 04" },
        { "an inspection of kind 2 for window 5", "76 02 05 00000000 01 0300 616263 6400 00 00" },
        { "an exaltation result of action 9", "8A 09 01 6400 6500 00" },
        { "a balance of resource 3", "EE 03 0500000000000000" },
        { "a creature update to vocation 15", "8B 0A000010 0D 0F" },
        { "basic data of vocation 15", "9F 00 00000000 0F 00 0000 01", false, expectPlayerWithoutVocation },
        { "tactics of attack mode 0", "A7 00 01 00 03", false, expectAttackModeShownBefore },
        // An inventory position that names no slot has no field to empty.
        { "an inventory position 14 emptied", "79 0E", true },
        { "a loot container of category 26 beside one of category 1", "C0 01 02 1A 6400 01 6500", false,
            expectOnlyDeclaredLootContainers },
        { "a raid change 2", "DD 02 6400 6500 07 02" },
        { "a boss of rarity 3 beside one of rarity 1", "73 0200 05000000 03 0A000000 03 06000000 01 0B000000 00", false,
            expectOnlyBossesOfDeclaredRarity },
        { "a session end reason 7", "18 07" },
        { "screenshot event 0", "75 00" },
        { "a store success of kind 2", "FE 02 0100 61" },
        { "a store error of kind 5", "E0 05 0100 61" },
        { "a result dialog of kind 4", "ED 04 0100 61" },
        { "a channel event 5", "F3 0500 0100 61 05" },
        // The answer to an edit list names its kind, which the client can send only when it knows it.
        { "an edit list of kind 4", "97 04 09000000 0100 61", true },
        { "a hotkey preset of a vocation of a whole word", "9D 00000001" },
        { "a market offer that ended in state 0", "F9 01 01000000 10000000 0100 6400 0500 6400000000000000 00 00000000",
            false, expectMarketOfferOfUnknownState },
        { "a store offer of state 9, found by a search",
            "FC 0600 536561726368 00000000 00 00 0000 0000 0100 0100 6F 01 07000000 0100 0A000000 00 00 09 00 0000 00 "
            "0000 0000 00000000 00 0000 00",
            false, expectStoreOfferWithoutHighlight },
        { "a reward wall of streak state 5", "E2 00 00000000 02 00 05 0300" },
        { "a reward wall of collectability 7", "E2 00 00000000 02 07 0100 61 00 0300", false,
            expectRewardWallNotCollectable },
        { "a creature type 7", "95 0A000010 07" },
        { "a fourth kind of sound trigger", "85 03" },
        { "a race of unlock state 7 in a class", "D6 0100 61 0200 0500 07 02 0600 00", false,
            expectRaceListedAsNotUnlocked },
        { "a house action 8", "C3 05000000 08 00" },
        { "a friends error 5", "74 00 05" },
        { "team finder information 2 for a leader", "2C 02" },
        { "team finder information 2 for a member", "2D 02" },
        { "highscores error 5", "B1 05", false, expectHighscoresError },
        { "a leaderboard of kind 2", "C5 02 00" },
        { "a widget's leaderboard of error 5", "C5 01 05", false, expectLeaderboardError },
        { "a ticket purchase of possible action 7", "C4 00 00 0A000000 00 00000000 07", false, expectNoTicketAction },
        { "character information error 4", "DA 00 04" },
        { "an error of character information of kind 13", "DA 0D 01" },
        { "an outfit of ownership 4", "C8 8000 01020304 03 0A00 00000000 0500 0100 8000 0000 03 04 0000 0000 00 00 00",
            false, expectOutfitOfUnknownAvailability },
        { "a death of type 9", "28 09 01" },
        // The game handler cannot convert the tournament type: the reply is refused, nothing after it is acted on,
        // and the live session ends the login on it.
        { "a login success on a tournament world of type 3",
            "17 01000010 3200 03E7030080 0238300080 00FFFFFF7F 01 00 01 0300696D67 0A00 00 03 32000000 07", true,
            nullptr, nullptr, true },
        // The chat has no place for a mode it does not know: the text is dropped or refused, not what follows it.
        { "a talk of mode 99", "AA 00000000 0100 61 0100 63 0100 62" },
        { "a text message of mode 99", "B4 63 0100 61", true },
        { "an impact of kind 5", "CC 05 64000000 01" },
        { "a passive ability of display 7", "5E 01 07" },
        { "a house of state 5", "C7 0100 01000000 00 05" },
        // A handler that converts the value to the client's own refuses the message, and only it.
        { "a prey slot of state 9", "E8 00 09 00000000 00", true },
        { "a hunting task of state 6", "BB 00 06 00000000" },
        { "a store link of target 6", "A8 06 00 00" },
        { "a store offer of picture kind 5",
            "FC 0100 61 00000000 00 00 0000 0000 0100 0100 6F 01 07000000 0100 0A000000 00 00 00 05 00 0000 0000 "
            "00000000 00 0000",
            true },
        { "a purchase of offer type 7", "E1 01000000 07" },
        { "transaction details of kind 2", "CB 01000000 02", true },
        { "an exaltation result of fusion bonus 9", "8A 00 01 6400 6500 09", true },
        { "a daily reward of kind 3", "E4 01 03 02 00 00 07" },
        { "friends data of type 9", "74 09" },
        { "a team of activity 5", "2C 00 0A00 1400 03 0500 0200 10000000 05 0000" },
        { "tournament playtime of kind 3", "C1 03", true },
        { "character information of kind 13", "DA 0D 00" },
        { "an outfit dialog of mode 6", "C8 8000 01020304 03 0A00 00000000 0500 0000 0000 0000 06 00", true },
        { "a traded character's data of kind 5", "80 05", true },
        { "a market browse of kind 0", "F9 00 01000000 10000000 0100 0500 6400000000000000 0100 61 00000000" },
    };
    // The table is static and const, so the reference and the rows behind it stay valid and
    // unchanged while tests run.
    return table;
}

} // namespace quarn::game::tests
