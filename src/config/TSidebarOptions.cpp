/*
 * Keeps a character's sidebar settings in memory, converts them to and from one JSON section and
 * announces changes through Qt signals. A load replaces the parts it finds in the section, repairs
 * the battle lists, hands the panel settings to the action maker and then emits change signals.
 * Setters for plain records go through setRecord, while the battle lists live in a map keyed by
 * number and have methods of their own. Both kinds change the state first and signal afterwards,
 * ending with configurationChangedFromUserInput, which a load does not emit. The primary and the
 * party view list are recognised by their flags, so either may sit under a number other than its
 * default.
 */
#include "config/TSidebarOptions.h"

#include "config/CharacterConfigurationKeys.h"
#include "config/OptionFileEnumerations.h"
#include "config/SidebarWidgetSettingsJson.h"
#include "shared/JsonGetters.h"

#include <QDebug>

#include <stdexcept>

namespace quarn::config {

namespace k = keys;

namespace {
const char* const noPrimaryBattleList = "there are no options for the primary battle list";

// Looks the stored text up in the table and returns the enumerator as an int, the form in which
// the records keep it. A text that the table does not know gives 0, so a record with an unknown
// name still loads.
template <typename E> int nameToNumber(const ::shared::TEnumTextBimap<E>& table, const QJsonObject& object, const QString& key)
{
    const auto value = table.value(::shared::getJsonString(object, key));
    return value ? static_cast<int>(*value) : 0;
}

// The values are given by position, so their order has to follow the order of the record's
// members: the part common to the widgets first, then the sort key.
TBossCooldownsSettings readBossCooldownsSettings(const QJsonObject& object)
{
    return { readSidebarWidgetBase(object), nameToNumber(bossTrackerSortKeyNames, object, k::sortKey) };
}

// An unknown display range becomes 0 through nameToNumber, and the common widget part is read
// regardless of it.
TTournamentLeaderboardSettings readTournamentLeaderboardSettings(const QJsonObject& object)
{
    return { readSidebarWidgetBase(object), nameToNumber(leaderboardDisplayRangeNames, object, k::displayRange) };
}

TDepotSearchSettings readDepotSearchSettings(const QJsonObject& object)
{
    return { readSidebarWidgetBase(object), ::shared::getJsonBool(object, k::showLockerOnly, false) };
}

// Clears `flag` on every list after the first in instance order that has it; tells whether one had it.
bool keepFirstFlag(TBattleListSettingsMap& battleLists, bool TBattleListSettings::*flag)
{
    bool found = false;
    for (auto& [number, settings] : battleLists) {
        // The first flagged list fails this test because found is still false, and sets found in
        // the branch below. With lists 3 and 7 both flagged, 3 keeps the flag and 7 loses it but
        // keeps its other settings.
        if (settings.*flag && found)
            settings.*flag = false;
        else if (settings.*flag)
            found = true;
    }
    return found;
}

// Makes `instance` free for a fresh special list: a list stored there moves to its own special number when it
// is the other special list and that number is free, else to the lowest number in use by no list.
void moveAsideFrom(TBattleListSettingsMap& battleLists, uint8_t instance)
{
    // If nothing is stored under the number, it is free already and the map stays as it is.
    const auto held = battleLists.find(instance);
    if (held == battleLists.end())
        return;
    // The value -1 stands for "no target yet", which is why this is an int and not the uint8_t
    // used for the map's keys.
    int target = -1;
    // A special list goes to its own default number if that is free. For example, a primary list
    // stored under 253 moves to 254 when a fresh party view needs 253.
    if (held->second.isPrimary && !battleLists.count(TSidebarOptions::primaryBattleListInstance))
        target = TSidebarOptions::primaryBattleListInstance;
    else if (held->second.isPartyView && !battleLists.count(TSidebarOptions::partyViewBattleListInstance))
        target = TSidebarOptions::partyViewBattleListInstance;
    // Runs only while no target has been chosen, and stops at the first gap. The bound leaves out
    // 253 and 254, so an ordinary list can land on 0 to 252: with 0, 1 and 3 in use it gets 2.
    for (int number = 0; target < 0 && number < TSidebarOptions::partyViewBattleListInstance; ++number)
        if (!battleLists.count(static_cast<uint8_t>(number)))
            target = number;
    // Reached when 0 to 252 are all taken and no special number applied. The entry stays in place,
    // and the caller then overwrites it with the fresh list.
    if (target < 0) {
        qWarning() << "The battle list stored under" << instance << "gives way to a fresh special list: no number is free";
        return;
    }
    qWarning() << "The battle list stored under" << instance << "moves to" << target
               << "to make room for a fresh special list";
    // The settings are copied, flags included, before the old entry is erased, because held refers
    // to that entry and cannot be used afterwards.
    battleLists[static_cast<uint8_t>(target)] = held->second;
    battleLists.erase(held);
}
} // namespace

TSidebarOptions::TSidebarOptions(TSetTacticsActionMaker makeSetTacticsAction, QObject* parent)
    : ICharacterConfigurationBase(parent)
    , m_makeSetTacticsAction(std::move(makeSetTacticsAction))
{
    // Opens the battle list widget under the number that the next call gives to the fresh primary
    // list, so the open widget and its settings match from the start.
    appendWidgetToFirstSidebar(m_openWidgets, static_cast<int>(EWidgetType::BATTLE_LIST), primaryBattleListInstance);
    // The map is still empty here, so this creates a fresh party view under 253 and a fresh
    // primary list under 254. primaryBattleListOptions can therefore be called before any section
    // has been loaded.
    normaliseBattleLists();
}

QString TSidebarOptions::getSectionName() const
{
    return k::sidebarsSection;
}

// Writes each part under the key from which loadSection reads it. A new part needs an entry here
// and a load call there, or its value does not survive a save and a load.
QJsonObject TSidebarOptions::saveSection() const
{
    return {
        { k::sidebarPanelsMangerOptions, writePanelsOrder(m_panelsOrder) },
        { k::sidebarPanelsOptions, writePanelSettings(m_panelSettings) },
        { k::sidebarWidgetsMangerOptions, writeOpenWidgets(m_openWidgets) },
        { k::preyWidgetOptions, writeSidebarWidgetBase(m_prey) },
        { k::battleListsOptions, writeBattleLists(m_battleLists) },
        { k::skillsWidgetOptions, writeSkillsWidgetSettings(m_skills) },
        { k::spellListWidgetOptions, writeSpellListSettings(m_spellList) },
        { k::vipWidgetOptions, writeVipWidgetSettings(m_vip) },
        { k::huntingSessionAnalyserWidgetOptions, writeSidebarWidgetBase(m_huntingSessionAnalyser) },
        { k::impactAnalyserWidgetOptions, writeSidebarWidgetBase(m_impactAnalyser) },
        { k::damageInputAnalyserWidgetOptions, writeSidebarWidgetBase(m_damageInputAnalyser) },
        { k::lootAnalyserWidgetOptions, writeSidebarWidgetBase(m_lootAnalyser) },
        { k::supplyAnalyserWidgetOptions, writeSidebarWidgetBase(m_supplyAnalyser) },
        { k::lootTrackerWidgetOptions, writeSidebarWidgetBase(m_lootTracker) },
        { k::xpAnalyserWidgetOptions, writeSidebarWidgetBase(m_xpAnalyser) },
        { k::questTrackerWidgetOptions, writeSidebarWidgetBase(m_questTracker) },
        { k::bestiaryTrackerWidgetOptions, writeBestiaryTrackerSettings(m_bestiaryTracker) },
        { k::bossTrackerWidgetOptions, writeBossCooldownsSettings(m_bossTracker) },
        { k::npcTradeOptions, writeNpcTradeSettings(m_npcTrade) },
        { k::containersOptions, writeContainersSettings(m_containers) },
        { k::unjustifiedPointsOptions, writeSidebarWidgetBase(m_unjustifiedPoints) },
        { k::analyticsSelectorOptions, writeSidebarWidgetBase(m_analyticsSelector) },
        { k::tournamentLeaderboardWidgetOptions, writeTournamentLeaderboardSettings(m_tournamentLeaderboard) },
        { k::deoptSearchWidgetOptions, writeDepotSearchSettings(m_depotSearch) },
        { k::partyHuntAnalyserOptions, writeSidebarWidgetBase(m_partyHuntAnalyser) },
        { k::imbuementTrackerWidgetOptions, writeImbuementTrackerSettings(m_imbuementTracker) },
    };
}

// Reads every part first, then repairs the battle lists, and only then publishes and signals, so a
// slot that looks at several parts finds them all loaded. The signals are sent without comparing
// old and new values.
void TSidebarOptions::loadSection(const QJsonObject& section)
{
    // Takes the member by reference and the reader as a parameter, so one helper serves parts of
    // different types.
    const auto load = [&section](const QString& key, auto& member, auto reader) {
        const QJsonValue value = section.value(key);
        // A missing key yields an undefined value, which is not an object, so the member keeps
        // what it held. A section with nothing but the prey entry changes m_prey and leaves the
        // other parts alone, which also means that a load does not reset them to defaults.
        if (value.isObject())
            member = reader(value.toObject());
    };
    load(k::sidebarPanelsMangerOptions, m_panelsOrder, readPanelsOrder);
    load(k::sidebarPanelsOptions, m_panelSettings, readPanelSettings);
    load(k::sidebarWidgetsMangerOptions, m_openWidgets, readOpenWidgets);
    load(k::preyWidgetOptions, m_prey, readSidebarWidgetBase);
    // Replaces the whole map and does not merge it with the lists held before. The stored lists
    // may lack a special list or flag several, which is settled after the last part is read.
    load(k::battleListsOptions, m_battleLists, readBattleLists);
    load(k::skillsWidgetOptions, m_skills, readSkillsWidgetSettings);
    load(k::spellListWidgetOptions, m_spellList, readSpellListSettings);
    load(k::vipWidgetOptions, m_vip, readVipWidgetSettings);
    load(k::huntingSessionAnalyserWidgetOptions, m_huntingSessionAnalyser, readSidebarWidgetBase);
    load(k::impactAnalyserWidgetOptions, m_impactAnalyser, readSidebarWidgetBase);
    load(k::damageInputAnalyserWidgetOptions, m_damageInputAnalyser, readSidebarWidgetBase);
    load(k::lootAnalyserWidgetOptions, m_lootAnalyser, readSidebarWidgetBase);
    load(k::supplyAnalyserWidgetOptions, m_supplyAnalyser, readSidebarWidgetBase);
    load(k::lootTrackerWidgetOptions, m_lootTracker, readSidebarWidgetBase);
    load(k::xpAnalyserWidgetOptions, m_xpAnalyser, readSidebarWidgetBase);
    load(k::questTrackerWidgetOptions, m_questTracker, readSidebarWidgetBase);
    load(k::bestiaryTrackerWidgetOptions, m_bestiaryTracker, readBestiaryTrackerSettings);
    load(k::bossTrackerWidgetOptions, m_bossTracker, readBossCooldownsSettings);
    load(k::npcTradeOptions, m_npcTrade, readNpcTradeSettings);
    load(k::containersOptions, m_containers, readContainersSettings);
    load(k::unjustifiedPointsOptions, m_unjustifiedPoints, readSidebarWidgetBase);
    load(k::analyticsSelectorOptions, m_analyticsSelector, readSidebarWidgetBase);
    load(k::tournamentLeaderboardWidgetOptions, m_tournamentLeaderboard, readTournamentLeaderboardSettings);
    load(k::deoptSearchWidgetOptions, m_depotSearch, readDepotSearchSettings);
    load(k::partyHuntAnalyserOptions, m_partyHuntAnalyser, readSidebarWidgetBase);
    load(k::imbuementTrackerWidgetOptions, m_imbuementTracker, readImbuementTrackerSettings);
    // Has to come after the lists are read and before the signals, since it can add, move or
    // unflag lists and the loop below announces the numbers that result. The action that follows
    // is made from the panel settings just loaded, and is skipped when the maker is an empty
    // function.
    normaliseBattleLists();

    if (m_makeSetTacticsAction)
        emit publishGameAction(m_makeSetTacticsAction(m_panelSettings));

    emit sidebarPanelsManagerOptionsChanged();
    emit sidebarPanelsOptionsChanged();
    emit sidebarWidgetsManagerOptionsChanged();
    emit preyWidgetOptionsChanged();
    for (const auto& entry : m_battleLists)
        emit battleListWidgetOptionsChanged(entry.first);
    emit skillsWidgetOptionsChanged();
    emit spellListWidgetOptionsChanged();
    emit vipWidgetOptionsChanged();
    emit huntingSessionAnalyserWidgetOptionsChanged();
    emit impactAnalyserWidgetOptionsChanged();
    emit lootAnalyserWidgetOptionsChanged();
    // Announces the supply analyser's settings: the setter for m_supplyAnalyser uses this same
    // signal despite the different name.
    emit wasteAnalyserWidgetOptionsChanged();
    emit lootTrackerWidgetOptionsChanged();
    // Likewise belongs to m_xpAnalyser, whose setter emits it too.
    emit progressAnalyserWidgetOptionsChanged();
    emit questTrackerWidgetOptionsChanged();
    emit bestiaryTrackerWidgetOptionsChanged();
    emit npcTradeOptionsChanged();
    emit optionsForAllContainersChanged();
    emit unjustifiedPointsWidgetOptionsChanged();
    emit analyticsSelectorWidgetOptionsChanged();
    emit tournamentLeaderboardWidgetOptionsChanged();
    emit depotSearchWidgetOptionsChanged();
    emit partyHuntAnalyserhWidgetOptionsChanged();
}

// Common body of the setters for plain records. The signal is passed as a pointer to a member
// function, so each setter names its own. The template can be defined here and not in the header
// because it is private and its callers are in this file.
template <typename Record, typename Signal>
void TSidebarOptions::setRecord(Record& member, const Record& value, Signal signal)
{
    // An equal value stops here, so neither signal goes out. This keeps a slot that writes back
    // the value it has just read from starting an endless round of signals.
    if (member == value)
        return;
    // Stored before the signals, because a directly connected slot runs during the emit and reads
    // the new value through the getter.
    member = value;
    emit(this->*signal)();
    emit configurationChangedFromUserInput();
}

// Leaves one list with each flag and creates whichever special list is missing. It emits nothing
// itself; the constructor has no listeners yet and loadSection signals afterwards.
void TSidebarOptions::normaliseBattleLists()
{
    // A stored list is never overwritten by a fresh one: the player may keep a primary list under the party
    // view's number or the other way round.
    const bool hasPartyView = keepFirstFlag(m_battleLists, &TBattleListSettings::isPartyView);
    // Both answers are taken before any list is moved or added. They stay right, since moving a
    // list keeps its flags and a fresh list carries just the flag that was missing.
    const bool hasPrimary = keepFirstFlag(m_battleLists, &TBattleListSettings::isPrimary);
    const auto addFresh = [this](bool TBattleListSettings::*flag, uint8_t instance) {
        // Must run before the assignment below, which would otherwise replace a list that the
        // player had stored under this number.
        moveAsideFrom(m_battleLists, instance);
        TBattleListSettings fresh;
        fresh.*flag = true;
        m_battleLists[instance] = fresh;
    };
    // Example: the only list is a primary one under 253. No party view exists, so the primary list
    // moves to 254 and a fresh party view takes 253; the step below then has nothing to do.
    if (!hasPartyView)
        addFresh(&TBattleListSettings::isPartyView, partyViewBattleListInstance);
    // Example: ordinary lists sit under 253 and 254 and neither flag is set. The step above has
    // moved the first to 0 and put the party view under 253, so the second moves to 1 and the
    // fresh primary list takes 254.
    if (!hasPrimary)
        addFresh(&TBattleListSettings::isPrimary, primaryBattleListInstance);
}

const TBattleListSettingsMap& TSidebarOptions::battleListsOptions() const
{
    return m_battleLists;
}

const TBattleListSettings& TSidebarOptions::primaryBattleListOptions() const
{
    // Searches by flag and does not look under 254 directly, as makePrimaryBattleList can put the
    // primary list under another number. The result refers to the entry in the map, so copy it
    // before replacing or removing that entry.
    for (const auto& entry : m_battleLists)
        if (entry.second.isPrimary)
            return entry.second;
    throw std::runtime_error(noPrimaryBattleList);
}

// Takes the map as given, without repairing the flags, so the caller has to supply one that
// includes a primary list.
void TSidebarOptions::setBattleListsOptions(const TBattleListSettingsMap& battleLists)
{
    // Comparing whole maps lets makePrimaryBattleList and makePartyViewBattleList call this
    // without checking first: if the list already has the requested role and number, nothing is
    // signalled.
    if (battleLists == m_battleLists)
        return;
    m_battleLists = battleLists;
    // Signals every list in the new map, including those whose settings did not change. Directly
    // connected slots run inside this loop while it walks m_battleLists.
    for (const auto& entry : m_battleLists)
        emit battleListWidgetOptionsChanged(entry.first);
    emit configurationChangedFromUserInput();
}

// Stores without comparing, so an equal value raises both signals too. A number that is not in the
// map yet gets a new entry.
void TSidebarOptions::setBattleListOptions(uint8_t instance, const TBattleListSettings& settings)
{
    m_battleLists[instance] = settings;
    emit battleListWidgetOptionsChanged(instance);
    emit configurationChangedFromUserInput();
}

// Erasing an unknown number changes nothing in the map, yet the signal is still sent. After the
// primary list has been removed, primaryBattleListOptions throws until some list carries the flag
// again.
void TSidebarOptions::removeBattleListOptions(uint8_t instance)
{
    m_battleLists.erase(instance);
    emit configurationChangedFromUserInput();
}

// Moves the primary list's settings to the given number; the flag is not simply set on the list
// found there. With the primary under 254, a call with 5 leaves its settings under 5 and nothing
// under 254.
void TSidebarOptions::makePrimaryBattleList(uint8_t instance)
{
    // Throws when there is no primary list, before anything has been changed.
    const TBattleListSettings options = primaryBattleListOptions();
    TBattleListSettingsMap copy;
    for (const auto& entry : m_battleLists)
        if (!entry.second.isPrimary)
            copy.insert(entry);
    // The loop above left out the old primary entry, so the result holds it once, under the new
    // number. An entry copied under that number is replaced.
    copy[instance] = options;
    setBattleListsOptions(copy);
}

void TSidebarOptions::makePartyViewBattleList(uint8_t instance)
{
    // The primary list cannot be moved out of its own default number: turning it into the
    // party view there would leave no primary list at all.
    const auto current = m_battleLists.find(instance);
    if (instance == primaryBattleListInstance && current != m_battleLists.end() && current->second.isPrimary) {
        qWarning() << "The primary battle list" << instance << "cannot become the party view; ignored";
        return;
    }

    // Start values for the case where no party view exists: default settings with just the flag
    // set. An existing party view replaces them below, so its settings move along with it.
    TBattleListSettings options;
    options.isPartyView = true;
    for (const auto& entry : m_battleLists) {
        if (entry.second.isPartyView) {
            options = entry.second;
            break;
        }
    }
    // Built on the side and handed over in one piece, so listeners do not see a state in which the
    // party view is missing.
    TBattleListSettingsMap copy;
    for (const auto& entry : m_battleLists)
        if (!entry.second.isPartyView)
            copy.insert(entry);
    // The primary list must be saved to 254 before the party view overwrites this number. With the
    // primary under 10 and the party view under 253, a call with 10 ends with the party view under
    // 10 and the primary list under 254.
    const auto held = copy.find(instance);
    if (held != copy.end() && held->second.isPrimary)
        copy[primaryBattleListInstance] = held->second;
    copy[instance] = options;
    setBattleListsOptions(copy);
}

// clang-format off
const std::vector<int>& TSidebarOptions::sidebarPanelsManagerOptions() const { return m_panelsOrder; }
// The setters below follow this pattern: setRecord compares, stores, emits the signal named here
// and then reports a user change. The getters return references to the members, so a held
// reference shows later changes.
void TSidebarOptions::setSidebarPanelsManagerOptions(const std::vector<int>& panels) { setRecord(m_panelsOrder, panels, &TSidebarOptions::sidebarPanelsManagerOptionsChanged); }
const TSidebarPanelSettings& TSidebarOptions::sidebarPanelsOptions() const { return m_panelSettings; }
void TSidebarOptions::setSidebarPanelsOptions(const TSidebarPanelSettings& settings) { setRecord(m_panelSettings, settings, &TSidebarOptions::sidebarPanelsOptionsChanged); }
const TSidebarOpenWidgets& TSidebarOptions::sidebarWidgetsManagerOptions() const { return m_openWidgets; }
void TSidebarOptions::setSidebarWidgetsManagerOptions(const TSidebarOpenWidgets& openWidgets) { setRecord(m_openWidgets, openWidgets, &TSidebarOptions::sidebarWidgetsManagerOptionsChanged); }
const TSidebarWidgetBase& TSidebarOptions::preyWidgetOptions() const { return m_prey; }
void TSidebarOptions::setPreyWidgetOptions(const TSidebarWidgetBase& settings) { setRecord(m_prey, settings, &TSidebarOptions::preyWidgetOptionsChanged); }
const TSkillsWidgetSettings& TSidebarOptions::skillsWidgetOptions() const { return m_skills; }
void TSidebarOptions::setSkillsWidgetOptions(const TSkillsWidgetSettings& settings) { setRecord(m_skills, settings, &TSidebarOptions::skillsWidgetOptionsChanged); }
const TSpellListSettings& TSidebarOptions::spellListWidgetOptions() const { return m_spellList; }
void TSidebarOptions::setSpellListWidgetOptions(const TSpellListSettings& settings) { setRecord(m_spellList, settings, &TSidebarOptions::spellListWidgetOptionsChanged); }
const TVipWidgetSettings& TSidebarOptions::vipWidgetOptions() const { return m_vip; }
void TSidebarOptions::setVipWidgetOptions(const TVipWidgetSettings& settings) { setRecord(m_vip, settings, &TSidebarOptions::vipWidgetOptionsChanged); }
const TSidebarWidgetBase& TSidebarOptions::huntingSessionAnalyserWidgetOptions() const { return m_huntingSessionAnalyser; }
void TSidebarOptions::setHuntingSessionAnalyserWidgetOptions(const TSidebarWidgetBase& settings) { setRecord(m_huntingSessionAnalyser, settings, &TSidebarOptions::huntingSessionAnalyserWidgetOptionsChanged); }
const TSidebarWidgetBase& TSidebarOptions::impactAnalyserWidgetOptions() const { return m_impactAnalyser; }
void TSidebarOptions::setImpactAnalyserWidgetOptions(const TSidebarWidgetBase& settings) { setRecord(m_impactAnalyser, settings, &TSidebarOptions::impactAnalyserWidgetOptionsChanged); }
const TSidebarWidgetBase& TSidebarOptions::damageInputAnalyserWidgetOptions() const { return m_damageInputAnalyser; }
void TSidebarOptions::setDamageInputAnalyserWidgetOptions(const TSidebarWidgetBase& settings) { setRecord(m_damageInputAnalyser, settings, &TSidebarOptions::damageInputAnalyserWidgetOptionsChanged); }
const TSidebarWidgetBase& TSidebarOptions::lootAnalyserWidgetOptions() const { return m_lootAnalyser; }
void TSidebarOptions::setLootAnalyserWidgetOptions(const TSidebarWidgetBase& settings) { setRecord(m_lootAnalyser, settings, &TSidebarOptions::lootAnalyserWidgetOptionsChanged); }
const TSidebarWidgetBase& TSidebarOptions::supplyAnalyserWidgetOptions() const { return m_supplyAnalyser; }
// The signal's name says waste, not supply; listeners for these settings have to connect to that
// one.
void TSidebarOptions::setSupplyAnalyserWidgetOptions(const TSidebarWidgetBase& settings) { setRecord(m_supplyAnalyser, settings, &TSidebarOptions::wasteAnalyserWidgetOptionsChanged); }
const TSidebarWidgetBase& TSidebarOptions::lootTrackerWidgetOptions() const { return m_lootTracker; }
void TSidebarOptions::setLootTrackerWidgetOptions(const TSidebarWidgetBase& settings) { setRecord(m_lootTracker, settings, &TSidebarOptions::lootTrackerWidgetOptionsChanged); }
const TSidebarWidgetBase& TSidebarOptions::xpAnalyserWidgetOptions() const { return m_xpAnalyser; }
// Here the signal is named after progress, while the settings are those of the XP analyser.
void TSidebarOptions::setXpAnalyserWidgetOptions(const TSidebarWidgetBase& settings) { setRecord(m_xpAnalyser, settings, &TSidebarOptions::progressAnalyserWidgetOptionsChanged); }
const TSidebarWidgetBase& TSidebarOptions::questTrackerWidgetOptions() const { return m_questTracker; }
void TSidebarOptions::setQuestTrackerWidgetOptions(const TSidebarWidgetBase& settings) { setRecord(m_questTracker, settings, &TSidebarOptions::questTrackerWidgetOptionsChanged); }
const TBestiaryTrackerSettings& TSidebarOptions::bestiaryTrackerWidgetOptions() const { return m_bestiaryTracker; }
void TSidebarOptions::setBestiaryTrackerWidgetOptions(const TBestiaryTrackerSettings& settings) { setRecord(m_bestiaryTracker, settings, &TSidebarOptions::bestiaryTrackerWidgetOptionsChanged); }
const TBossCooldownsSettings& TSidebarOptions::bossTrackerWidgetOptions() const { return m_bossTracker; }
void TSidebarOptions::setBossTrackerWidgetOptions(const TBossCooldownsSettings& settings) { setRecord(m_bossTracker, settings, &TSidebarOptions::bossTrackerWidgetOptionsChanged); }
const TNpcTradeSettings& TSidebarOptions::npcTradeOptions() const { return m_npcTrade; }
void TSidebarOptions::setNpcTradeOptions(const TNpcTradeSettings& settings) { setRecord(m_npcTrade, settings, &TSidebarOptions::npcTradeOptionsChanged); }
const TContainersSettings& TSidebarOptions::containersOptions() const { return m_containers; }
// One record covers all containers, so its signal carries no container number.
void TSidebarOptions::setContainersOptions(const TContainersSettings& containers) { setRecord(m_containers, containers, &TSidebarOptions::optionsForAllContainersChanged); }
const TSidebarWidgetBase& TSidebarOptions::unjustifiedPointsOptions() const { return m_unjustifiedPoints; }
void TSidebarOptions::setUnjustifiedPointsOptions(const TSidebarWidgetBase& settings) { setRecord(m_unjustifiedPoints, settings, &TSidebarOptions::unjustifiedPointsWidgetOptionsChanged); }
const TSidebarWidgetBase& TSidebarOptions::analyticsSelectorOptions() const { return m_analyticsSelector; }
void TSidebarOptions::setAnalyticsSelectorOptions(const TSidebarWidgetBase& settings) { setRecord(m_analyticsSelector, settings, &TSidebarOptions::analyticsSelectorWidgetOptionsChanged); }
const TTournamentLeaderboardSettings& TSidebarOptions::tournamentLeaderboardWidgetOptions() const { return m_tournamentLeaderboard; }
void TSidebarOptions::setTournamentLeaderboardWidgetOptions(const TTournamentLeaderboardSettings& settings) { setRecord(m_tournamentLeaderboard, settings, &TSidebarOptions::tournamentLeaderboardWidgetOptionsChanged); }
const TDepotSearchSettings& TSidebarOptions::depotSearchWidgetOptions() const { return m_depotSearch; }
void TSidebarOptions::setDepotSearchWidgetOptions(const TDepotSearchSettings& settings) { setRecord(m_depotSearch, settings, &TSidebarOptions::depotSearchWidgetOptionsChanged); }
const TSidebarWidgetBase& TSidebarOptions::partyHuntAnalyserOptions() const { return m_partyHuntAnalyser; }
// The spelling of the signal is part of its interface, so a string-based connect has to use it
// exactly as declared.
void TSidebarOptions::setPartyHuntAnalyserOptions(const TSidebarWidgetBase& settings) { setRecord(m_partyHuntAnalyser, settings, &TSidebarOptions::partyHuntAnalyserhWidgetOptionsChanged); }
const TImbuementTrackerSettings& TSidebarOptions::imbuementTrackerWidgetOptions() const { return m_imbuementTracker; }
void TSidebarOptions::setImbuementTrackerWidgetOptions(const TImbuementTrackerSettings& settings) { setRecord(m_imbuementTracker, settings, &TSidebarOptions::imbuementTrackerWidgetOptionsChanged); }
// clang-format on

} // namespace quarn::config
