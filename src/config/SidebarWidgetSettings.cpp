/*
 * Compares the sidebar settings structs field by field and holds two small edits of them. Each
 * comparison ties the fields of both sides in the same order, so they meet by position. Where a
 * struct has a base member, it is tied whole and compared by its own operator. A field added to a
 * struct counts only once it stands at the same place in both ties; the inequality operators
 * follow, as they negate these results.
 */
#include "config/SidebarWidgetSettings.h"

#include <tuple>

namespace quarn::config {

bool TSidebarWidgetBase::operator==(const TSidebarWidgetBase& other) const
{
    return std::tie(contentHeight, contentMaximized) == std::tie(other.contentHeight, other.contentMaximized);
}

// The two tactics that the JSON record leaves out count here too, so settings that were written
// and read back can be unequal to the ones they came from.
bool TSidebarPanelSettings::operator==(const TSidebarPanelSettings& other) const
{
    return std::tie(minimapZoomLevel, controlButtonsVisible, minimizeInventory, attackMode, chaseModeEnabled,
               secureModeEnabled, pvpMode)
        == std::tie(other.minimapZoomLevel, other.controlButtonsVisible, other.minimizeInventory, other.attackMode,
            other.chaseModeEnabled, other.secureModeEnabled, other.pvpMode);
}

// Order matters within a sidebar and between sidebars. An empty sidebar counts as well: a layout
// with none differs from a layout with one empty sidebar.
bool TSidebarOpenWidgets::operator==(const TSidebarOpenWidgets& other) const
{
    return std::tie(sidebars, leftSidebarCount) == std::tie(other.sidebars, other.leftSidebarCount);
}

// Height and maximized flag are tied directly because this struct has no base member. The sort
// order compares as a vector, so { 4 } and { 4, 0 } would be unequal although both sort by 4.
bool TBattleListSettings::operator==(const TBattleListSettings& other) const
{
    return std::tie(contentHeight, contentMaximized, showFilters, isPartyView, isPrimary, name, sortOrder, filters)
        == std::tie(other.contentHeight, other.contentMaximized, other.showFilters, other.isPartyView,
            other.isPrimary, other.name, other.sortOrder, other.filters);
}

bool TSkillsWidgetSettings::operator==(const TSkillsWidgetSettings& other) const
{
    return std::tie(base, invisibleProgressBars) == std::tie(other.base, other.invisibleProgressBars);
}

bool TSpellListSettings::operator==(const TSpellListSettings& other) const
{
    return std::tie(base, showOnlyCurrentVocation, showOnlyCurrentLevel, showUnknownSpells, showDruidSpells,
               showKnightSpells, showPaladinSpells, showSorcererSpells, showAttackSpellGroup, showHealingSpellGroup,
               showSupportSpellGroup, showPremiumOnlySpells, showFreeSpells)
        == std::tie(other.base, other.showOnlyCurrentVocation, other.showOnlyCurrentLevel, other.showUnknownSpells,
            other.showDruidSpells, other.showKnightSpells, other.showPaladinSpells, other.showSorcererSpells,
            other.showAttackSpellGroup, other.showHealingSpellGroup, other.showSupportSpellGroup,
            other.showPremiumOnlySpells, other.showFreeSpells);
}

// The sort order is a sequence here: { 1, 2 } and { 2, 1 } are different settings.
bool TVipWidgetSettings::operator==(const TVipWidgetSettings& other) const
{
    return std::tie(base, sortOrder, hideOfflineVips, showGrouped)
        == std::tie(other.base, other.sortOrder, other.hideOfflineVips, other.showGrouped);
}

bool TBestiaryTrackerSettings::operator==(const TBestiaryTrackerSettings& other) const
{
    return std::tie(base, sortKey, sortOrder) == std::tie(other.base, other.sortKey, other.sortOrder);
}

bool TBossCooldownsSettings::operator==(const TBossCooldownsSettings& other) const
{
    return std::tie(base, sortKey) == std::tie(other.base, other.sortKey);
}

bool TNpcTradeSettings::operator==(const TNpcTradeSettings& other) const
{
    return std::tie(base, allowSellingEquippedItems, ignoreCapacityWhenBuying, purchaseShoppingBagWhenBuying,
               showNameFilter, allowLargeTradesWithoutWarning, sortFieldWhenBuying, sortFieldWhenSelling)
        == std::tie(other.base, other.allowSellingEquippedItems, other.ignoreCapacityWhenBuying,
            other.purchaseShoppingBagWhenBuying, other.showNameFilter, other.allowLargeTradesWithoutWarning,
            other.sortFieldWhenBuying, other.sortFieldWhenSelling);
}

bool TTournamentLeaderboardSettings::operator==(const TTournamentLeaderboardSettings& other) const
{
    return std::tie(base, displayRange) == std::tie(other.base, other.displayRange);
}

bool TDepotSearchSettings::operator==(const TDepotSearchSettings& other) const
{
    return std::tie(base, showLockerOnly) == std::tie(other.base, other.showLockerOnly);
}

bool TImbuementTrackerSettings::operator==(const TImbuementTrackerSettings& other) const
{
    return std::tie(base, showAlmostGone, showUsed, showAlmostNew, showEmptySlots)
        == std::tie(other.base, other.showAlmostGone, other.showUsed, other.showAlmostNew, other.showEmptySlots);
}

void appendWidgetToFirstSidebar(TSidebarOpenWidgets& openWidgets, int widgetKind, int instance)
{
    // front() needs at least one sidebar. On an empty layout, kind 8 with instance 2 leaves one
    // sidebar holding (8, 2); leftSidebarCount is not touched, and an equal entry already there is
    // kept beside the new one.
    if (openWidgets.sidebars.empty())
        openWidgets.sidebars.emplace_back();
    openWidgets.sidebars.front().emplace_back(widgetKind, instance);
}

void setBattleListSortKey(TBattleListSettings& settings, int sortKey)
{
    // Replaces the whole vector, so nothing of an older order remains: key 4 gives { 4, 0 }.
    settings.sortOrder = { sortKey, 0 };
}

} // namespace quarn::config
