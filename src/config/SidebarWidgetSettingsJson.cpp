/*
 * Translates the sidebar settings between structs and JSON objects. Widget kinds, filters and sort
 * choices are stored as names: the templates at the top look them up in both directions and drop,
 * or replace by a fallback, what a table does not know. The two base members lie beside a widget's
 * own members in one object; withBase adds them and readSidebarWidgetBase picks them out again.
 * Maps of battle lists and containers become objects whose member names are decimal numbers.
 * Fallbacks are given at each read and are separate from the member initializers of the structs.
 */
#include "config/SidebarWidgetSettingsJson.h"

#include "config/CharacterConfigurationKeys.h"
#include "config/OptionFileEnumerations.h"
#include "config/SidebarWidgetInstances.h"
#include "shared/JsonGetters.h"

#include <QJsonArray>

#include <limits>
#include <optional>

namespace quarn::config {

namespace k = keys;
using ::shared::getJsonArray;
using ::shared::getJsonBool;
using ::shared::getJsonIntClamped;
using ::shared::getJsonString;

namespace {
// As the upper bound for heights it leaves only negative values to be clamped.
constexpr int maxInt = std::numeric_limits<int>::max();

// Together with the next overload this hides the two table types from the callers, so namesOf and
// writeName work with either one.
template <typename E> std::optional<QString> nameOf(const ::shared::TEnumTextBimap<E>& table, int number)
{
    return table.text(static_cast<E>(number));
}

// This table type is searched through its entries; a number without an entry gives an empty
// optional instead of an error.
template <typename E> std::optional<QString> nameOf(const ::shared::TEnumTextMap<E>& table, int number)
{
    const auto entry = table.entries().find(static_cast<E>(number));
    if (entry == table.entries().end())
        return std::nullopt;
    return entry->second;
}

// A missing member arrives here as an undefined value, which is no string, so missing, mistyped
// and unknown names all end in the same empty optional.
template <typename Table> std::optional<int> numberOf(const Table& table, const QJsonValue& name)
{
    if (!name.isString())
        return std::nullopt;
    const auto value = table.value(name.toString());
    if (!value)
        return std::nullopt;
    return static_cast<int>(*value);
}

// Names of the numbers that have one, in the given order.
template <typename Table, typename Numbers> QJsonArray namesOf(const Table& table, const Numbers& numbers)
{
    // The result can be shorter than the input, so positions need not match: of { 4, 99 }, with a
    // name only for 4, one element is left.
    QJsonArray names;
    for (const int number : numbers)
        if (const auto name = nameOf(table, number))
            names.append(*name);
    return names;
}

// Numbers of the known names, in array order.
template <typename Table> std::vector<int> numbersOf(const Table& table, const QJsonArray& names)
{
    // Repeated names stay repeated; a caller that wants each number once must collect them in a
    // set, as the skills reader does.
    std::vector<int> numbers;
    for (const QJsonValue& name : names)
        if (const auto number = numberOf(table, name))
            numbers.push_back(*number);
    return numbers;
}

// A number without a name leaves the member out altogether, so that a later readName finds nothing
// and takes its default.
template <typename Table> void writeName(QJsonObject& object, const QString& key, const Table& table, int number)
{
    if (const auto name = nameOf(table, number))
        object[key] = *name;
}

template <typename Table>
int readName(const QJsonObject& object, const QString& key, const Table& table, int defaultNumber)
{
    return numberOf(table, object.value(key)).value_or(defaultNumber);
}

// Takes the object by value, so a caller can pass its own members as a braced list and get them
// back with the base added. The base is assigned last and would replace a member of the same key.
QJsonObject withBase(const TSidebarWidgetBase& base, QJsonObject object)
{
    object[k::contentHeight] = base.contentHeight;
    object[k::contentMaximized] = base.contentMaximized;
    return object;
}

// The decimal number of a member name; 0 when the name is no number.
int numberOfKey(const QString& key)
{
    return key.toInt();
}
} // namespace

QJsonObject writeSidebarWidgetBase(const TSidebarWidgetBase& settings)
{
    return withBase(settings, {});
}

// Expects the whole widget object, not a nested one. A stored height of -5 becomes 0, and so does
// a missing one.
TSidebarWidgetBase readSidebarWidgetBase(const QJsonObject& object)
{
    return { getJsonIntClamped(object, k::contentHeight, 0, maxInt, 0), getJsonBool(object, k::contentMaximized, true) };
}

// Keeps the order of the panels; a panel type without a name is dropped and the ones behind it
// move up.
QJsonObject writePanelsOrder(const std::vector<int>& panels)
{
    return { { k::panelsOrder, namesOf(sidebarPanelTypeNames, panels) } };
}

// A missing array gives an empty vector, not a default order.
std::vector<int> readPanelsOrder(const QJsonObject& object)
{
    return numbersOf(sidebarPanelTypeNames, getJsonArray(object, k::panelsOrder));
}

// The attack mode is stored under the combatMode key and as a plain number, unlike the choices
// that are stored by name.
QJsonObject writePanelSettings(const TSidebarPanelSettings& settings)
{
    return { { k::minimapZoomLevel, static_cast<double>(settings.minimapZoomLevel) },
        { k::controlButtonsVisible, settings.controlButtonsVisible },
        { k::minimizeInventory, settings.minimizeInventory }, { k::combatMode, settings.attackMode },
        { k::chaseModeEnabled, settings.chaseModeEnabled } };
}

TSidebarPanelSettings readPanelSettings(const QJsonObject& object)
{
    // Starting from the initializers matters for the two tactics without a member in the record:
    // they stay at true and 0.
    TSidebarPanelSettings settings;
    settings.minimapZoomLevel = static_cast<float>(getJsonIntClamped(object, k::minimapZoomLevel, -100, 200, 0));
    // The fallback is false although a fresh TSidebarPanelSettings has true.
    settings.controlButtonsVisible = getJsonBool(object, k::controlButtonsVisible, false);
    settings.minimizeInventory = getJsonBool(object, k::minimizeInventory, false);
    // Only 1 to 3 can come out: 7 becomes 3, 0 becomes 1, and a missing member gives 1.
    settings.attackMode = getJsonIntClamped(object, k::combatMode, 1, 3, 1);
    settings.chaseModeEnabled = getJsonBool(object, k::chaseModeEnabled, true);
    return settings;
}

// Writes an array of sidebars, each an array of widget objects. With both kinds named, (1, 2) is
// written with its instance 2, while (3, 5) is written without one and reads back as (3, 0).
QJsonObject writeOpenWidgets(const TSidebarOpenWidgets& openWidgets)
{
    QJsonArray sidebars;
    for (const auto& sidebar : openWidgets.sidebars) {
        QJsonArray widgets;
        for (const auto& [kind, instance] : sidebar) {
            // An entry is stored by the name of its kind, so one without a name cannot be stored
            // and is left out.
            const auto name = nameOf(widgetTypeNames, kind);
            if (!name)
                continue;
            QJsonObject widget { { k::widgetType, *name } };
            if (sidebarWidgetsWithInstances.count(kind) != 0)
                widget[k::widgetInstance] = instance;
            widgets.append(widget);
        }
        // Added even when it is empty, so that the sidebars behind it keep their index.
        sidebars.append(widgets);
    }
    return { { k::openWidgetsOrderPerSidebar, sidebars }, { k::leftSidebarCount, openWidgets.leftSidebarCount } };
}

// Rebuilds the layout sidebar by sidebar and skips single widgets it cannot identify, keeping the
// rest in order.
TSidebarOpenWidgets readOpenWidgets(const QJsonObject& object)
{
    TSidebarOpenWidgets openWidgets;
    // A layout stored before there were several columns is that one column.
    const QJsonValue legacyOrder = object.value(k::openWidgetsOrder);
    // The older member wins whenever it is an array, even if the newer one is present too.
    // Wrapping it gives the loop the same nested shape: [a, b] becomes [[a, b]], one sidebar with
    // two widgets.
    const QJsonArray sidebars
        = legacyOrder.isArray() ? QJsonArray { legacyOrder } : getJsonArray(object, k::openWidgetsOrderPerSidebar);
    for (const QJsonValue& sidebarValue : sidebars) {
        std::vector<TSidebarWidgetEntry> sidebar;
        // A sidebar value that is no array yields an empty one, so the loop body is skipped but
        // the sidebar still takes its place.
        for (const QJsonValue& widgetValue : sidebarValue.toArray()) {
            const QJsonObject widget = widgetValue.toObject();
            // A value that is no object has become an empty object, has no type name and is
            // skipped here as well.
            const auto kind = numberOf(widgetTypeNames, widget.value(k::widgetType));
            if (!kind)
                continue;
            // Stays 0 for kinds without instances, even if the record carries a number for them.
            int instance = 0;
            if (sidebarWidgetsWithInstances.count(*kind) != 0) {
                const QJsonValue instanceValue = widget.value(k::widgetInstance);
                // The bounds make the cast to int below lossless.
                const auto number = ::shared::getJsonIntegerWithin(instanceValue, INT32_MIN, INT32_MAX);
                // For these kinds the instance tells which widget is meant, so an entry without a
                // usable one is dropped instead of being given 0.
                if (!number)
                    continue;
                instance = static_cast<int>(*number);
            }
            sidebar.emplace_back(*kind, instance);
        }
        openWidgets.sidebars.push_back(std::move(sidebar));
    }
    // Clamped by itself and not compared with the number of sidebars just read.
    openWidgets.leftSidebarCount = getJsonIntClamped(object, k::leftSidebarCount, 0, 253, 0);
    return openWidgets;
}

QJsonObject writeBattleListSettings(const TBattleListSettings& settings)
{
    // The struct has no base member, so one is put together here from its two fields, in the order
    // in which the base declares them.
    return withBase({ settings.contentHeight, settings.contentMaximized },
        { { k::battleListSortOrder, namesOf(battleListSortOrderNames, settings.sortOrder) },
            { k::battleListFilters, namesOf(battleListWidgetFilterKeyNames, settings.filters) },
            { k::showFilters, settings.showFilters }, { k::isPartyView, settings.isPartyView },
            { k::isPrimary, settings.isPrimary }, { k::battleListName, settings.name } });
}

// Fallbacks here are those of the record, not of a fresh object: an empty object gives height 0
// and shown filters, where a fresh one has 38 and hidden ones.
TBattleListSettings readBattleListSettings(const QJsonObject& object)
{
    TBattleListSettings settings;
    const std::vector<int> sortOrder = numbersOf(battleListSortOrderNames, getJsonArray(object, k::battleListSortOrder));
    // Only the first known name counts. If the array starts with an unknown name, numbersOf has
    // already skipped it and the next known one becomes the key; with none left the key is 0. The
    // second element is set to 0 in any case.
    setBattleListSortKey(settings, sortOrder.empty() ? 0 : sortOrder.front());
    settings.filters = numbersOf(battleListWidgetFilterKeyNames, getJsonArray(object, k::battleListFilters));
    settings.showFilters = getJsonBool(object, k::showFilters, true);
    settings.isPartyView = getJsonBool(object, k::isPartyView, false);
    settings.isPrimary = getJsonBool(object, k::isPrimary, false);
    settings.name = getJsonString(object, k::battleListName);
    // Read through the shared reader so that a battle list follows the same height rule as the
    // other widgets.
    const TSidebarWidgetBase base = readSidebarWidgetBase(object);
    settings.contentHeight = base.contentHeight;
    settings.contentMaximized = base.contentMaximized;
    return settings;
}

QJsonObject writeBattleLists(const TBattleListSettingsMap& battleLists)
{
    QJsonObject object;
    // The one-byte key is promoted to int for QString::number, so instance 7 gets the member name
    // "7" and not a character.
    for (const auto& [instance, settings] : battleLists)
        object[QString::number(instance)] = writeBattleListSettings(settings);
    return object;
}

TBattleListSettingsMap readBattleLists(const QJsonObject& object)
{
    TBattleListSettingsMap battleLists;
    // Each member name gives the map key. Names that give the same key, such as "7" and "07",
    // share one entry, and the one visited last stays.
    for (auto member = object.begin(); member != object.end(); ++member)
        battleLists[static_cast<uint8_t>(numberOfKey(member.key()))] = readBattleListSettings(member.value().toObject());
    return battleLists;
}

QJsonObject writeSkillsWidgetSettings(const TSkillsWidgetSettings& settings)
{
    return withBase(
        settings.base, { { k::invisibleProgressBars, namesOf(skillsWidgetProgressBarNames, settings.invisibleProgressBars) } });
}

TSkillsWidgetSettings readSkillsWidgetSettings(const QJsonObject& object)
{
    const std::vector<int> skills = numbersOf(skillsWidgetProgressBarNames, getJsonArray(object, k::invisibleProgressBars));
    // The inner braces build the set from the iterator range, which sorts the numbers and removes
    // duplicates.
    return { readSidebarWidgetBase(object), { skills.begin(), skills.end() } };
}

QJsonObject writeSpellListSettings(const TSpellListSettings& settings)
{
    return withBase(settings.base,
        { { k::showOnlyCurrentVocation, settings.showOnlyCurrentVocation },
            { k::showOnlyCurrentLevel, settings.showOnlyCurrentLevel }, { k::showUnkownSpells, settings.showUnknownSpells },
            { k::showDruidSpells, settings.showDruidSpells }, { k::showKnightSpells, settings.showKnightSpells },
            { k::showPaladinSpells, settings.showPaladinSpells }, { k::showSorcererSpells, settings.showSorcererSpells },
            { k::showAttackSpellGroup, settings.showAttackSpellGroup },
            { k::showHealingSpellGroup, settings.showHealingSpellGroup },
            { k::showSupportSpellGroup, settings.showSupportSpellGroup },
            { k::showPremiumOnlySpells, settings.showPremiumOnlySpells }, { k::showFreeSpells, settings.showFreeSpells } });
}

// Every fallback equals the initializer of its field, so an empty object reads as a fresh
// TSpellListSettings.
TSpellListSettings readSpellListSettings(const QJsonObject& object)
{
    TSpellListSettings settings;
    settings.base = readSidebarWidgetBase(object);
    settings.showOnlyCurrentVocation = getJsonBool(object, k::showOnlyCurrentVocation, false);
    settings.showOnlyCurrentLevel = getJsonBool(object, k::showOnlyCurrentLevel, false);
    // The key constant is spelled differently from the field; reader and writer must use the same
    // constant.
    settings.showUnknownSpells = getJsonBool(object, k::showUnkownSpells, false);
    settings.showDruidSpells = getJsonBool(object, k::showDruidSpells, true);
    settings.showKnightSpells = getJsonBool(object, k::showKnightSpells, true);
    settings.showPaladinSpells = getJsonBool(object, k::showPaladinSpells, true);
    settings.showSorcererSpells = getJsonBool(object, k::showSorcererSpells, true);
    settings.showAttackSpellGroup = getJsonBool(object, k::showAttackSpellGroup, true);
    settings.showHealingSpellGroup = getJsonBool(object, k::showHealingSpellGroup, true);
    settings.showSupportSpellGroup = getJsonBool(object, k::showSupportSpellGroup, true);
    settings.showPremiumOnlySpells = getJsonBool(object, k::showPremiumOnlySpells, true);
    settings.showFreeSpells = getJsonBool(object, k::showFreeSpells, true);
    return settings;
}

QJsonObject writeVipWidgetSettings(const TVipWidgetSettings& settings)
{
    return withBase(settings.base,
        { { k::vipSortOrder, namesOf(vipSortOrderNames, settings.sortOrder) },
            { k::hideOfflineVips, settings.hideOfflineVips }, { k::showGrouped, settings.showGrouped } });
}

TVipWidgetSettings readVipWidgetSettings(const QJsonObject& object)
{
    // The values stand in the order of the struct's declaration. An order without any known name
    // reads as an empty vector.
    return { readSidebarWidgetBase(object), numbersOf(vipSortOrderNames, getJsonArray(object, k::vipSortOrder)),
        getJsonBool(object, k::hideOfflineVips, false), getJsonBool(object, k::showGrouped, false) };
}

QJsonObject writeBestiaryTrackerSettings(const TBestiaryTrackerSettings& settings)
{
    QJsonObject object = writeSidebarWidgetBase(settings.base);
    // Written through writeName and not in a braced list, because a member must be absent when its
    // number has no name.
    writeName(object, k::sortKey, bestiaryTrackerSortKeyNames, settings.sortKey);
    writeName(object, k::sortOrder, sortDirectionNames, settings.sortOrder);
    return object;
}

TBestiaryTrackerSettings readBestiaryTrackerSettings(const QJsonObject& object)
{
    // Key and direction are looked up in different tables and each falls back to 0 on its own, so
    // an unknown key does not discard a valid direction.
    return { readSidebarWidgetBase(object), readName(object, k::sortKey, bestiaryTrackerSortKeyNames, 0),
        readName(object, k::sortOrder, sortDirectionNames, 0) };
}

QJsonObject writeBossCooldownsSettings(const TBossCooldownsSettings& settings)
{
    QJsonObject object = writeSidebarWidgetBase(settings.base);
    // Uses the same key constant as the bestiary tracker but another table, so names are looked up
    // per widget.
    writeName(object, k::sortKey, bossTrackerSortKeyNames, settings.sortKey);
    return object;
}

QJsonObject writeNpcTradeSettings(const TNpcTradeSettings& settings)
{
    QJsonObject object = withBase(settings.base,
        { { k::allowSellingEquippedItems, settings.allowSellingEquippedItems },
            { k::ignoreCapacityWhenBuying, settings.ignoreCapacityWhenBuying },
            { k::purchaseShoppingBagWhenBuying, settings.purchaseShoppingBagWhenBuying },
            { k::showNameFilter, settings.showNameFilter },
            { k::allowLargeTradesWithoutWarning, settings.allowLargeTradesWithoutWarning } });
    // Both fields share one table. They follow the braced list because either can be left out when
    // its number has no name.
    writeName(object, k::sortFieldWhenBuying, npcTradeSortFieldNames, settings.sortFieldWhenBuying);
    writeName(object, k::sortFieldWhenSelling, npcTradeSortFieldNames, settings.sortFieldWhenSelling);
    return object;
}

TNpcTradeSettings readNpcTradeSettings(const QJsonObject& object)
{
    TNpcTradeSettings settings;
    settings.base = readSidebarWidgetBase(object);
    settings.allowSellingEquippedItems = getJsonBool(object, k::allowSellingEquippedItems, false);
    settings.ignoreCapacityWhenBuying = getJsonBool(object, k::ignoreCapacityWhenBuying, false);
    settings.purchaseShoppingBagWhenBuying = getJsonBool(object, k::purchaseShoppingBagWhenBuying, false);
    settings.showNameFilter = getJsonBool(object, k::showNameFilter, true);
    settings.allowLargeTradesWithoutWarning = getJsonBool(object, k::allowLargeTradesWithoutWarning, false);
    settings.sortFieldWhenBuying = readName(object, k::sortFieldWhenBuying, npcTradeSortFieldNames, 0);
    // Falls back to 3, not to 0 as for buying, in step with the struct's initializer.
    settings.sortFieldWhenSelling = readName(object, k::sortFieldWhenSelling, npcTradeSortFieldNames, 3);
    return settings;
}

QJsonObject writeContainersSettings(const TContainersSettings& containers)
{
    QJsonObject object;
    // Each container has only the base settings, so its record is the bare base object under its
    // number.
    for (const auto& [number, settings] : containers)
        object[QString::number(number)] = writeSidebarWidgetBase(settings);
    return object;
}

TContainersSettings readContainersSettings(const QJsonObject& object)
{
    TContainersSettings containers;
    // A member that is no object is read as an empty one and still gives an entry, with height 0
    // and the maximized flag set.
    for (auto member = object.begin(); member != object.end(); ++member)
        containers[numberOfKey(member.key())] = readSidebarWidgetBase(member.value().toObject());
    return containers;
}

QJsonObject writeTournamentLeaderboardSettings(const TTournamentLeaderboardSettings& settings)
{
    QJsonObject object = writeSidebarWidgetBase(settings.base);
    // A range without a name leaves a record with only the base members.
    writeName(object, k::displayRange, leaderboardDisplayRangeNames, settings.displayRange);
    return object;
}

QJsonObject writeDepotSearchSettings(const TDepotSearchSettings& settings)
{
    // The flag is written even when false, so the record does not depend on a reader's fallback.
    return withBase(settings.base, { { k::showLockerOnly, settings.showLockerOnly } });
}

QJsonObject writeImbuementTrackerSettings(const TImbuementTrackerSettings& settings)
{
    return withBase(settings.base,
        { { k::showAlmostGone, settings.showAlmostGone }, { k::showUsed, settings.showUsed },
            { k::showAlmostNew, settings.showAlmostNew }, { k::showEmptySlots, settings.showEmptySlots } });
}

TImbuementTrackerSettings readImbuementTrackerSettings(const QJsonObject& object)
{
    // The four calls must follow the declaration order of the flags, since only their position
    // links them to the fields. An empty object turns all of them on.
    return { readSidebarWidgetBase(object), getJsonBool(object, k::showAlmostGone, true),
        getJsonBool(object, k::showUsed, true), getJsonBool(object, k::showAlmostNew, true),
        getJsonBool(object, k::showEmptySlots, true) };
}

} // namespace quarn::config
