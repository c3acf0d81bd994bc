/*
 * Pins the enumerations that C++ types expose to QML through their meta-objects: name, scoping,
 * key order and values. Expected enumerations are written out as tables, and one helper looks each
 * of them up by name and compares it key by key. The first test also compares the total number, so
 * an enumeration added to the type without a table row is noticed. The second applies the helper
 * to two appearance records and reuses the shared row for the look direction, which ties both
 * declarations to the same expectation.
 */
#include "qmlcomponents/TQuarnEnumsQmlType.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"
#include "qmlcomponents/TOutfitAppearanceInstanceQmlType.h"

#include <QMetaEnum>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace quarn::qmlcomponents;

namespace {

// One expected enumeration. The strings are literals, so the stored pointers stay valid for the
// whole run.
struct TExpectedEnum {
    const char* name;
    // True for an enum class, false for a plain enum. In the table below, EWorldType and
    // ETeamFinderStatus are the plain ones.
    bool scoped;
    // Values are spelled out because they can't be derived from the position: ETournamentPhase
    // starts at -1, and EHouseAction goes from -1 straight to 1. The _AfterLast entries are
    // ordinary keys here and count like the others, so a key inserted before one of them usually
    // means changing its value too.
    std::vector<std::pair<const char*, int>> keys;
};

// Every shared enumeration with its keys in declaration order and their values.
const std::vector<TExpectedEnum> quarnEnums = {
    { "ECyclopediaMapSelectionType", true,
        { { "SelectionTypeArea", 0 }, { "SelectionTypeSubArea", 1 }, { "SelectionTypePassage", 2 } } },
    { "EAntialiasingMode", true,
        { { "AntialiasingModeNone", 0 }, { "AntialiasingModeAntialiasing", 1 }, { "AntialiasingModeRetro", 2 },
            { "_EAntialiasingMode_AfterLast", 3 } } },
    { "ECreatureLookDirection", true,
        { { "NORTH", 0 }, { "EAST", 1 }, { "SOUTH", 2 }, { "WEST", 3 }, { "_ECreatureLookDirection_AfterLast", 4 } } },
    { "ETournamentPhase", true,
        { { "TournamentPhaseNone", -1 }, { "TournamentPhaseRegistration", 0 }, { "TournamentPhaseRunning", 1 },
            { "TournamentPhaseFinished", 2 } } },
    { "ETournamentTicketPurchaseState", true,
        { { "TournamentTicketPurchaseStateNoTicket", 0 }, { "TournamentTicketPurchaseStatePending", 1 },
            { "TournamentTicketPurchaseStateRegularPurchased", 2 },
            { "TournamentTicketPurchaseStateRestrictedPurchased", 3 } } },
    { "ETournamentPossibleTicketAction", true,
        { { "TournamentPossibleTicketActionNoAction", 0 },
            { "TournamentPossibleTicketActionCanBuyAndConfigureTicket", 1 },
            { "TournamentPossibleTicketActionCanConfigureTicket", 2 },
            { "_ETournamentPossibleTicketAction_AfterLast", 3 } } },
    { "ETournamentServerType", true,
        { { "TournamentServerTypeNoTournamentWorld", 0 }, { "TournamentServerTypeRegular", 1 },
            { "TournamentServerTypeRestrictedStore", 2 }, { "TournamentServerTypeUnknown", 3 } } },
    { "ETournamentTicketConfigurationState", true,
        { { "Reconfigure", 0 }, { "BuyRestrictedStore", 1 }, { "BuyRegular", 2 }, { "RedeemVoucher", 3 } } },
    { "EWorldType", false,
        { { "WorldTypeOpenPvP", 0 }, { "WorldTypeOptionalPvp", 1 }, { "WorldTypeHardcorePvP", 2 },
            { "WorldTypeRetroOpenPvP", 3 }, { "WorldTypeRetroHardcorePvP", 4 } } },
    { "EHouseState", true,
        { { "HouseStateAuctioned", 0 }, { "HouseStateUnoccupied", 1 }, { "HouseStateRented", 2 },
            { "HouseStateTransferPending", 3 }, { "HouseStateMoveOutPending", 4 }, { "HouseStateAllStates", 5 },
            { "HouseStateUnknown", 6 }, { "_EHouseState_AfterLast", 7 } } },
    { "EHousSortOrder", true,
        { { "HouseSortByName", 0 }, { "HouseSortBySize", 1 }, { "HouseSortByRent", 2 }, { "HouseSortByBid", 3 },
            { "HouseSortByAuctionEnd", 4 }, { "_EHousSortOrder_AfterLast", 5 } } },
    { "EHouseType", true,
        { { "HouseTypeHouseOrFlat", 0 }, { "HouseTypeGuildHall", 1 }, { "_EHouseType_AfterLast", 2 } } },
    { "EHouseAction", true,
        { { "HouseActionNone", -1 }, { "HouseActionBid", 1 }, { "HouseActionMoveOut", 2 }, { "HouseActionTransfer", 3 },
            { "HouseActionCancelMoveOut", 4 }, { "HouseActionCancelTransfer", 5 }, { "HouseActionAcceptTransfer", 6 },
            { "HouseActionRejectTransfer", 7 }, { "_EHouseAction_AfterLast", 8 } } },
    { "ETournamentPlaytimeType", true,
        { { "TournamentPlaytimeTypeDailyOnly", 0 }, { "TournamentPlaytimeTypeEntireOnly", 1 },
            { "TournamentPlaytimeTypeDailyAndEntire", 2 }, { "_ETournamentPlaytimeType_AfterLast", 3 } } },
    { "EDailyRewardState", true,
        { { "DailyRewardStateCollected", 0 }, { "DailyRewardStateNotCollected", 1 },
            { "DailyRewardStateNotAvailable", 2 }, { "_EDailyRewardState_AfterLast", 3 } } },
    { "EDailyRewardStreakState", true,
        { { "AlreadyCollected", 0 }, { "Expired", 1 }, { "Running", 2 }, { "Frozen", 3 }, { "NeverCollected", 4 },
            { "_EDailyRewardStreakState_AfterLast", 5 } } },
    { "ETeamFinderStatus", false,
        { { "TeamFinderStatusNotInTeam", 0 }, { "TeamFinderStatusRequest", 1 }, { "TeamFinderStatusInvited", 2 },
            { "TeamFinderStatusAccepted", 3 }, { "TeamFinderStatusRejected", 4 },
            { "_TeamFinderStatus_AfterLast", 5 } } },
    { "EYesNoWarning", true, { { "Yes", 0 }, { "No", 1 }, { "Warning", 2 } } },
    { "EOutfitSource", true,
        { { "OutfitSourceStandard", 0 }, { "OutfitSourceQuest", 1 }, { "OutfitSourceStore", 2 } } },
    { "EOutfitType", true,
        { { "OutfitTypeOwned", 0 }, { "OutfitTypeStoreSold", 1 }, { "OutfitTypeUnavailableGoldenOutfit", 2 },
            { "OutfitTypeUnavailableTokenOutfit", 3 } } },
    { "EFusionBonusEffect", true,
        { { "FusionBonusEffectNone", 0 }, { "FusionBonusEffectNoDustCost", 1 }, { "FusionBonusEffectNoCoreCost", 2 },
            { "FusionBonusEffectNoGoldCost", 3 }, { "FusionBonusEffectDowngradeResourceObject", 4 },
            { "FusionBonusEffectKeepResourceObject", 5 }, { "FusionBonusEffectUpgradeResourceObject", 6 },
            { "FusionBonusEffectDoubleUpgrade", 7 }, { "FusionBonusEffectTierLossPreventionTriggered", 8 },
            { "_FusionBonusEffect_AfterLast", 9 } } },
    { "EPosition", true, { { "TopLeft", 0 }, { "TopRight", 1 }, { "BottomLeft", 2 }, { "BottomRight", 3 } } },
    { "ESkillGridTile", true,
        { { "QTL8", 0 }, { "QTL7", 1 }, { "QTL6", 2 }, { "QTR6", 3 }, { "QTR7", 4 }, { "QTR8", 5 }, { "QTL5", 6 },
            { "QTL4", 7 }, { "QTL3", 8 }, { "QTR3", 9 }, { "QTR4", 10 }, { "QTR5", 11 }, { "QTL2", 12 }, { "QTL1", 13 },
            { "QTL0", 14 }, { "QTR0", 15 }, { "QTR1", 16 }, { "QTR2", 17 }, { "QBL2", 18 }, { "QBL1", 19 },
            { "QBL0", 20 }, { "QBR0", 21 }, { "QBR1", 22 }, { "QBR2", 23 }, { "QBL5", 24 }, { "QBL4", 25 },
            { "QBL3", 26 }, { "QBR3", 27 }, { "QBR4", 28 }, { "QBR5", 29 }, { "QBL8", 30 }, { "QBL7", 31 },
            { "QBL6", 32 }, { "QBR6", 33 }, { "QBR7", 34 }, { "QBR8", 35 }, { "_ESkillGridTile_AfterLast", 36 } } },
    { "EVocation", true,
        { { "None", 0 }, { "Knight", 1 }, { "Paladin", 2 }, { "Sorcerer", 3 }, { "Druid", 4 },
            { "_EVocation_AfterLast", 5 } } },
    { "EVisualizationType", true, { { "AlmostNew", 0 }, { "Used", 1 }, { "AlmostGone", 2 } } },
};

// Compares one enumeration and has to return void, as the ASSERT macros require. A failed ASSERT
// leaves only this function, so a caller's loop goes on to the next enumeration and a single run
// reports all mismatches. The enumeration's name is added to the messages, since the line number
// is the same for every table row.
void expectEnum(const QMetaObject& metaObject, const TExpectedEnum& expected)
{
    // The lookup also searches base classes and returns -1 for an unknown name, which must be
    // ruled out before the index is used.
    const int index = metaObject.indexOfEnumerator(expected.name);
    ASSERT_GE(index, 0) << expected.name;
    const QMetaEnum metaEnum = metaObject.enumerator(index);
    EXPECT_EQ(metaEnum.isScoped(), expected.scoped) << expected.name;
    // This has to stop the function: the loop below runs over the keys of the meta-object and uses
    // the same index for the expected list, so a longer enumeration would read past its end.
    ASSERT_EQ(metaEnum.keyCount(), int(expected.keys.size())) << expected.name;
    for (int i = 0; i < metaEnum.keyCount(); ++i) {
        // Compares the characters; EXPECT_EQ on two char pointers would compare addresses.
        // Spelling counts exactly, as in _TeamFinderStatus_AfterLast, which lacks the E of its
        // enumeration's name.
        EXPECT_STREQ(metaEnum.key(i), expected.keys[i].first) << expected.name;
        // The argument is a position and not a value. For EHouseAction, position 0 yields -1,
        // position 1 yields 1 and position 8 yields 8.
        EXPECT_EQ(metaEnum.value(i), expected.keys[i].second) << expected.name << "::" << metaEnum.key(i);
    }
}

} // namespace

// Reads the static meta-object, so no instance is created. Adding, removing or reordering a key in
// the type needs the same change in the table.
TEST(TQuarnEnumsQmlType, DeclaresEveryEnumerationWithItsKeysAndValues)
{
    const QMetaObject& metaObject = TQuarnEnumsQmlType::staticMetaObject;
    // The count includes enumerators inherited from base classes. It is an EXPECT so that the loop
    // still runs after a mismatch: a missing enumeration is then reported by name, while a surplus
    // one shows up only in this number.
    EXPECT_EQ(metaObject.enumeratorCount(), int(quarnEnums.size()));
    for (const TExpectedEnum& expected : quarnEnums)
        expectEnum(metaObject, expected);
}

// Checks the listed enumerations without a total count, so further ones in these records don't
// make it fail.
TEST(TQuarnEnumsQmlType, AppearanceRecordsDeclareTheirOwnEnumerations)
{
    // Kept apart from the shared table because key names repeat with other values: SOUTH is 1 in
    // EHookDirection but 2 in ECreatureLookDirection.
    const std::vector<TExpectedEnum> objectEnums = {
        { "ELiquidType", true,
            { { "EMPTY", 0 }, { "WATER", 1 }, { "WINE", 2 }, { "BEER", 3 }, { "MUD", 4 }, { "BLOOD", 5 },
                { "SLIME", 6 }, { "OIL", 7 }, { "URINE", 8 }, { "MILK", 9 }, { "MANAFLUID", 10 }, { "LIFEFLUID", 11 },
                { "LEMONADE", 12 }, { "RUM", 13 }, { "FRUIT_JUICE", 14 }, { "COCONUT_MILK", 15 }, { "MEAD", 16 },
                { "TEA", 17 }, { "INK", 18 }, { "_ELiquidType_AfterLast", 19 } } },
        { "EHookDirection", true,
            { { "NONE", 0 }, { "SOUTH", 1 }, { "EAST", 2 }, { "_EHookDirection_AfterLast", 3 } } },
    };
    for (const TExpectedEnum& expected : objectEnums)
        expectEnum(TObjectAppearanceInstanceInfoQmlType::staticMetaObject, expected);

    // The outfit record's look direction is the shared one, key for key.
    const auto shared = std::find_if(quarnEnums.begin(), quarnEnums.end(),
        [](const TExpectedEnum& e) { return std::string(e.name) == "ECreatureLookDirection"; });
    // Without a match the iterator equals end() and must not be dereferenced, which the next line
    // does.
    ASSERT_NE(shared, quarnEnums.end());
    // Two C++ types are held to one table row, so a key added to only one of the two declarations
    // fails in one of the tests.
    expectEnum(TOutfitAppearanceInstanceQmlType::staticMetaObject, *shared);
}
