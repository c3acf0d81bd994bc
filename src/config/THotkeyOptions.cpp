/*
 * Edits and queries named hotkey sets, each with a binding list per chat mode and its action bars.
 * Assigning, replacing and selecting go through setOrCreate, so an unknown name becomes a new set,
 * while the const queries return copies or defaults without adding anything. Row-based selection
 * and currentSetRow both number the sets through sortedSetNames, so their rows agree.
 * currentHotkeySetName picks the set that keySequencesBoundTo searches.
 */
#include "config/THotkeyOptions.h"

#include <tuple>

namespace quarn::config {

THotkeySet& THotkeyOptions::setOrCreate(const QString& name)
{
    const auto set = hotkeySets.find(name);
    if (set != hotkeySets.end())
        return set->second;
    return hotkeySets.emplace(name, makeEmptyHotkeySet()).first->second;
}

void THotkeyOptions::assignBinding(
    const QString& set, EHotkeyChatMode mode, const QKeySequence& keySequence, const TQuarnHotkeyActionSetting& setting)
{
    THotkeyBindingList& list = setOrCreate(set).bindingLists[mode];
    // push_back refuses a key sequence that is already bound, so the old binding must go first or
    // it would win. The rebound key moves to the end: F1, F2 becomes F2, F1 after reassigning F1.
    list.get<THotkeyBindingsByKeySequence>().erase(keySequence);
    list.push_back({ keySequence, setting });
}

void THotkeyOptions::removeBinding(const QString& set, EHotkeyChatMode mode, const QKeySequence& keySequence)
{
    // Uses find so that removing from an unknown set or mode creates neither. The mode keeps its
    // list even when the last binding goes.
    const auto hotkeySet = hotkeySets.find(set);
    if (hotkeySet == hotkeySets.end())
        return;
    const auto list = hotkeySet->second.bindingLists.find(mode);
    if (list != hotkeySet->second.bindingLists.end())
        list->second.get<THotkeyBindingsByKeySequence>().erase(keySequence);
}

void THotkeyOptions::replaceBindings(const QString& set, const THotkeyBindingLists& bindings)
{
    // Modes absent from the given map disappear too; the action bars stay.
    setOrCreate(set).bindingLists = bindings;
}

void THotkeyOptions::replaceChatModeBindings(const QString& set, EHotkeyChatMode mode, const THotkeyBindingList& list)
{
    setOrCreate(set).bindingLists[mode] = list;
}

void THotkeyOptions::removeChatMode(const QString& set, EHotkeyChatMode mode)
{
    // Also creates the set when the name is unknown, unlike removeBinding.
    setOrCreate(set).bindingLists.erase(mode);
}

THotkeyBindingLists THotkeyOptions::bindingsOf(const QString& set) const
{
    const auto hotkeySet = hotkeySets.find(set);
    return hotkeySet == hotkeySets.end() ? THotkeyBindingLists() : hotkeySet->second.bindingLists;
}

THotkeyActionBarMappings THotkeyOptions::actionBarsOf(const QString& set) const
{
    const auto hotkeySet = hotkeySets.find(set);
    return hotkeySet == hotkeySets.end() ? THotkeyActionBarMappings() : hotkeySet->second.actionBarMappings;
}

THotkeySet THotkeyOptions::hotkeySet(const QString& name) const
{
    const auto hotkeySet = hotkeySets.find(name);
    return hotkeySet == hotkeySets.end() ? makeEmptyHotkeySet() : hotkeySet->second;
}

void THotkeyOptions::renameSet(const QString& from, const QString& to)
{
    const auto source = hotkeySets.find(from);
    if (from == to || source == hotkeySets.end())
        return;
    // Erasing destroys the entry that source points to, so its content is copied out first. A set
    // that already has the target name is overwritten.
    THotkeySet content = source->second;
    hotkeySets.erase(source);
    setOrCreate(to) = std::move(content);
}

void THotkeyOptions::removeSet(const QString& name)
{
    hotkeySets.erase(name);
}

std::set<QString> THotkeyOptions::setNames() const
{
    std::set<QString> names;
    for (const auto& entry : hotkeySets)
        names.insert(entry.first);
    return names;
}

QStringList THotkeyOptions::sortedSetNames() const
{
    QStringList names;
    for (const auto& entry : hotkeySets)
        names.append(entry.first);
    return names;
}

void THotkeyOptions::selectSet(const QString& name)
{
    currentHotkeySetName = name;
    setOrCreate(name);
}

void THotkeyOptions::selectSetAt(int row)
{
    const QStringList names = sortedSetNames();
    // Out-of-range rows are ignored, including the -1 that currentSetRow gives when the current
    // name has no set.
    if (row >= 0 && row < names.size())
        selectSet(names.at(row));
}

int THotkeyOptions::currentSetRow() const
{
    return sortedSetNames().indexOf(currentHotkeySetName);
}

std::vector<QKeySequence> THotkeyOptions::keySequencesBoundTo(
    EHotkeyChatMode mode, const TQuarnHotkeyActionSetting& setting) const
{
    std::vector<QKeySequence> keySequences;
    const auto set = hotkeySets.find(currentHotkeySetName);
    if (set == hotkeySets.end())
        return keySequences;
    const auto list = set->second.bindingLists.find(mode);
    if (list == set->second.bindingLists.end())
        return keySequences;
    // The whole setting must match, and the keys come out in the order they were added.
    for (const THotkeyBinding& binding : list->second)
        if (binding.setting == setting)
            keySequences.push_back(binding.keySequence);
    return keySequences;
}

std::set<QKeySequence> THotkeyOptions::occupiedKeySequences(
    const QString& set, EHotkeyChatMode mode, bool ctrl, bool shift, bool alt) const
{
    std::set<QKeySequence> occupied;
    // Each modifier that is on is added alone, not combined: with ctrl and shift on, W gives
    // Ctrl+W and Shift+W but not Ctrl+Shift+W.
    const auto addRotated = [&](const QString& keyText) {
        const std::pair<bool, const char*> modifiers[] = { { ctrl, "Ctrl+" }, { shift, "Shift+" }, { alt, "Alt+" } };
        for (const auto& [on, prefix] : modifiers)
            if (on)
                occupied.insert(QKeySequence::fromString(QLatin1String(prefix) + keyText, QKeySequence::PortableText));
    };
    const auto hotkeySet = hotkeySets.find(set);
    if (hotkeySet != hotkeySets.end()) {
        const auto list = hotkeySet->second.bindingLists.find(mode);
        if (list != hotkeySet->second.bindingLists.end()) {
            for (const THotkeyBinding& binding : list->second) {
                if (!binding.keySequence.isEmpty())
                    occupied.insert(binding.keySequence);
                // The four Go actions also occupy the modified forms of their key; other actions
                // occupy only the bound key.
                const QString& action = binding.setting.action;
                if (action == QLatin1String("GoNorth") || action == QLatin1String("GoWest")
                    || action == QLatin1String("GoSouth") || action == QLatin1String("GoEast"))
                    addRotated(binding.keySequence.toString(QKeySequence::PortableText));
            }
        }
    }
    // Runs even for an unknown set. Only the modified arrows are added, so plain Left counts as
    // occupied only when bound.
    for (const char* arrowKey : { "Left", "Right", "Up", "Down" })
        addRotated(QLatin1String(arrowKey));
    return occupied;
}

bool THotkeyOptions::operator==(const THotkeyOptions& other) const
{
    // Both lists must name the same fields in the same order; tie compares them in place without
    // copying the sets.
    return std::tie(currentHotkeySetName, autoSwitchHotkeyPreset, showStaticHotkeysFirst, hotkeySets)
        == std::tie(
            other.currentHotkeySetName, other.autoSwitchHotkeyPreset, other.showStaticHotkeysFirst, other.hotkeySets);
}

} // namespace quarn::config
