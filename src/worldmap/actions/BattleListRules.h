#pragma once
// The battle lists' filters and sort orders, shared by the list widgets and by the attack-next and
// attack-previous actions, so that both put the creatures in the order the player sees.

#include <QString>

#include <cstdint>
#include <vector>

namespace quarn::creatures {
class TCreature;
struct TBattleListDrawCommand;
} // namespace quarn::creatures

namespace quarn::gamewindow {

// Whether one of the filter keys (`EBattleListWidgetFilterKey` values) hides the creature; keys
// outside the enumeration hide nothing.
bool isHiddenByBattleListFilters(const creatures::TCreature& creature, const std::vector<int>& filters);

// What the sort orders compare of a row.
struct TBattleListSortKeys {
    uint32_t creatureId = 0;
    uint32_t becomesVisibleOrder = 0;
    uint32_t distance = 0;
    float health = 0.0F;
    QString name;
};

TBattleListSortKeys battleListSortKeys(const creatures::TBattleListDrawCommand& row);

// Whether left comes before right: the first of the sort orders (`EBattleListSortOrder` values, unknown
// ones skipped) that tells the two apart decides, and when all tie the smaller creature id comes first.
// This is a strict total order, so the rows keep their places from frame to frame.
bool isBattleListRowBefore(
    const TBattleListSortKeys& left, const TBattleListSortKeys& right, const std::vector<int>& sortOrders);

} // namespace quarn::gamewindow
