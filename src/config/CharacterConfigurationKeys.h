/*
 * Gives one spelling to each text under which a character's settings are stored, so that code
 * writing a member and code reading it can name the same constant. The constants in `keys` are
 * defined right here: being const at namespace scope they have internal linkage, so a source file
 * that includes the header gets its own copies. The word tables and loot value words at the end
 * are only declared here and exist once in the program. Renaming a constant changes nothing on
 * disk, but changing its text does: a setting saved under the earlier text is then no longer found
 * by the new one.
 */
#pragma once
// Section names of the per-character configuration (one file per section) and
// the member names inside each section, with the words some members store.

#include "shared/TEnumTextMap.h"

#include <QString>

namespace quarn::config::keys {

// Section names, each the name of its file without ".json".
const QString sidebarsSection = QStringLiteral("sidebars");
// The text doubles as a file name, so its letter case counts where the file system tells cases
// apart. The sections follow no single style: this one gives "actionbars.json", all in lower case,
// while the next gives "statusBarData.json".
const QString actionBarsSection = QStringLiteral("actionbars");
const QString statusBarDataSection = QStringLiteral("statusBarData");
const QString questTrackingSection = QStringLiteral("questtracking");
const QString outfitDialogSection = QStringLiteral("outfitdialog");
const QString cyclopediaMapConfigurationSection = QStringLiteral("cyclopediaMapConfiguration");
const QString lootBlackWhitelistSection = QStringLiteral("lootBlackWhitelist");
const QString gainAndWasteSection = QStringLiteral("gainandwaste");
// The impact, damage input, XP and hunting session analysers appear in two places: their own
// section, as here, and a sub-object of "sidebars" for the widget, here
// impactAnalyserWidgetOptions. The two texts also differ in case, "impactanalyser" against
// "impactAnalyserWidgetOptions", so one cannot be made by adding an ending to the other.
const QString impactAnalyserSection = QStringLiteral("impactanalyser");
const QString itemPricesSection = QStringLiteral("itemprices");
const QString itemTrackingSection = QStringLiteral("itemtracking");
const QString xpAnalyserSection = QStringLiteral("xpanalyser");
const QString damageInputAnalyserSection = QStringLiteral("damageinputanalyser");
const QString huntingSessionAnalyserSection = QStringLiteral("huntingsessionanalyser");

// "sidebars": one sub-object per panel group or widget ("Manger" and "deopt" are stored so).
const QString sidebarPanelsMangerOptions = QStringLiteral("sidebarPanelsMangerOptions");
const QString sidebarPanelsOptions = QStringLiteral("sidebarPanelsOptions");
const QString sidebarWidgetsMangerOptions = QStringLiteral("sidebarWidgetsMangerOptions");
const QString preyWidgetOptions = QStringLiteral("preyWidgetOptions");
const QString battleListsOptions = QStringLiteral("battleListsOptions");
const QString skillsWidgetOptions = QStringLiteral("skillsWidgetOptions");
const QString spellListWidgetOptions = QStringLiteral("spellListWidgetOptions");
const QString vipWidgetOptions = QStringLiteral("vipWidgetOptions");
const QString huntingSessionAnalyserWidgetOptions = QStringLiteral("huntingSessionAnalyserWidgetOptions");
const QString impactAnalyserWidgetOptions = QStringLiteral("impactAnalyserWidgetOptions");
const QString damageInputAnalyserWidgetOptions = QStringLiteral("damageInputAnalyserWidgetOptions");
const QString lootAnalyserWidgetOptions = QStringLiteral("lootAnalyserWidgetOptions");
const QString supplyAnalyserWidgetOptions = QStringLiteral("supplyAnalyserWidgetOptions");
const QString lootTrackerWidgetOptions = QStringLiteral("lootTrackerWidgetOptions");
const QString xpAnalyserWidgetOptions = QStringLiteral("xpAnalyserWidgetOptions");
const QString questTrackerWidgetOptions = QStringLiteral("questTrackerWidgetOptions");
const QString bestiaryTrackerWidgetOptions = QStringLiteral("bestiaryTrackerWidgetOptions");
const QString bossTrackerWidgetOptions = QStringLiteral("bossTrackerWidgetOptions");
// The word "Widget" is not a fixed part of these names: this key, containersOptions,
// unjustifiedPointsOptions, analyticsSelectorOptions and partyHuntAnalyserOptions go without it.
// Take the constant rather than building a key from a widget's name.
const QString npcTradeOptions = QStringLiteral("npcTradeOptions");
const QString containersOptions = QStringLiteral("containersOptions");
const QString unjustifiedPointsOptions = QStringLiteral("unjustifiedPointsOptions");
const QString analyticsSelectorOptions = QStringLiteral("analyticsSelectorOptions");
const QString tournamentLeaderboardWidgetOptions = QStringLiteral("tournamentLeaderboardWidgetOptions");
const QString deoptSearchWidgetOptions = QStringLiteral("deoptSearchWidgetOptions");
const QString partyHuntAnalyserOptions = QStringLiteral("partyHuntAnalyserOptions");
const QString imbuementTrackerWidgetOptions = QStringLiteral("imbuementTrackerWidgetOptions");

// Members of every widget's object.
const QString contentHeight = QStringLiteral("contentHeight");
// Since these members sit inside the sub-object of a widget, the same text occurs once per widget,
// and only the enclosing object tells whose value it is. Written one level higher, the values of
// different widgets would overwrite each other.
const QString contentMaximized = QStringLiteral("contentMaximized");

// Members of the sidebar sub-objects.
const QString panelsOrder = QStringLiteral("panelsOrder");
const QString minimapZoomLevel = QStringLiteral("minimapZoomLevel");
const QString controlButtonsVisible = QStringLiteral("controlButtonsVisible");
const QString minimizeInventory = QStringLiteral("minimizeInventory");
const QString combatMode = QStringLiteral("combatMode");
const QString chaseModeEnabled = QStringLiteral("chaseModeEnabled");
// This layout and the flat one have different member names, so a reader can tell which of them a
// file holds by the member that is present. Under one shared name a flat list could be taken for a
// list of columns.
const QString openWidgetsOrderPerSidebar = QStringLiteral("openWidgetsOrderPerSidebar");
// The older layout: one flat list, the only column.
const QString openWidgetsOrder = QStringLiteral("openWidgetsOrder");
const QString widgetType = QStringLiteral("type");
const QString widgetInstance = QStringLiteral("instance");
const QString leftSidebarCount = QStringLiteral("leftSidebarCount");
const QString invisibleProgressBars = QStringLiteral("invisibleProgressBars");
const QString vipSortOrder = QStringLiteral("vipSortOrder");
const QString hideOfflineVips = QStringLiteral("hideOfflineVips");
const QString showGrouped = QStringLiteral("showGrouped");
const QString sortKey = QStringLiteral("sortKey");
const QString sortOrder = QStringLiteral("sortOrder");
const QString displayRange = QStringLiteral("displayRange");
const QString showLockerOnly = QStringLiteral("showLockerOnly");
const QString showAlmostGone = QStringLiteral("showAlmostGone");
const QString showUsed = QStringLiteral("showUsed");
const QString showAlmostNew = QStringLiteral("showAlmostNew");
const QString showEmptySlots = QStringLiteral("showEmptySlots");
// "battleListSortOrder", "vipSortOrder" and the plain "sortOrder" are three separate members.
// Reading one where another was written finds nothing, although the names look interchangeable.
const QString battleListSortOrder = QStringLiteral("battleListSortOrder");
const QString battleListFilters = QStringLiteral("battleListFilters");
const QString showFilters = QStringLiteral("showFilters");
const QString isPartyView = QStringLiteral("isPartyView");
const QString isPrimary = QStringLiteral("isPrimary");
// Stored as plain "name", the same text as presetName of the outfit presets. They do not collide,
// because they belong to different sections, and having two constants lets one text change without
// touching the other.
const QString battleListName = QStringLiteral("name");
// The spell list filters ("showUnkownSpells" is stored so).
const QString showOnlyCurrentVocation = QStringLiteral("showOnlyCurrentVocation");
const QString showOnlyCurrentLevel = QStringLiteral("showOnlyCurrentLevel");
const QString showUnkownSpells = QStringLiteral("showUnkownSpells");
const QString showDruidSpells = QStringLiteral("showDruidSpells");
const QString showKnightSpells = QStringLiteral("showKnightSpells");
const QString showPaladinSpells = QStringLiteral("showPaladinSpells");
const QString showSorcererSpells = QStringLiteral("showSorcererSpells");
const QString showAttackSpellGroup = QStringLiteral("showAttackSpellGroup");
const QString showHealingSpellGroup = QStringLiteral("showHealingSpellGroup");
const QString showSupportSpellGroup = QStringLiteral("showSupportSpellGroup");
const QString showPremiumOnlySpells = QStringLiteral("showPremiumOnlySpells");
const QString showFreeSpells = QStringLiteral("showFreeSpells");
// NPC trade.
const QString allowSellingEquippedItems = QStringLiteral("allowSellingEquippedItems");
const QString ignoreCapacityWhenBuying = QStringLiteral("ignoreCapacityWhenBuying");
const QString purchaseShoppingBagWhenBuying = QStringLiteral("purchaseShoppingBagWhenBuying");
const QString showNameFilter = QStringLiteral("showNameFilter");
const QString allowLargeTradesWithoutWarning = QStringLiteral("allowLargeTradesWithoutWarning");
// Buying and selling keep their sort fields in separate members, so saving a new choice for one
// side leaves the other side's choice as it was.
const QString sortFieldWhenBuying = QStringLiteral("sortFieldWhenBuying");
const QString sortFieldWhenSelling = QStringLiteral("sortFieldWhenSelling");

// "actionbars"
const QString firstVisibleButtons = QStringLiteral("firstVisibleButtons");

// "statusBarData"
const QString statusBarPosition = QStringLiteral("position");
// Holds a word, not a number, and the number behind a word depends on the table: 3 is "parallel"
// in statusBarStyleNames but "left" in statusBarPositionNames, so the tables must not be swapped.
const QString statusBarStyle = QStringLiteral("style");
const QString showExperience = QStringLiteral("showExperience");
const QString showMagicLevel = QStringLiteral("showMagicLevel");
const QString showAxeFighting = QStringLiteral("showAxeFighting");
const QString showClubFighting = QStringLiteral("showClubFighting");
const QString showFistFighting = QStringLiteral("showFistFighting");
const QString showSwordFighting = QStringLiteral("showSwordFighting");
const QString showShielding = QStringLiteral("showShielding");
const QString showDistanceFighting = QStringLiteral("showDistanceFighting");
const QString showFishing = QStringLiteral("showFishing");

// "questtracking"
const QString trackedQuests = QStringLiteral("trackedQuests");

// "outfitdialog" and its outfit presets.
const QString customiseCharacterPresets = QStringLiteral("customiseCharacterPresets");
const QString configureShowOffSocketPresets = QStringLiteral("configureShowOffSocketPresets");
const QString presetName = QStringLiteral("name");
const QString outfit = QStringLiteral("outfit");
const QString mount = QStringLiteral("mount");
const QString summon = QStringLiteral("summon");
// From here the constant and its text often differ: lookId is stored as "id", and colorHead to
// colorLegs as "head", "torso", "detail" and "legs". Search a saved file for the text, not for the
// constant's name.
const QString lookId = QStringLiteral("id");
const QString firstAddOn = QStringLiteral("firstAddOn");
const QString secondAddOn = QStringLiteral("secondAddOn");
const QString color = QStringLiteral("color");
const QString colorHead = QStringLiteral("head");
const QString colorTorso = QStringLiteral("torso");
const QString colorDetail = QStringLiteral("detail");
const QString colorLegs = QStringLiteral("legs");

// "cyclopediaMapConfiguration"
const QString selectedMarkers = QStringLiteral("selectedMarkers");
const QString surfaceView = QStringLiteral("surfaceView");
const QString showNPCMarker = QStringLiteral("showNPCMarker");
const QString showPassageMarker = QStringLiteral("showPassageMarker");
const QString showHouseMarker = QStringLiteral("showHouseMarker");
const QString showNavigation = QStringLiteral("showNavigation");
const QString showDisplay = QStringLiteral("showDisplay");
const QString showAreaAndSubAreaInfo = QStringLiteral("showAreaAndSubAreaInfo");
const QString shadingValue = QStringLiteral("shadingValue");
// JSON member names are compared with their case, so the two capitals at the end matter: "areaId"
// would be a different member.
const QString areaID = QStringLiteral("areaID");
const QString passage = QStringLiteral("passage");
// The texts are the single letters "x", "y" and "z". The longer constant names avoid globals
// called x or y, which a local variable of that name would easily hide.
const QString coordinateX = QStringLiteral("x");
const QString coordinateY = QStringLiteral("y");
const QString coordinateZ = QStringLiteral("z");

// "lootBlackWhitelist"
const QString listType = QStringLiteral("listType");
// The two kinds of list have a member each, so the entries of one can be kept while listType names
// the other. With kind 1, listType is "whitelist" and the matching entries are those of
// whitelistTypes.
const QString blacklistTypes = QStringLiteral("blacklistTypes");
const QString whitelistTypes = QStringLiteral("whitelistTypes");

// "gainandwaste"
const QString gainGaugeVisible = QStringLiteral("gainGaugeVisible");
const QString wasteGaugeVisible = QStringLiteral("wasteGaugeVisible");
const QString gainGraphVisible = QStringLiteral("gainGraphVisible");
const QString wasteGraphVisible = QStringLiteral("wasteGraphVisible");
// The naming differs between the analyser sections: the targets here end in "Target", those of the
// impact and XP analysers in "TargetValue", and the visibility members there begin with "desired",
// which these lack.
const QString gainGaugeTarget = QStringLiteral("gainGaugeTarget");
const QString wasteGaugeTarget = QStringLiteral("wasteGaugeTarget");

// "impactanalyser" (and "showSessionValues" of "damageinputanalyser")
const QString showSessionValues = QStringLiteral("showSessionValues");
const QString desiredDpsGaugeVisible = QStringLiteral("desiredDpsGaugeVisible");
const QString dpsGaugeTargetValue = QStringLiteral("dpsGaugeTargetValue");
const QString desiredHpsGaugeVisible = QStringLiteral("desiredHpsGaugeVisible");
const QString hpsGaugeTargetValue = QStringLiteral("hpsGaugeTargetValue");
const QString desiredDpsGraphVisible = QStringLiteral("desiredDpsGraphVisible");
const QString desiredHpsGraphVisible = QStringLiteral("desiredHpsGraphVisible");
const QString desiredDamageTypesVisible = QStringLiteral("desiredDamageTypesVisible");
const QString maxDamageImpact = QStringLiteral("maxDamageImpact");
const QString maxHealingImpact = QStringLiteral("maxHealingImpact");

// "itemprices"
const QString primaryLootValueSources = QStringLiteral("primaryLootValueSources");
const QString customSalePrices = QStringLiteral("customSalePrices");

// "itemtracking"
const QString trackedItems = QStringLiteral("trackedItems");
const QString objectType = QStringLiteral("objectType");
const QString recordStartTimestamp = QStringLiteral("recordStartTimestamp");
const QString dropCount = QStringLiteral("dropCount");
const QString autoTrackAboveValue = QStringLiteral("autoTrackAboveValue");

// "xpanalyser" (and "showBaseXp" of "huntingsessionanalyser")
const QString desiredExperienceGaugeVisible = QStringLiteral("desiredExperienceGaugeVisible");
const QString experienceGaugeTargetValue = QStringLiteral("experienceGaugeTargetValue");
// The section spells its subject in three ways: "Experience" in the gauge members, "XP" here and
// "Xp" in showBaseXp. Evening them out would cut the link to values already saved.
const QString desiredXPGraphVisible = QStringLiteral("desiredXPGraphVisible");
const QString showBaseXp = QStringLiteral("showBaseXp");

// "damageinputanalyser"
const QString showDamageGraph = QStringLiteral("showDamageGraph");
// The section also uses showSessionValues from the impact analyser's group. Only the text is
// shared: each section has its own file, so the two analysers keep separate values.
const QString showDamageTypes = QStringLiteral("showDamageTypes");
const QString showDamageSources = QStringLiteral("showDamageSources");

} // namespace quarn::config::keys

namespace quarn::config {

// The words of the status bar's position and style; another word reads as the first.
extern const ::shared::TEnumTextMap<int> statusBarPositionNames;
// Unlike the keys, this is a single object defined in another source file. C++ does not fix the
// order in which globals of different source files are constructed, so a global whose constructor
// reads this table may run before the table is filled.
extern const ::shared::TEnumTextMap<int> statusBarStyleNames;
// The quick-loot list kind, 0 black or 1 white; another word reads as "blacklist".
extern const ::shared::TEnumTextMap<int> lootListTypeNames;
// The word of an item whose primary value is its market price (in any letter case);
// items valued by their NPC price, "npc", are not written.
extern const QString marketLootValueSource;
// Because this source is left out when saving, a missing entry carries meaning: an item without
// one counts as valued by its NPC price, and a reader must not take the gap for damaged data.
extern const QString npcLootValueSource;

} // namespace quarn::config
