#pragma once
// The player's hotkey sets by name, the current one, two display switches, and
// every operation on them. Missing sets and chat modes are created or read as
// empty; nothing is refused.

#include "config/THotkeySet.h"

#include <QString>
#include <QStringList>

#include <map>
#include <set>
#include <vector>

namespace quarn::config {

class THotkeyOptions {
public:
    // Need not name an existing set.
    QString currentHotkeySetName;
    bool autoSwitchHotkeyPreset = true;
    bool showStaticHotkeysFirst = true;
    // Ordered by name, case-sensitive.
    std::map<QString, THotkeySet> hotkeySets;

    // Replaces the key sequence's binding and moves it to the end.
    void assignBinding(const QString& set, EHotkeyChatMode mode, const QKeySequence& keySequence,
        const TQuarnHotkeyActionSetting& setting);
    void removeBinding(const QString& set, EHotkeyChatMode mode, const QKeySequence& keySequence);
    // Replaces the set's binding lists; its action bars stay.
    void replaceBindings(const QString& set, const THotkeyBindingLists& bindings);
    void replaceChatModeBindings(const QString& set, EHotkeyChatMode mode, const THotkeyBindingList& list);
    // The mode is absent afterwards, not empty.
    void removeChatMode(const QString& set, EHotkeyChatMode mode);
    // No modes at all for a missing set.
    THotkeyBindingLists bindingsOf(const QString& set) const;
    THotkeyActionBarMappings actionBarsOf(const QString& set) const;
    // The set that is made for a name without one: a missing name gives an empty set with both modes.
    THotkeySet hotkeySet(const QString& name) const;
    // Creates or overwrites `to` with `from`'s content and removes `from`; the current name stays.
    void renameSet(const QString& from, const QString& to);
    void removeSet(const QString& name);
    std::set<QString> setNames() const;
    QStringList sortedSetNames() const;
    // Creates an empty set for a new name.
    void selectSet(const QString& name);
    // A row outside the names changes nothing.
    void selectSetAt(int row);
    // -1 while the current name names no set.
    int currentSetRow() const;
    // In the current set: the key sequences bound to exactly this setting, in binding order.
    std::vector<QKeySequence> keySequencesBoundTo(EHotkeyChatMode mode, const TQuarnHotkeyActionSetting& setting) const;
    // The key sequences a new binding must not take: those bound, plus those the
    // rotation modifiers make of the walking keys and the arrow keys.
    std::set<QKeySequence> occupiedKeySequences(
        const QString& set, EHotkeyChatMode mode, bool ctrl, bool shift, bool alt) const;

    bool operator==(const THotkeyOptions& other) const;
    bool operator!=(const THotkeyOptions& other) const { return !(*this == other); }

private:
    THotkeySet& setOrCreate(const QString& name);
};

} // namespace quarn::config
