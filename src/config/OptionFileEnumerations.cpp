/*
 * Defines the tables that tie enumeration values to their words in option files, and the two
 * lookups over the button table. Rows pair by value and not by position, so the enumerations may
 * have gaps. The words are the stored format: after a change to one, files that hold the old word
 * no longer match it, and a new enumerator has no word until it gets a row. The button pairs are a
 * plain array searched in order, while the other tables use the shared map types.
 */
#include "config/OptionFileEnumerations.h"

namespace quarn::config {

// findHotkeyUseTypeByName searches these words, so a use type needs a row here to be read from a
// hotkey setting. They start with a capital, unlike the words of the other tables.
const ::shared::TEnumTextMap<EHotkeyUseType> hotkeyUseTypeNames {
    { EHotkeyUseType::Use, "Use" },
    { EHotkeyUseType::UseOnYourself, "UseOnYourself" },
    { EHotkeyUseType::UseOnTarget, "UseOnTarget" },
    { EHotkeyUseType::SelectUseTarget, "SelectUseTarget" },
    { EHotkeyUseType::Equip, "Equip" },
};

// Words are unique only within their own table: "name" stands for 0 here and for the bestiary
// tracker, but for 1 in the boss tracker's table.
const ::shared::TEnumTextMap<ENpcTradeSortField> npcTradeSortFieldNames {
    { ENpcTradeSortField::NAME, "name" },
    { ENpcTradeSortField::PRICE, "price" },
    { ENpcTradeSortField::WEIGHT, "weight" },
    { ENpcTradeSortField::AMOUNT, "amount" },
};

// The values jump, for instance from 4 to 10 and from 16 to 19, so a row index cannot be cast to a
// bar: shielding is the fourth row but has the value 10. Compound words are run together in lower
// case, as in "magiclevel".
const ::shared::TEnumTextBimap<ESkillsWidgetProgressBar> skillsWidgetProgressBarNames {
    { ESkillsWidgetProgressBar::EXPERIENCE, "experience" },
    { ESkillsWidgetProgressBar::LEVEL, "level" },
    { ESkillsWidgetProgressBar::MAGIC_LEVEL, "magiclevel" },
    { ESkillsWidgetProgressBar::SHIELDING, "shielding" },
    { ESkillsWidgetProgressBar::DISTANCE_FIGHTING, "distancefighting" },
    { ESkillsWidgetProgressBar::CLUB_FIGHTING, "clubfighting" },
    { ESkillsWidgetProgressBar::SWORD_FIGHTING, "swordfighting" },
    { ESkillsWidgetProgressBar::AXE_FIGHTING, "axefighting" },
    { ESkillsWidgetProgressBar::FIST_FIGHTING, "fistfighting" },
    { ESkillsWidgetProgressBar::FISHING, "fishing" },
    { ESkillsWidgetProgressBar::STAMINA, "stamina" },
    { ESkillsWidgetProgressBar::OFFLINE_TRAINING, "offlinetraining" },
};

const ::shared::TEnumTextBimap<EVipSortOrder> vipSortOrderNames {
    { EVipSortOrder::BY_NAME, "byName" },
    { EVipSortOrder::BY_TYPE, "byType" },
    { EVipSortOrder::BY_STATE, "byState" },
};

// Field and direction are stored together as one word, so a field takes two rows, with the even
// value for ascending and the next odd one for descending. The VIP orders above carry no
// direction.
const ::shared::TEnumTextBimap<EBattleListSortOrder> battleListSortOrderNames {
    { EBattleListSortOrder::BY_AGE_ASCENDING, "byAgeAscending" },
    { EBattleListSortOrder::BY_AGE_DESCENDING, "byAgeDescending" },
    { EBattleListSortOrder::BY_DISTANCE_ASCENDING, "byDistanceAscending" },
    { EBattleListSortOrder::BY_DISTANCE_DESCENDING, "byDistanceDescending" },
    { EBattleListSortOrder::BY_HITPOINTS_ASCENDING, "byHitpointsAscending" },
    { EBattleListSortOrder::BY_HITPOINTS_DESCENDING, "byHitpointsDescending" },
    { EBattleListSortOrder::BY_NAME_ASCENDING, "byNameAscending" },
    { EBattleListSortOrder::BY_NAME_DESCENDING, "byNameDescending" },
};

// The words cannot be derived mechanically from the enumerators: HIDE_NPCS is stored as
// "hideNPCs", with its capitals kept.
const ::shared::TEnumTextBimap<EBattleListWidgetFilterKey> battleListWidgetFilterKeyNames {
    { EBattleListWidgetFilterKey::HIDE_PLAYERS, "hidePlayers" },
    { EBattleListWidgetFilterKey::HIDE_KNIGHTS, "hideKnights" },
    { EBattleListWidgetFilterKey::HIDE_PALADINS, "hidePaladins" },
    { EBattleListWidgetFilterKey::HIDE_DRUIDS, "hideDruids" },
    { EBattleListWidgetFilterKey::HIDE_SORCERERS, "hideSorcerers" },
    { EBattleListWidgetFilterKey::HIDE_NPCS, "hideNPCs" },
    { EBattleListWidgetFilterKey::HIDE_MONSTERS, "hideMonsters" },
    { EBattleListWidgetFilterKey::HIDE_NON_SKULLED_PLAYERS, "hideNonSkulledPlayers" },
    { EBattleListWidgetFilterKey::HIDE_PARTY_MEMBERS, "hidePartyMembers" },
    { EBattleListWidgetFilterKey::HIDE_PLAYER_SUMMONS, "hidePlayerSummons" },
    { EBattleListWidgetFilterKey::HIDE_MEMBERS_OF_OWN_GUILD, "hideMembersOfOwnGuild" },
};

const ::shared::TEnumTextBimap<ELeaderboardDisplayRange> leaderboardDisplayRangeNames {
    { ELeaderboardDisplayRange::OWN_RANK, "ownRank" },
    { ELeaderboardDisplayRange::TOP_RANK, "topRank" },
};

const ::shared::TEnumTextBimap<EBestiaryTrackerSortKey> bestiaryTrackerSortKeyNames {
    { EBestiaryTrackerSortKey::NAME, "name" },
    { EBestiaryTrackerSortKey::COMPLETION, "completion" },
    { EBestiaryTrackerSortKey::REMAINING, "remaining" },
};

// A zero value means REMAINING_COOLDOWN here, whereas a zero bestiary key means NAME, so the
// numbers of the two trackers must not be mixed.
const ::shared::TEnumTextBimap<EBossTrackerSortKey> bossTrackerSortKeyNames {
    { EBossTrackerSortKey::REMAINING_COOLDOWN, "remainingCooldown" },
    { EBossTrackerSortKey::NAME, "name" },
};

const ::shared::TEnumTextBimap<ESortDirection> sortDirectionNames {
    { ESortDirection::ASCENDING, "ascending" },
    { ESortDirection::DESCENDING, "descending" },
};

// Values 2, 7 and 9 have no row, so the values run ahead of the rows: CONTAINER is the seventh row
// but has the value 8. A PARTY_LIST must be turned into BATTLE_LIST before its word is looked up.
const ::shared::TEnumTextBimap<EWidgetType> widgetTypeNames {
    { EWidgetType::SKILLS, "skills" },
    { EWidgetType::BATTLE_LIST, "battleList" },
    { EWidgetType::VIP, "vip" },
    { EWidgetType::UNJUSTIFIED_POINTS, "unjustifiedPoints" },
    { EWidgetType::PREY, "prey" },
    { EWidgetType::SPELL_LIST, "spellList" },
    { EWidgetType::CONTAINER, "container" },
    { EWidgetType::QUEST_TRACKER, "questTracker" },
    { EWidgetType::BESTIARY_TRACKER, "bestiaryTracker" },
    { EWidgetType::BOSS_COOLDOWNS, "bossCooldowns" },
    { EWidgetType::LOOT_TRACKER, "lootTracker" },
    { EWidgetType::XP_ANALYSER, "xpAnalyser" },
    { EWidgetType::LOOT_ANALYSER, "lootAnalyser" },
    { EWidgetType::WASTE_ANALYSER, "wasteAnalyser" },
    { EWidgetType::IMPACT_ANALYSER, "impactAnalyser" },
    { EWidgetType::DAMAGE_INPUT_ANALYSER, "damageInputAnalyser" },
    { EWidgetType::HUNTING_SESSION_ANALYSER, "huntingSessionAnalyser" },
    { EWidgetType::ANALYTICS_SELECTOR, "analyticsSelector" },
    { EWidgetType::TOURNAMENT_LEADERBOARD, "tournamentLeaderboard" },
    { EWidgetType::PARTY_HUNT_ANALYSER, "partyHuntAnalyser" },
    { EWidgetType::IMBUEMENT_TRACKER, "imbuementTracker" },
};

const ::shared::TEnumTextBimap<ESidebarPanelType> sidebarPanelTypeNames {
    { ESidebarPanelType::MINIMAP, "minimap" },
    { ESidebarPanelType::INVENTORY_STATUS, "inventoryStatus" },
    { ESidebarPanelType::HITPOINT_MANABAR, "hitpointManabar" },
    { ESidebarPanelType::BUTTONS, "buttons" },
};

// The size is repeated in the header, and both must be raised with each new button: surplus rows
// do not compile, while a missing row would be zero-filled as SKILLS_WIDGET with a null word. Some
// words differ from their enumerators, such as "friendsDialog" for SOCIAL_DIALOG and
// "rewardWallDialog" for DAILY_REWARD_DIALOG.
const TButtonName buttonNames[25] = {
    { EButtons::SKILLS_WIDGET, "skillsWidget" },
    { EButtons::BATTLE_WIDGET, "battleListWidget" },
    { EButtons::PARTY_WIDGET, "partyWidget" },
    { EButtons::VIP_WIDGET, "vipWidget" },
    { EButtons::SPELLS_WIDGET, "spellListWidget" },
    { EButtons::SKILL_WHEEL_DIALOG, "skillWheelDialog" },
    { EButtons::QUEST_DIALOG, "questDialog" },
    { EButtons::QUEST_TRACKER_WIDGET, "questTrackerWidget" },
    { EButtons::UNJUSTIFIED_WIDGET, "unjustifiedPoinsWidget" },
    { EButtons::PREY_DIALOG, "preyDialog" },
    { EButtons::PREY_WIDGET, "preyWidget" },
    { EButtons::DAILY_REWARD_DIALOG, "rewardWallDialog" },
    { EButtons::ANALYTICS_WIDGET, "analyticsSelectorWidget" },
    { EButtons::COMPENDIUM_DIALOG, "compendiumDialog" },
    { EButtons::CYCLOPEDIA_DIALOG, "cyclopediaDialog" },
    { EButtons::BOSSTIARY_DIALOG, "bosstiaryDialog" },
    { EButtons::BOSSSLOTS_DIALOG, "bossslotsDialog" },
    { EButtons::BESTIARY_TRACKER_WIDGET, "bestiaryTrackerWidget" },
    { EButtons::IMBUEMENT_TRACKER_WIDGET, "imbuementTrackerWidget" },
    { EButtons::EXALTATION_FORGE_DIALOG, "exaltationForgeDialog" },
    { EButtons::SOCIAL_DIALOG, "friendsDialog" },
    { EButtons::TOURNAMENT_LEADERBOARD_WIDGET, "tournamentLeaderboardWidget" },
    { EButtons::TOURNAMENT_DIALOG, "tournamentDialog" },
    { EButtons::LENSHELP, "lenshelpFunction" },
    { EButtons::HIGHSCORES_DIALOG, "highscoresDialog" },
};

QString buttonText(EButtons button)
{
    for (const TButtonName& name : buttonNames)
        if (name.button == button)
            return QString::fromLatin1(name.text);
    // Reached for a value outside the table, such as a number 25 cast to EButtons; the result is
    // then a null string.
    return {};
}

// Undoes buttonText as long as no button and no word occurs twice in the table, which holds now:
// PREY_WIDGET gives "preyWidget", and that gives PREY_WIDGET back.
std::optional<EButtons> buttonFromText(const QString& text)
{
    // The comparison is exact and case-sensitive, so "PreyWidget" finds nothing. QLatin1String
    // wraps the word without building a QString for each row.
    for (const TButtonName& name : buttonNames)
        if (text == QLatin1String(name.text))
            return name.button;
    // An empty optional keeps an unknown word apart from SKILLS_WIDGET, whose value is 0.
    return std::nullopt;
}

} // namespace quarn::config
