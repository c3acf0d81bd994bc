/*
 * Declares plain value types whose member initializers are the settings of a fresh object. Several
 * JSON readers build these structs from a braced list, which fills members by position, so the
 * order of declaration is part of the contract. TSidebarOpenWidgets tells which widgets are open
 * and where, while the looks of each widget live in the other structs; battle lists and containers
 * are kept in maps by number.
 */
#pragma once
// The in-memory settings of the sidebar layout, its fixed panels and every
// movable sidebar widget, as the per-character sidebar section keeps them.

#include <QString>

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace quarn::config {

// Held as the first member by the widget structs that embed it. readSidebarWidgetBase fills it by
// position, height before flag, and falls back to the same 0 and true.
struct TSidebarWidgetBase {
    int contentHeight = 0;
    bool contentMaximized = true;
    bool operator==(const TSidebarWidgetBase& other) const;
    bool operator!=(const TSidebarWidgetBase& other) const { return !(*this == other); }
};

// A fresh object differs from one read out of an empty record: here the control buttons are
// visible and the attack mode is 2, while readPanelSettings falls back to false and 1.
struct TSidebarPanelSettings {
    // Read back within -100 to 200.
    float minimapZoomLevel = 0;
    bool controlButtonsVisible = true;
    bool minimizeInventory = false;
    // The tactics; secure mode and PvP mode are not stored in the section.
    int attackMode = 2;
    bool chaseModeEnabled = true;
    // This and pvpMode keep their initializers after readPanelSettings, whatever was in force when
    // the record was written.
    bool secureModeEnabled = true;
    int pvpMode = 0;
    bool operator==(const TSidebarPanelSettings& other) const;
    bool operator!=(const TSidebarPanelSettings& other) const { return !(*this == other); }
};

// (widget kind, instance); the instance counts only for battle lists and containers.
using TSidebarWidgetEntry = std::pair<int, int>;

struct TSidebarOpenWidgets {
    // The outer index is the sidebar, the inner order that of its widgets. An empty inner vector
    // is a sidebar without widgets and survives writing and reading.
    std::vector<std::vector<TSidebarWidgetEntry>> sidebars;
    // Read back within 0 to 253, with no check against the size of sidebars.
    int leftSidebarCount = 0;
    bool operator==(const TSidebarOpenWidgets& other) const;
    bool operator!=(const TSidebarOpenWidgets& other) const { return !(*this == other); }
};

// Carries its own height and maximized flag instead of a TSidebarWidgetBase, because a fresh
// battle list starts at height 38. A record without a height still reads as 0, through the shared
// base reader.
struct TBattleListSettings {
    int contentHeight = 38;
    bool contentMaximized = true;
    // A record without this member reads as true, unlike a fresh object.
    bool showFilters = false;
    bool isPartyView = false;
    bool isPrimary = false;
    QString name;
    // Always the main sort order and a second 0, as the file reader and the configuration menu store it.
    std::vector<int> sortOrder { 0, 0 };
    // Kept in the order of the stored array, repeated entries included.
    std::vector<int> filters;
    bool operator==(const TBattleListSettings& other) const;
    bool operator!=(const TBattleListSettings& other) const { return !(*this == other); }
};
using TBattleListSettingsMap = std::map<uint8_t, TBattleListSettings>;

struct TSkillsWidgetSettings {
    TSidebarWidgetBase base;
    // Being a set, it is written in ascending order of the numbers, and a name repeated in the
    // record counts once.
    std::set<int> invisibleProgressBars;
    bool operator==(const TSkillsWidgetSettings& other) const;
    bool operator!=(const TSkillsWidgetSettings& other) const { return !(*this == other); }
};

// The first three flags start off and the other nine on. readSpellListSettings repeats these
// values as its fallbacks, so a changed initializer needs the same change there.
struct TSpellListSettings {
    TSidebarWidgetBase base;
    bool showOnlyCurrentVocation = false;
    bool showOnlyCurrentLevel = false;
    bool showUnknownSpells = false;
    bool showDruidSpells = true;
    bool showKnightSpells = true;
    bool showPaladinSpells = true;
    bool showSorcererSpells = true;
    bool showAttackSpellGroup = true;
    bool showHealingSpellGroup = true;
    bool showSupportSpellGroup = true;
    bool showPremiumOnlySpells = true;
    bool showFreeSpells = true;
    bool operator==(const TSpellListSettings& other) const;
    bool operator!=(const TSpellListSettings& other) const { return !(*this == other); }
};

// readVipWidgetSettings fills this by position; exchanging the two flags would still compile and
// would swap their values.
struct TVipWidgetSettings {
    TSidebarWidgetBase base;
    std::vector<int> sortOrder;
    bool hideOfflineVips = false;
    bool showGrouped = false;
    bool operator==(const TVipWidgetSettings& other) const;
    bool operator!=(const TVipWidgetSettings& other) const { return !(*this == other); }
};

// Key and order are both int and filled by position when read, so their sequence must not change
// alone.
struct TBestiaryTrackerSettings {
    TSidebarWidgetBase base;
    int sortKey = 0;
    int sortOrder = 0;
    bool operator==(const TBestiaryTrackerSettings& other) const;
    bool operator!=(const TBestiaryTrackerSettings& other) const { return !(*this == other); }
};

struct TBossCooldownsSettings {
    TSidebarWidgetBase base;
    int sortKey = 0;
    bool operator==(const TBossCooldownsSettings& other) const;
    bool operator!=(const TBossCooldownsSettings& other) const { return !(*this == other); }
};

struct TNpcTradeSettings {
    TSidebarWidgetBase base;
    bool allowSellingEquippedItems = false;
    bool ignoreCapacityWhenBuying = false;
    bool purchaseShoppingBagWhenBuying = false;
    bool showNameFilter = true;
    bool allowLargeTradesWithoutWarning = false;
    int sortFieldWhenBuying = 0;
    // Differs from the buying field, which starts at 0; the reader uses the same pair of
    // fallbacks.
    int sortFieldWhenSelling = 3;
    bool operator==(const TNpcTradeSettings& other) const;
    bool operator!=(const TNpcTradeSettings& other) const { return !(*this == other); }
};

using TContainersSettings = std::map<int, TSidebarWidgetBase>;

struct TTournamentLeaderboardSettings {
    TSidebarWidgetBase base;
    int displayRange = 0;
    bool operator==(const TTournamentLeaderboardSettings& other) const;
    bool operator!=(const TTournamentLeaderboardSettings& other) const { return !(*this == other); }
};

struct TDepotSearchSettings {
    TSidebarWidgetBase base;
    bool showLockerOnly = false;
    bool operator==(const TDepotSearchSettings& other) const;
    bool operator!=(const TDepotSearchSettings& other) const { return !(*this == other); }
};

// The four flags have one type and are filled by position in readImbuementTrackerSettings, so
// their order must match the calls there.
struct TImbuementTrackerSettings {
    TSidebarWidgetBase base;
    bool showAlmostGone = true;
    bool showUsed = true;
    bool showAlmostNew = true;
    bool showEmptySlots = true;
    bool operator==(const TImbuementTrackerSettings& other) const;
    bool operator!=(const TImbuementTrackerSettings& other) const { return !(*this == other); }
};

// Appends (kind, instance) to the first sidebar, creating it when there is none.
void appendWidgetToFirstSidebar(TSidebarOpenWidgets& openWidgets, int widgetKind, int instance);
// Makes the sort order exactly [sortKey, 0].
void setBattleListSortKey(TBattleListSettings& settings, int sortKey);

} // namespace quarn::config
