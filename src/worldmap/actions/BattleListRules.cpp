/*
 * Decides which creatures a battle list hides and how it orders the others. Both decisions are
 * table lookups: a filter key or a sort order is the index into hidingRules or sortOrderRules, and
 * values outside the table are passed over. battleListSortKeys copies out of a row what
 * isBattleListRowBefore compares, so a caller can build the keys once and sort on them.
 */
#include "worldmap/actions/BattleListRules.h"

#include "config/OptionFileEnumerations.h"
#include "creatures/TCreature.h"
#include "worldmap/actions/TBattleListDrawCommand.h"

#include <array>

namespace quarn::gamewindow {

namespace {

using creatures::TCreature;
using config::EBattleListSortOrder;
using config::EBattleListWidgetFilterKey;

constexpr uint8_t vocationKnight = 1;
constexpr uint8_t vocationPaladin = 2;
constexpr uint8_t vocationSorcerer = 3;
constexpr uint8_t vocationDruid = 4;
constexpr uint8_t guildFlagWarAlly = 1;
constexpr uint8_t guildFlagMember = 4;

bool isPlayerOfVocation(const TCreature& creature, uint8_t vocation)
{
    return creature.isOfPlayerType() && creature.getVocation() == vocation;
}

// By filter key: whether the key hides the creature.
using THidingRule = bool (*)(const TCreature&);
// The position is the key's value, so the entries must keep the enumeration's order. Druids stand
// before sorcerers here, although their vocation numbers run the other way.
constexpr std::array<THidingRule, 11> hidingRules { {
    [](const TCreature& c) { return c.isOfPlayerType(); },
    [](const TCreature& c) { return isPlayerOfVocation(c, vocationKnight); },
    [](const TCreature& c) { return isPlayerOfVocation(c, vocationPaladin); },
    [](const TCreature& c) { return isPlayerOfVocation(c, vocationDruid); },
    [](const TCreature& c) { return isPlayerOfVocation(c, vocationSorcerer); },
    [](const TCreature& c) { return c.getCreatureType() == TCreature::CreatureTypeNpc; },
    [](const TCreature& c) { return c.getCreatureType() == TCreature::CreatureTypeMonster; },
    [](const TCreature& c) { return c.isOfPlayerType() && c.getPlayerKillerMark() == 0; },
    [](const TCreature& c) { return c.hasSharedExperienceState(); },
    [](const TCreature& c) { return c.getCreatureType() == TCreature::CreatureTypePlayerSummon; },
    [](const TCreature& c) { return c.getGuildFlag() == guildFlagWarAlly || c.getGuildFlag() == guildFlagMember; },
} };
// These pin the two vocation entries that are easily swapped and tie the table's length to the
// enumeration's last key.
static_assert(static_cast<int>(EBattleListWidgetFilterKey::HIDE_DRUIDS) == 3);
static_assert(static_cast<int>(EBattleListWidgetFilterKey::HIDE_SORCERERS) == 4);
static_assert(static_cast<size_t>(EBattleListWidgetFilterKey::HIDE_MEMBERS_OF_OWN_GUILD) + 1 == hidingRules.size());

// Needs only operator<, so it serves integers, floats and QString alike; 0 means that neither side
// is smaller.
template <class T> int threeWay(const T& left, const T& right)
{
    return left < right ? -1 : (right < left ? 1 : 0);
}

// By sort order: how it compares two rows (negative when left comes first) before its direction.
struct TSortOrderRule {
    int (*compare)(const TBattleListSortKeys&, const TBattleListSortKeys&);
    bool descending;
};
int compareAge(const TBattleListSortKeys& l, const TBattleListSortKeys& r)
{
    return threeWay(l.becomesVisibleOrder, r.becomesVisibleOrder);
}
int compareDistance(const TBattleListSortKeys& l, const TBattleListSortKeys& r)
{
    return threeWay(l.distance, r.distance);
}
// Compares health fractions: a creature at 0.5 sorts below one at 0.9, whatever their actual
// hitpoints are.
int compareHitpoints(const TBattleListSortKeys& l, const TBattleListSortKeys& r)
{
    return threeWay(l.health, r.health);
}
// Code unit by code unit, capitals before small letters.
int compareName(const TBattleListSortKeys& l, const TBattleListSortKeys& r)
{
    return threeWay(l.name, r.name);
}
// Indexed by the sort order's value, with an ascending and a descending entry for each comparison;
// the assertions below catch a shifted or missing entry.
constexpr std::array<TSortOrderRule, 8> sortOrderRules { {
    { compareAge, false },
    { compareAge, true },
    { compareDistance, false },
    { compareDistance, true },
    { compareHitpoints, false },
    { compareHitpoints, true },
    { compareName, false },
    { compareName, true },
} };
static_assert(static_cast<int>(EBattleListSortOrder::BY_DISTANCE_ASCENDING) == 2);
static_assert(static_cast<int>(EBattleListSortOrder::BY_HITPOINTS_DESCENDING) == 5);
static_assert(static_cast<size_t>(EBattleListSortOrder::BY_NAME_DESCENDING) + 1 == sortOrderRules.size());

} // namespace

bool isHiddenByBattleListFilters(const TCreature& creature, const std::vector<int>& filters)
{
    // One matching key is enough to hide the creature. The keys are plain integers, so the range
    // is checked before the table is indexed.
    for (const int filter : filters)
        if (filter >= 0 && static_cast<size_t>(filter) < hidingRules.size() && hidingRules[filter](creature))
            return true;
    return false;
}

TBattleListSortKeys battleListSortKeys(const creatures::TBattleListDrawCommand& row)
{
    // The values follow the member order of TBattleListSortKeys. The render provider builds
    // distance from absolute values, so the cast to unsigned keeps it.
    return { row.creatureId, row.sequenceNumber, static_cast<uint32_t>(row.distance), row.healthFraction, row.name };
}

bool isBattleListRowBefore(
    const TBattleListSortKeys& left, const TBattleListSortKeys& right, const std::vector<int>& sortOrders)
{
    for (const int order : sortOrders) {
        if (order < 0 || static_cast<size_t>(order) >= sortOrderRules.size())
            continue;
        const TSortOrderRule& rule = sortOrderRules[order];
        const int comparison = rule.compare(left, right);
        // Descending turns round only this comparison: distances 5 and 3 compare as 1, so the row
        // at 5 goes first.
        if (comparison != 0)
            return rule.descending ? comparison > 0 : comparison < 0;
    }
    // Ids ascend even under descending orders. Equal ids give false both ways, which std::sort
    // requires of its comparison.
    return left.creatureId < right.creatureId;
}

} // namespace quarn::gamewindow
