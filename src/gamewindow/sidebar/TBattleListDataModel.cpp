/*
 * Holds the creature rows that the battle lists share and offers them to QML as a list model.
 * `updateDrawCommands` takes a full new set of rows in creature-id order and passes it to the base
 * class, `announcedRoles` tells which roles differ between an old and a new row, and
 * `dataForElement` answers reads of a single role. A role therefore lives in three places that
 * must be kept in step: the `roleChecks` table, `roleNames` and the switch in `dataForElement`. If
 * its check is missing, views are not told of a change; if its name or case is missing, QML cannot
 * read it.
 */
#include "gamewindow/sidebar/TBattleListDataModel.h"

#include "appearances/TObjectOutfitAppearanceInstance.h"
#include "qmlcomponents/TOutfitAppearanceInstanceQmlType.h"

#include <algorithm>
#include <array>

namespace quarn::gamewindow {

namespace {

using creatures::TBattleListDrawCommand;
using TOutfitInfo = qmlcomponents::TOutfitAppearanceInstanceQmlType;

// 0 without outfit.
uint32_t outfitTypeId(const TBattleListDrawCommand& row)
{
    // Used for the comparison and for the value handed to QML, so both treat a missing outfit
    // alike.
    return row.outfit ? row.outfit->getAppearanceType().id : 0;
}

bool outfitIsObject(const TBattleListDrawCommand& row)
{
    // A `dynamic_cast` of a null pointer gives null, so a row without outfit counts as not being
    // an object.
    return dynamic_cast<const appearances::TObjectOutfitAppearanceInstance*>(row.outfit.get()) != nullptr;
}

// What `changedRoles` compares, in order, and the roles each difference announces (0: none).
struct TRoleCheck {
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    bool (*differs)(const TBattleListDrawCommand&, const TBattleListDrawCommand&);
    int role;
    // For a value that has no check of its own and is announced along with `role`; only the health
    // entry uses it, for the bar's colour.
    int secondRole;
};
using M = TBattleListDataModel;
using R = const TBattleListDrawCommand&;
// The size must equal the number of entries: with a larger number the code still compiles, but the
// remaining entries hold a null `differs` that `changedRoles` would call. Some checks compare a
// different field from the one `dataForElement` returns: `frameColours` stands for
// `frameColourNames`, `stateFlags` for `stateImages` and `healthFraction` also for `healthColour`.
// Those pairs have to change together for views to stay current.
const std::array<TRoleCheck, 23> roleChecks { {
    { [](R l, R r) { return l.creatureId != r.creatureId; }, M::CreatureIdRole, 0 },
    { [](R l, R r) { return l.name != r.name; }, M::CreatureNameRole, 0 },
    { [](R l, R r) { return l.isHighlighted != r.isHighlighted; }, M::IsTemporarySelectedRole, 0 },
    { [](R l, R r) { return l.healthFraction != r.healthFraction; }, M::HealthProgressbarPercentRole,
        M::HealthProgressbarColorRole },
    { [](R l, R r) { return l.manaFraction != r.manaFraction; }, M::ManaProgressbarPercentRole, 0 },
    { [](R l, R r) { return l.isPartyPlayer != r.isPartyPlayer; }, M::ShowManaRole, 0 },
    { [](R l, R r) { return l.frameColours != r.frameColours; }, M::FrameColorsOuterToInnerRole, 0 },
    { [](R l, R r) { return l.stateFlags != r.stateFlags; }, M::StatusIconsRole, 0 },
    { [](R l, R r) { return outfitTypeId(l) != outfitTypeId(r); }, M::CreatureOutfitIdRole, 0 },
    { [](R l, R r) { return outfitIsObject(l) != outfitIsObject(r); }, M::CreatureOutfitIsObjectRole, 0 },
    { [](R l, R r) { return TOutfitInfo::getOutfitHeadColor(l.outfit) != TOutfitInfo::getOutfitHeadColor(r.outfit); },
        M::CreatureHeadColorRole, 0 },
    { [](R l, R r) {
         // The outfit checks compare the results of the same helpers that `dataForElement` uses,
         // not the outfit pointers, so a new outfit object with equal looks announces nothing.
         return TOutfitInfo::getOutfitTorsoColor(l.outfit) != TOutfitInfo::getOutfitTorsoColor(r.outfit);
     },
        M::CreatureTorsoColorRole, 0 },
    { [](R l, R r) { return TOutfitInfo::getOutfitLegsColor(l.outfit) != TOutfitInfo::getOutfitLegsColor(r.outfit); },
        M::CreatureLegsColorRole, 0 },
    { [](R l, R r) {
         return TOutfitInfo::getOutfitDetailColor(l.outfit) != TOutfitInfo::getOutfitDetailColor(r.outfit);
     },
        M::CreatureDetailColorRole, 0 },
    { [](R l, R r) { return TOutfitInfo::hasOutfitFirstAddOn(l.outfit) != TOutfitInfo::hasOutfitFirstAddOn(r.outfit); },
        M::CreatureFirstAddOnRole, 0 },
    { [](R l, R r) {
         return TOutfitInfo::hasOutfitSecondAddOn(l.outfit) != TOutfitInfo::hasOutfitSecondAddOn(r.outfit);
     },
        M::CreatureSecondAddOnRole, 0 },
    { [](R l, R r) { return l.extra != r.extra; }, M::TutorialMarkerIdRole, 0 },
    { [](R l, R r) { return l.sequenceNumber != r.sequenceNumber; }, M::CreatureBecomesVisibleOrderRole, 0 },
    { [](R l, R r) { return l.distance != r.distance; }, M::DistanceToPlayerRole, 0 },
    { [](R l, R r) { return l.isOnMap != r.isOnMap; }, M::IsInViewportRole, 0 },
    { [](R l, R r) { return l.statusFlag != r.statusFlag; }, M::IsInSharedXPDistanceRole, 0 },
    { [](R l, R r) { return l.isFiendish != r.isFiendish; }, M::IsFiendishMonsterRole, 0 },
    { [](R l, R r) { return l.vocation != r.vocation; }, M::PlayerVocationRole, 0 },
} };

} // namespace

QHash<int, QByteArray> TBattleListDataModel::roleNames() const
{
    // Starts from the base class's names so that these stay available next to the ones added here.
    QHash<int, QByteArray> names = TPartialUpdateVectorAbstractListModel::roleNames();
    // QML delegates refer to these strings by name, so a renamed one still compiles and only fails
    // when the QML runs.
    names.insert({
        { CreatureIdRole, "creatureID" },
        { CreatureNameRole, "creatureName" },
        { HealthProgressbarPercentRole, "healthProgressbarPercent" },
        { HealthProgressbarColorRole, "healthProgressbarColor" },
        { ManaProgressbarPercentRole, "manaProgressbarPercent" },
        { ShowManaRole, "showMana" },
        { FrameColorsOuterToInnerRole, "frameColorsOuterToInner" },
        { StatusIconsRole, "statusIcons" },
        { CreatureOutfitIdRole, "creatureOutfitId" },
        { CreatureOutfitIsObjectRole, "creatureOutfitIsObject" },
        { CreatureHeadColorRole, "creatureHeadColor" },
        { CreatureTorsoColorRole, "creatureTorsoColor" },
        { CreatureLegsColorRole, "creatureLegsColor" },
        { CreatureDetailColorRole, "creatureDetailColor" },
        { CreatureFirstAddOnRole, "creatureFirstAddOn" },
        { CreatureSecondAddOnRole, "creatureSecondAddOn" },
        { TutorialMarkerIdRole, "tutorialMarkerID" },
        { CreatureBecomesVisibleOrderRole, "creatureBecomesVisibleOrder" },
        { DistanceToPlayerRole, "distanceToPlayer" },
        { IsTemporarySelectedRole, "isTemporarySelected" },
        { IsInViewportRole, "isInViewport" },
        { IsInSharedXPDistanceRole, "isInSharedXPDistance" },
        { IsFiendishMonsterRole, "isFiendishMonster" },
        { PlayerVocationRole, "playerVocation" },
    });
    return names;
}

void TBattleListDataModel::updateDrawCommands(std::vector<TBattleListDrawCommand> DrawCommands)
{
    // The merge keeps the rows in creature-id order; a list that is already in that order (as the render
    // provider makes it) costs one pass.
    const auto byId = [](R left, R right) { return left.creatureId < right.creatureId; };
    // Ids 7, 3, 5 become 3, 5, 7. This is only the model's own order; each list applies its chosen
    // sort order in its proxy.
    if (!std::is_sorted(DrawCommands.begin(), DrawCommands.end(), byId))
        std::sort(DrawCommands.begin(), DrawCommands.end(), byId);
    // The vector was taken by value and is moved on, so a caller that passes a temporary causes no
    // copy of the rows.
    setElements(std::move(DrawCommands));
}

QVector<int> TBattleListDataModel::changedRoles(const TBattleListDrawCommand& oldRow, const TBattleListDrawCommand& newRow)
{
    QVector<int> roles;
    // The result follows the order of the table. If health falls from 0.5 to 0.4 and the distance
    // goes from 3 to 4, it holds the health percent role, the health colour role and then the
    // distance role.
    for (const TRoleCheck& check : roleChecks) {
        if (!check.differs(oldRow, newRow))
            continue;
        roles.append(check.role);
        if (check.secondRole != 0)
            roles.append(check.secondRole);
    }
    return roles;
}

std::optional<QVector<int>> TBattleListDataModel::announcedRoles(
    const TBattleListDrawCommand& oldRow, const TBattleListDrawCommand& newRow) const
{
    QVector<int> roles = changedRoles(oldRow, newRow);
    // An unchanged row must not yield an empty vector, because Qt's `dataChanged` reads an empty
    // role list as a change of every role.
    if (roles.isEmpty())
        return std::nullopt;
    return roles;
}

QVariant TBattleListDataModel::dataForElement(const TBattleListDrawCommand& row, int role) const
{
    switch (role) {
    case CreatureIdRole:
        return row.creatureId;
    case CreatureNameRole:
        return row.name;
    case HealthProgressbarPercentRole:
        return row.healthFraction;
    case HealthProgressbarColorRole:
        return row.healthColour;
    case ManaProgressbarPercentRole:
        return row.manaFraction;
    case ShowManaRole:
        return row.isPartyPlayer;
    case FrameColorsOuterToInnerRole:
        // Returns the names, while the change check looks at `frameColours`; the status icons
        // below are split in the same way between `stateImages` and `stateFlags`.
        return row.frameColourNames;
    case StatusIconsRole:
        return row.stateImages;
    case CreatureOutfitIdRole:
        return outfitTypeId(row);
    case CreatureOutfitIsObjectRole:
        return outfitIsObject(row);
    case CreatureHeadColorRole:
        return TOutfitInfo::getOutfitHeadColor(row.outfit);
    case CreatureTorsoColorRole:
        return TOutfitInfo::getOutfitTorsoColor(row.outfit);
    case CreatureLegsColorRole:
        return TOutfitInfo::getOutfitLegsColor(row.outfit);
    case CreatureDetailColorRole:
        return TOutfitInfo::getOutfitDetailColor(row.outfit);
    case CreatureFirstAddOnRole:
        // The cast makes the add-on flags reach QML as numbers instead of booleans.
        return static_cast<int>(TOutfitInfo::hasOutfitFirstAddOn(row.outfit));
    case CreatureSecondAddOnRole:
        return static_cast<int>(TOutfitInfo::hasOutfitSecondAddOn(row.outfit));
    case TutorialMarkerIdRole:
        return row.extra;
    case CreatureBecomesVisibleOrderRole:
        return row.sequenceNumber;
    case DistanceToPlayerRole:
        // The cast fixes the type inside the QVariant as unsigned whatever the field's own type
        // is; the vocation below is handled likewise.
        return static_cast<uint32_t>(row.distance);
    case IsTemporarySelectedRole:
        return row.isHighlighted;
    case IsInViewportRole:
        return row.isOnMap;
    case IsInSharedXPDistanceRole:
        // The role and the field have different names here, as with `extra` and `sequenceNumber`
        // above; `roleChecks` pairs them the same way.
        return row.statusFlag;
    case IsFiendishMonsterRole:
        return row.isFiendish;
    case PlayerVocationRole:
        return static_cast<uint32_t>(row.vocation);
    default:
        // An invalid QVariant is Qt's way of saying that there is no data; roles without a case
        // above end here.
        return QVariant();
    }
}

} // namespace quarn::gamewindow
