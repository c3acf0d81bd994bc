/*
 * Builds the default presets as a JSON document from constant tables, then reads that document
 * back with readHotkeyOptions. Vocation sets start in the document with action bar mappings and
 * empty key bindings; the global shortcuts are merged into them only after reading. Both the
 * document and the parsed result are function-local statics, made on first use and shared by later
 * calls, while callers get copies of the sets.
 */
#include "config/DefaultHotkeySets.h"
#include "config/CharacterConfigurationKeys.h"
#include "config/ClientOptionsKeys.h"
#include "config/HotkeyActionCatalogue.h"
#include "config/HotkeyOptionsJson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <stdexcept>

namespace quarn::config {

// These names are the set keys in the document and the lookup names for the parsed sets. They are
// constructed at start-up, so the document must not be requested from another file's static
// initialiser that may run earlier.
const QString globalShortcutsSetName = QStringLiteral("GlobalShortcuts");
const QString knightSetName = QStringLiteral("Knight");
const QString paladinSetName = QStringLiteral("Paladin");
const QString sorcererSetName = QStringLiteral("Sorcerer");
const QString druidSetName = QStringLiteral("Druid");

namespace {

// One row can feed either chat mode list or both. Return has two rows, ChatModeTemporaryOn for
// chat off and PressEnterInChat for chat on, so the key does different things by mode without two
// bindings meeting in one list.
struct TDefaultBinding {
    const char* keySequence;
    const char* action;
    bool chatOff;
    bool chatOn;
};

// The global shortcuts in document order; the function keys follow them.
const TDefaultBinding globalShortcuts[] = {
    { "Ctrl+A", "SelectAll", false, true },
    { "Ctrl+B", "ToggleBattlelist", true, true },
    { "Ctrl+C", "Copy", true, true },
    { "Alt+D", "ShowDefaultChannel", true, true },
    { "Ctrl+E", "CloseCurrentChannel", true, true },
    { "Ctrl+F", "ToggleFullscreen", true, true },
    { "Ctrl+G", "ChangeCharacter", true, true },
    { "Ctrl+H", "ShowLenshelp", true, true },
    { "Ctrl+I", "ShowIgnorelist", true, true },
    { "Ctrl+J", "NextHotkeyPreset", true, true },
    { "Ctrl+K", "ShowOptionsHotkeys", true, true },
    { "Ctrl+L", "Logout", true, true },
    { "Ctrl+M", "ToggleShowServermessagesInCurrentChannel", true, true },
    { "Ctrl+N", "ToggleCreatureHudsVisible", true, true },
    { "Ctrl+O", "OpenChannelList", true, true },
    { "Ctrl+P", "ToggleVipWidget", true, true },
    { "Ctrl+Q", "Logout", true, true },
    { "Ctrl+R", "ToggleMounted", true, true },
    { "Alt+S", "ToggleSkillsWidget", true, true },
    { "Alt+L", "ToggleSpellListWidget", true, true },
    { "Ctrl+T", "OpenHelpChannel", true, true },
    { "Ctrl+U", "ShowQuestlog", true, true },
    { "Alt+W", "ClearOldestMessage", true, true },
    { "Ctrl+Y", "ShowPrey", true, true },
    { "Ctrl+Z", "Bugreport", true, true },
    { "Esc", "StopPlayer", true, true },
    { "Tab", "NextChannel", true, true },
    { "Space", "AttackNextTarget", true, false },
    { "Ctrl+Space", "AttackPreviousTarget", true, false },
    { "Shift+Backtab", "PreviousChannel", true, true },
    { "Alt+PgUp", "MinimapFloorUp", true, true },
    { "Alt+PgDown", "MinimapFloorDown", true, true },
    { "Alt+Home", "MinimapZoomOut", true, true },
    { "Alt+End", "MinimapZoomIn", true, true },
    { "Alt+Left", "MinimapScrollWest", true, true },
    { "Alt+Right", "MinimapScrollEast", true, true },
    { "Alt+Up", "MinimapScrollNorth", true, true },
    { "Alt+Down", "MinimapScrollSouth", true, true },
    { "Alt+F8", "ToggleFPSLagIndicator", true, true },
    { "Alt+Return", "ToggleFullscreen", true, true },
    { "Return", "ChatModeTemporaryOn", true, false },
    { "Num+Enter", "ChatModeTemporaryOn", true, false },
    { "W", "GoNorth", true, false },
    { "A", "GoWest", true, false },
    { "S", "GoSouth", true, false },
    { "D", "GoEast", true, false },
    { "Q", "GoNorthWest", true, false },
    { "Z", "GoSouthWest", true, false },
    { "E", "GoNorthEast", true, false },
    { "C", "GoSouthEast", true, false },
    { "Return", "PressEnterInChat", false, true },
    { "Num+Enter", "PressEnterInChat", false, true },
};
// Key Fn triggers button n of action bar 1, with chat mode off and on.
constexpr int functionKeyCount = 12;

// A null chatText selects the object form; otherwise the text form is written and objectTypeId is
// ignored, hence the 0 in the spell rows.
struct TDefaultAssignment {
    int objectTypeId;
    const char* chatText;
};

// The first buttons of action bar 1 of each vocation preset: objects used on
// yourself, then spells sent at once.
const std::pair<const QString*, std::vector<TDefaultAssignment>> vocationAssignments[] = {
    { &knightSetName, { { 7876, nullptr }, { 268, nullptr }, { 0, "exura infir ico" } } },
    { &paladinSetName, { { 7876, nullptr }, { 268, nullptr }, { 0, "exura infir" }, { 0, "exevo infir con" } } },
    { &druidSetName,
        { { 7876, nullptr }, { 268, nullptr }, { 0, "exura infir" }, { 0, "exori infir tera" },
            { 0, "exevo infir frigo hur" } } },
    { &sorcererSetName,
        { { 7876, nullptr }, { 268, nullptr }, { 0, "exura infir" }, { 0, "exori infir vis" },
            { 0, "exevo infir flam hur" } } },
};

QJsonObject actionBinding(const QString& keySequence, const QString& action)
{
    return QJsonObject { { keys::keySequence, keySequence },
        { keys::actionSetting, QJsonObject { { keys::action, action } } } };
}

QByteArray buildDocument()
{
    QJsonArray chatOff;
    QJsonArray chatOn;
    for (const TDefaultBinding& binding : globalShortcuts) {
        if (binding.chatOff)
            chatOff.append(actionBinding(binding.keySequence, binding.action));
        if (binding.chatOn)
            chatOn.append(actionBinding(binding.keySequence, binding.action));
    }
    // F5, for example, is bound to TriggerActionButton_1.5 in both lists. The key reaches whatever
    // the vocation's mappings put on that button, so the same bindings serve all vocations.
    for (int key = 1; key <= functionKeyCount; ++key) {
        const QJsonObject binding
            = actionBinding(QStringLiteral("F%1").arg(key), makeTriggerActionButtonActionName(1, key));
        chatOff.append(binding);
        chatOn.append(binding);
    }
    // The arrays are copied into the object here, so a binding appended further down would not
    // reach the document.
    QJsonObject sets { { globalShortcutsSetName,
        QJsonObject { { keys::chatOff, chatOff }, { keys::chatOn, chatOn } } } };
    for (const auto& [name, assignments] : vocationAssignments) {
        QJsonArray mappings;
        for (size_t i = 0; i < assignments.size(); ++i) {
            const TDefaultAssignment& assignment = assignments[i];
            const QJsonObject setting = assignment.chatText
                ? QJsonObject { { keys::chatText, assignment.chatText }, { keys::sendAutomatically, true } }
                : QJsonObject { { keys::useObject, assignment.objectTypeId },
                      { keys::useType, hotkeyUseTypeNames.text(EHotkeyUseType::UseOnYourself) } };
            // The position in the list decides the button: the knight's "exura infir ico" has i =
            // 2, lands on button 3 and is therefore cast with F3. Inserting an assignment ahead of
            // it moves it to the next button and key.
            mappings.append(QJsonObject { { keys::actionBar, 1 }, { keys::actionButton, static_cast<int>(i) + 1 },
                { keys::actionSetting, setting } });
        }
        // Both key lists are left empty because mergeGlobalShortcuts fills them after reading.
        sets[*name] = QJsonObject { { keys::chatOff, QJsonArray() }, { keys::chatOn, QJsonArray() },
            { keys::actionBarOptions,
                QJsonObject { { keys::firstVisibleButtons, QJsonObject() }, { keys::mappings, mappings } } } };
    }
    return QJsonDocument(QJsonObject { { keys::hotkeySets, sets } }).toJson(QJsonDocument::Compact);
}

// Every global shortcut, in key-sequence order, replaces a vocation binding of the same key.
void mergeGlobalShortcuts(THotkeyOptions& defaults, const QString& vocation)
{
    // Works on a local copy; the set changes only through replaceBindings at the end.
    THotkeyBindingLists bindings = defaults.bindingsOf(vocation);
    for (const auto& [chatMode, globalList] : defaults.bindingsOf(globalShortcutsSetName)) {
        THotkeyBindingList& list = bindings[chatMode];
        for (const THotkeyBinding& binding : globalList.get<THotkeyBindingsByKeySequence>()) {
            // Erasing first removes the vocation's own binding of the key, so that the global one
            // takes its place; bindings of other keys stay.
            list.get<THotkeyBindingsByKeySequence>().erase(binding.keySequence);
            list.push_back(binding);
        }
    }
    defaults.replaceBindings(vocation, bindings);
}

THotkeyOptions readDefaults()
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(defaultHotkeyDocument(), &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error("Json parse error for global shortcuts");
    THotkeyOptions defaults = readHotkeyOptions(document.object());
    // A vocation added to vocationAssignments must be listed here too, or its set would have no
    // global shortcuts. The global set itself needs no merge.
    for (const QString* name : { &knightSetName, &paladinSetName, &sorcererSetName, &druidSetName })
        mergeGlobalShortcuts(defaults, *name);
    return defaults;
}

} // namespace

const QByteArray& defaultHotkeyDocument()
{
    static const QByteArray document = buildDocument();
    return document;
}

THotkeySet getDefaultHotkeySet(const QString& name)
{
    // If reading throws, the static stays uninitialised and the next call tries again.
    static const THotkeyOptions defaults = readDefaults();
    return defaults.hotkeySet(name);
}

THotkeyBindingLists getDefaultHotkeyBindings(const QString& name)
{
    return getDefaultHotkeySet(name).bindingLists;
}

} // namespace quarn::config
