#pragma once
// What the client keeps of the current tournament cycle: plain values that the tournament storages hold, the
// tournament protocol handler builds from the server's messages and the tournament dialogs read.

#include "qmlcomponents/TQuarnEnumsQmlType.h"
#include "store/StoreRecords.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace quarn::tournament {

using ETournamentPhase = qmlcomponents::TQuarnEnumsQmlType::ETournamentPhase;
using ETournamentTicketPurchaseState = qmlcomponents::TQuarnEnumsQmlType::ETournamentTicketPurchaseState;
using ETournamentPossibleTicketAction = qmlcomponents::TQuarnEnumsQmlType::ETournamentPossibleTicketAction;
using ETournamentPlaytimeType = qmlcomponents::TQuarnEnumsQmlType::ETournamentPlaytimeType;
using EWorldType = qmlcomponents::TQuarnEnumsQmlType::EWorldType;

// What a ticket request asks the server to do; the numbers are the protocol's.
enum class ETournamentTicketAction : int32_t {
    BuyRegular = 0,
    RedeemVoucherRegular = 1,
    RedeemVoucherRestrictedStore = 2,
    Configure = 3,
};

// The leaderboard answers' error values, as the protocol numbers them.
enum ETournamentLeaderboardError : int32_t {
    TournamentLeaderboardNoError = 0,
    TournamentLeaderboardNoWorldsToDisplay = 1,
    TournamentLeaderboardNameSearchReturnedNoResult = 2,
};

struct TTournamentInfoPurchaseData {
    ETournamentTicketPurchaseState ticketPurchaseState
        = ETournamentTicketPurchaseState::TournamentTicketPurchaseStateNoTicket;
    uint32_t regularTicketGoldPrice = 0;
    bool restrictedTicketCoinPriceAvailable = false;
    // 0 unless available.
    uint32_t restrictedTicketCoinPrice = 0;
    ETournamentPossibleTicketAction possibleTicketAction
        = ETournamentPossibleTicketAction::TournamentPossibleTicketActionNoAction;
    // The three below only while a ticket can be bought or configured; false, false and 0 otherwise.
    bool hasRegularTournamentCharacter = false;
    bool hasRestrictedTournamentCharacter = false;
    uint16_t minimumLevelForTicket = 0;
};

struct TTournamentInfoPhaseData {
    // Seconds since the Unix epoch.
    uint32_t registrationBeginDate = 0;
    uint32_t cycleBeginDate = 0;
    uint32_t cycleEndDate = 0;
    ETournamentPhase currentTournamentPhase = ETournamentPhase::TournamentPhaseNone;
    uint64_t completePhaseSeconds = 0;
    // The seconds left in the phase when the server sent them.
    uint64_t remainingPhaseSeconds = 0;
};

struct TTournamentInfoConfigurationData {
    EWorldType pvpType = EWorldType::WorldTypeOpenPvP;
    ETournamentPlaytimeType playtimeType = ETournamentPlaytimeType::TournamentPlaytimeTypeDailyOnly;
    uint64_t dailyPlaytimeSeconds = 0;
    uint64_t entirePlaytimeSeconds = 0;
    bool playtimeReductionOnActiveBattleSign = false;
    // Derived from the cycle name.
    bool sharedExperienceActive = false;
    // In hundredths: 150 means 1.50.
    uint16_t deathPenaltyModifier = 0;
    uint16_t experienceMultiplier = 0;
    uint16_t skillMultiplier = 0;
    uint16_t spawnRateMultiplier = 0;
    uint16_t lootProbability = 0;
    uint8_t rentPercentage = 0;
    uint8_t houseAuctionDuration = 0;
    QString scoringJson;
    QString rewardJson;
    QString cycleName;
};

// The store offers restricted-store tickets with the same choices, so both share the store's record.
using TTournamentInfoTicketConfigurationData = store::TTournamentInfoTicketConfigurationData;

// A reward item the character still has to claim. Both ids keep the server's 32 bits: a claim names the item by
// this id, and a shortened id would claim another item.
struct TTournamentUnclaimedItem {
    uint32_t itemId = 0;
    uint16_t appearanceTypeId = 0;
};

struct TTournamentClaimedItem {
    uint16_t appearanceTypeId = 0;
    uint32_t amount = 0;
};

// One of the account's two tournament characters.
struct TTournamentInfoCharacterData {
    uint32_t characterId = 0;
    QString name;
    uint32_t completedTournaments = 0;
    // 0 means none.
    uint32_t highestRank = 0;
    uint32_t highestRankDate = 0;
    QString highestRankDetail;
    uint32_t tournamentCoins = 0;
    uint32_t quarnCoins = 0;
    uint32_t vouchers = 0;
    uint64_t totalPlaytimeSeconds = 0;
    uint32_t totalDeaths = 0;
    uint16_t outfitTypeId = 0;
    uint8_t headColor = 0;
    uint8_t torsoColor = 0;
    uint8_t legsColor = 0;
    uint8_t detailColor = 0;
    bool firstAddon = false;
    bool secondAddon = false;
    std::vector<TTournamentUnclaimedItem> unclaimedItems;
    std::vector<TTournamentClaimedItem> claimedItems;
};

struct TTournamentLeaderboardWorldInfo {
    QString worldName;
    QString worldDetail;
};

// One reward tier: what the ranks from begin to end win.
struct TTournamentReward {
    int32_t rankingRangeBegin = 0;
    int32_t rankingRangeEnd = 0;
    int32_t tournamentCoins = 0;
    int32_t quarnCoins = 0;
    int32_t vouchers = 0;
    uint16_t trophyId = 0;
    uint16_t rewardItemId = 0;
    uint16_t deedId = 0;
};

} // namespace quarn::tournament
