/*
 * Declares enumerations and registers each with Qt's meta-object system through Q_ENUM, so that
 * QML and QMetaEnum can use their keys. The class has no state or behaviour of its own. Values
 * count up from 0 unless a key sets a number, so a key inserted in the middle renumbers those
 * after it. Since QML names a key without its enumeration, a new key should differ from those of
 * the other enumerations too, even where C++ scoping would allow a repeat.
 */
#pragma once
// Holder of the enumerations that several parts of the interface share; QML reads
// them as QuarnEnums.<key>, controllers use them for their properties' types.

#include <QObject>

namespace quarn::qmlcomponents {

class TQuarnEnumsQmlType : public QObject {
    Q_OBJECT
public:
    enum class ECyclopediaMapSelectionType { SelectionTypeArea, SelectionTypeSubArea, SelectionTypePassage };
    // Has to come after the enumeration it registers, inside the class. An enumeration added
    // without such a line stays usable in C++ but is unknown to QML.
    Q_ENUM(ECyclopediaMapSelectionType)

    enum class EAntialiasingMode {
        AntialiasingModeNone,
        AntialiasingModeAntialiasing,
        AntialiasingModeRetro,
        // One past the last real value, here 3, and so usable as a count or loop limit. It is
        // registered like the other keys, so QMetaEnum::keyCount gives 4 for this enumeration.
        _EAntialiasingMode_AfterLast
    };
    Q_ENUM(EAntialiasingMode)

    enum class ECreatureLookDirection { NORTH, EAST, SOUTH, WEST, _ECreatureLookDirection_AfterLast };
    Q_ENUM(ECreatureLookDirection)

    enum class ETournamentPhase {
        // Set to -1 so that the real phases start at 0: registration is 0, running 1 and finished
        // 2. Code that uses a phase as an array index must rule out this value first.
        TournamentPhaseNone = -1,
        TournamentPhaseRegistration,
        TournamentPhaseRunning,
        TournamentPhaseFinished
    };
    Q_ENUM(ETournamentPhase)

    enum class ETournamentTicketPurchaseState {
        TournamentTicketPurchaseStateNoTicket,
        TournamentTicketPurchaseStatePending,
        TournamentTicketPurchaseStateRegularPurchased,
        TournamentTicketPurchaseStateRestrictedPurchased
    };
    Q_ENUM(ETournamentTicketPurchaseState)

    enum class ETournamentPossibleTicketAction {
        TournamentPossibleTicketActionNoAction,
        TournamentPossibleTicketActionCanBuyAndConfigureTicket,
        TournamentPossibleTicketActionCanConfigureTicket,
        _ETournamentPossibleTicketAction_AfterLast
    };
    Q_ENUM(ETournamentPossibleTicketAction)

    enum class ETournamentServerType {
        TournamentServerTypeNoTournamentWorld,
        TournamentServerTypeRegular,
        TournamentServerTypeRestrictedStore,
        TournamentServerTypeUnknown
    };
    Q_ENUM(ETournamentServerType)

    enum class ETournamentTicketConfigurationState { Reconfigure, BuyRestrictedStore, BuyRegular, RedeemVoucher };
    Q_ENUM(ETournamentTicketConfigurationState)

    enum EWorldType {
        // This enumeration is unscoped, so its keys become names of the class itself and convert
        // to int without a cast. They must not clash with another member or with the keys of
        // ETeamFinderStatus, which is unscoped too.
        WorldTypeOpenPvP,
        WorldTypeOptionalPvp,
        WorldTypeHardcorePvP,
        WorldTypeRetroOpenPvP,
        WorldTypeRetroHardcorePvP
    };
    Q_ENUM(EWorldType)

    enum class EHouseState {
        HouseStateAuctioned,
        HouseStateUnoccupied,
        HouseStateRented,
        HouseStateTransferPending,
        HouseStateMoveOutPending,
        // This value (5) and HouseStateUnknown (6) lie before the end marker (7), so a loop up to
        // the marker visits them as well as the five states above.
        HouseStateAllStates,
        HouseStateUnknown,
        _EHouseState_AfterLast
    };
    Q_ENUM(EHouseState)

    enum class EHousSortOrder {
        HouseSortByName,
        HouseSortBySize,
        HouseSortByRent,
        HouseSortByBid,
        HouseSortByAuctionEnd,
        _EHousSortOrder_AfterLast
    };
    Q_ENUM(EHousSortOrder)

    enum class EHouseType { HouseTypeHouseOrFlat, HouseTypeGuildHall, _EHouseType_AfterLast };
    Q_ENUM(EHouseType)

    // The server's action codes: there is no action 0.
    enum class EHouseAction {
        HouseActionNone = -1,
        // The explicit 1 skips 0, which would otherwise follow from -1. The keys below count on
        // from it: moving out is 2 and rejecting a transfer is 7. Their order is therefore part of
        // the codes and must not be rearranged.
        HouseActionBid = 1,
        HouseActionMoveOut,
        HouseActionTransfer,
        HouseActionCancelMoveOut,
        HouseActionCancelTransfer,
        HouseActionAcceptTransfer,
        HouseActionRejectTransfer,
        // Equals 8, one more than the number of actions, because counting starts at 1.
        _EHouseAction_AfterLast
    };
    Q_ENUM(EHouseAction)

    enum class ETournamentPlaytimeType {
        TournamentPlaytimeTypeDailyOnly,
        TournamentPlaytimeTypeEntireOnly,
        // A separate value, 2, and not a combination of bits: the two keys above are 0 and 1, so
        // this must be compared with ==, not tested with a mask.
        TournamentPlaytimeTypeDailyAndEntire,
        _ETournamentPlaytimeType_AfterLast
    };
    Q_ENUM(ETournamentPlaytimeType)

    enum class EDailyRewardState {
        DailyRewardStateCollected,
        DailyRewardStateNotCollected,
        DailyRewardStateNotAvailable,
        _EDailyRewardState_AfterLast
    };
    Q_ENUM(EDailyRewardState)

    enum class EDailyRewardStreakState {
        AlreadyCollected,
        Expired,
        Running,
        Frozen,
        NeverCollected,
        _EDailyRewardStreakState_AfterLast
    };
    Q_ENUM(EDailyRewardStreakState)

    enum ETeamFinderStatus {
        TeamFinderStatusNotInTeam,
        TeamFinderStatusRequest,
        TeamFinderStatusInvited,
        TeamFinderStatusAccepted,
        TeamFinderStatusRejected,
        _TeamFinderStatus_AfterLast
    };
    Q_ENUM(ETeamFinderStatus)

    enum class EYesNoWarning { Yes, No, Warning };
    Q_ENUM(EYesNoWarning)

    enum class EOutfitSource { OutfitSourceStandard, OutfitSourceQuest, OutfitSourceStore };
    Q_ENUM(EOutfitSource)

    enum class EOutfitType {
        OutfitTypeOwned,
        OutfitTypeStoreSold,
        OutfitTypeUnavailableGoldenOutfit,
        OutfitTypeUnavailableTokenOutfit
    };
    Q_ENUM(EOutfitType)

    enum class EFusionBonusEffect {
        FusionBonusEffectNone,
        FusionBonusEffectNoDustCost,
        FusionBonusEffectNoCoreCost,
        FusionBonusEffectNoGoldCost,
        FusionBonusEffectDowngradeResourceObject,
        FusionBonusEffectKeepResourceObject,
        FusionBonusEffectUpgradeResourceObject,
        FusionBonusEffectDoubleUpgrade,
        FusionBonusEffectTierLossPreventionTriggered,
        // Equals 9. The effects other than FusionBonusEffectNone are 1 to 8.
        _FusionBonusEffect_AfterLast
    };
    Q_ENUM(EFusionBonusEffect)

    enum class EPosition { TopLeft, TopRight, BottomLeft, BottomRight };
    Q_ENUM(EPosition)

    // The skill wheel's 6 by 6 tiles row by row from the top left: quarter (top or
    // bottom, left or right), then the tile's index in its quarter from the centre
    // (0) to the outer corner (8).
    // clang-format off
    enum class ESkillGridTile {
        // The value gives the place in the grid: value / 6 is the row and value % 6 the column, so
        // QTL0 is 14, in row 2 and column 2. The digit in a key is 3 times the rows plus the
        // columns away from the centre: QTL7 is two rows and one column out, 3 * 2 + 1 = 7.
        // Reordering the keys breaks the first relation.
        QTL8, QTL7, QTL6, QTR6, QTR7, QTR8,
        QTL5, QTL4, QTL3, QTR3, QTR4, QTR5,
        QTL2, QTL1, QTL0, QTR0, QTR1, QTR2,
        QBL2, QBL1, QBL0, QBR0, QBR1, QBR2,
        QBL5, QBL4, QBL3, QBR3, QBR4, QBR5,
        QBL8, QBL7, QBL6, QBR6, QBR7, QBR8,
        // Equals 36, the number of tiles.
        _ESkillGridTile_AfterLast
    };
    // clang-format on
    Q_ENUM(ESkillGridTile)

    enum class EVocation { None, Knight, Paladin, Sorcerer, Druid, _EVocation_AfterLast };
    Q_ENUM(EVocation)

    enum class EVisualizationType { AlmostNew, Used, AlmostGone };
    Q_ENUM(EVisualizationType)
};

} // namespace quarn::qmlcomponents
