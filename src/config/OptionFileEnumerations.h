#pragma once
// The enumerations that the option files store as words, and the tables that
// give each value its word. Unknown words read back as the reader's default.

#include "shared/TEnumTextBimap.h"
#include "shared/TEnumTextMap.h"

#include <QString>

#include <optional>

namespace quarn::config {

// How a hotkey or action button uses its object.
enum class EHotkeyUseType { Use = 0, UseOnYourself = 1, UseOnTarget = 2, SelectUseTarget = 3, Equip = 4 };

// The column by which the NPC trade widget sorts its offers.
enum class ENpcTradeSortField { NAME = 0, PRICE = 1, WEIGHT = 2, AMOUNT = 3 };

// The progress bars of the skills widget; other values have no word and are never stored.
enum class ESkillsWidgetProgressBar {
    EXPERIENCE = 1,
    LEVEL = 2,
    MAGIC_LEVEL = 4,
    SHIELDING = 10,
    DISTANCE_FIGHTING = 11,
    CLUB_FIGHTING = 12,
    SWORD_FIGHTING = 13,
    AXE_FIGHTING = 14,
    FIST_FIGHTING = 15,
    FISHING = 16,
    STAMINA = 19,
    OFFLINE_TRAINING = 22,
};

enum class EVipSortOrder { BY_NAME = 0, BY_TYPE = 1, BY_STATE = 2 };

enum class EBattleListSortOrder {
    BY_AGE_ASCENDING = 0,
    BY_AGE_DESCENDING = 1,
    BY_DISTANCE_ASCENDING = 2,
    BY_DISTANCE_DESCENDING = 3,
    BY_HITPOINTS_ASCENDING = 4,
    BY_HITPOINTS_DESCENDING = 5,
    BY_NAME_ASCENDING = 6,
    BY_NAME_DESCENDING = 7,
};

enum class EBattleListWidgetFilterKey {
    HIDE_PLAYERS = 0,
    HIDE_KNIGHTS = 1,
    HIDE_PALADINS = 2,
    HIDE_DRUIDS = 3,
    HIDE_SORCERERS = 4,
    HIDE_NPCS = 5,
    HIDE_MONSTERS = 6,
    HIDE_NON_SKULLED_PLAYERS = 7,
    HIDE_PARTY_MEMBERS = 8,
    HIDE_PLAYER_SUMMONS = 9,
    HIDE_MEMBERS_OF_OWN_GUILD = 10,
};

enum class ELeaderboardDisplayRange { OWN_RANK = 0, TOP_RANK = 1 };
enum class EBestiaryTrackerSortKey { NAME = 0, COMPLETION = 1, REMAINING = 2 };
enum class EBossTrackerSortKey { REMAINING_COOLDOWN = 0, NAME = 1 };
enum class ESortDirection { ASCENDING = 0, DESCENDING = 1 };

// The movable sidebar widgets. Kinds 2, 7 and 9 have no word and are never written.
enum class EWidgetType {
    SKILLS = 0,
    BATTLE_LIST = 1,
    // The party list has no word of its own: the layout stores it as a battle list with its id.
    PARTY_LIST = 2,
    VIP = 3,
    UNJUSTIFIED_POINTS = 4,
    PREY = 5,
    SPELL_LIST = 6,
    CONTAINER = 8,
    QUEST_TRACKER = 10,
    BESTIARY_TRACKER = 11,
    BOSS_COOLDOWNS = 12,
    LOOT_TRACKER = 13,
    XP_ANALYSER = 14,
    LOOT_ANALYSER = 15,
    WASTE_ANALYSER = 16,
    IMPACT_ANALYSER = 17,
    DAMAGE_INPUT_ANALYSER = 18,
    HUNTING_SESSION_ANALYSER = 19,
    ANALYTICS_SELECTOR = 20,
    TOURNAMENT_LEADERBOARD = 21,
    PARTY_HUNT_ANALYSER = 22,
    IMBUEMENT_TRACKER = 23,
};

// The fixed panels at the top of a sidebar.
enum class ESidebarPanelType { MINIMAP = 0, INVENTORY_STATUS = 1, HITPOINT_MANABAR = 2, BUTTONS = 3 };

// The buttons of the sidebar button bar.
enum class EButtons {
    SKILLS_WIDGET = 0,
    BATTLE_WIDGET = 1,
    PARTY_WIDGET = 2,
    VIP_WIDGET = 3,
    SPELLS_WIDGET = 4,
    SKILL_WHEEL_DIALOG = 5,
    QUEST_DIALOG = 6,
    QUEST_TRACKER_WIDGET = 7,
    UNJUSTIFIED_WIDGET = 8,
    PREY_DIALOG = 9,
    PREY_WIDGET = 10,
    DAILY_REWARD_DIALOG = 11,
    ANALYTICS_WIDGET = 12,
    COMPENDIUM_DIALOG = 13,
    CYCLOPEDIA_DIALOG = 14,
    BOSSTIARY_DIALOG = 15,
    BOSSSLOTS_DIALOG = 16,
    BESTIARY_TRACKER_WIDGET = 17,
    IMBUEMENT_TRACKER_WIDGET = 18,
    EXALTATION_FORGE_DIALOG = 19,
    SOCIAL_DIALOG = 20,
    TOURNAMENT_LEADERBOARD_WIDGET = 21,
    TOURNAMENT_DIALOG = 22,
    LENSHELP = 23,
    HIGHSCORES_DIALOG = 24,
};

extern const ::shared::TEnumTextMap<EHotkeyUseType> hotkeyUseTypeNames;
extern const ::shared::TEnumTextMap<ENpcTradeSortField> npcTradeSortFieldNames;
extern const ::shared::TEnumTextBimap<ESkillsWidgetProgressBar> skillsWidgetProgressBarNames;
extern const ::shared::TEnumTextBimap<EVipSortOrder> vipSortOrderNames;
extern const ::shared::TEnumTextBimap<EBattleListSortOrder> battleListSortOrderNames;
extern const ::shared::TEnumTextBimap<EBattleListWidgetFilterKey> battleListWidgetFilterKeyNames;
extern const ::shared::TEnumTextBimap<ELeaderboardDisplayRange> leaderboardDisplayRangeNames;
extern const ::shared::TEnumTextBimap<EBestiaryTrackerSortKey> bestiaryTrackerSortKeyNames;
extern const ::shared::TEnumTextBimap<EBossTrackerSortKey> bossTrackerSortKeyNames;
extern const ::shared::TEnumTextBimap<ESortDirection> sortDirectionNames;
extern const ::shared::TEnumTextBimap<EWidgetType> widgetTypeNames;
extern const ::shared::TEnumTextBimap<ESidebarPanelType> sidebarPanelTypeNames;

// The button words, fixed at compile time: (value, word) in button order.
struct TButtonName {
    EButtons button;
    const char* text;
};
extern const TButtonName buttonNames[25];
// The word of the first pair with that button.
QString buttonText(EButtons button);
// The button of the first pair with that word, or none.
std::optional<EButtons> buttonFromText(const QString& text);

} // namespace quarn::config
