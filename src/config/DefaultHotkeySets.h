#pragma once
// The built-in hotkey presets: global shortcuts for the widgets, channels,
// minimap and movement, and per vocation the first action-bar buttons. They
// are kept as one document in the form of the client options file.

#include "config/THotkeyOptions.h"

#include <QByteArray>
#include <QString>

namespace quarn::config {

// The preset names: the global shortcuts and the four vocations.
extern const QString globalShortcutsSetName;
extern const QString knightSetName;
extern const QString paladinSetName;
extern const QString sorcererSetName;
extern const QString druidSetName;

// The document with the "hotkeySets" of the built-in presets.
const QByteArray& defaultHotkeyDocument();
// A copy of the built-in set of that name (the vocation sets carry every global
// shortcut too); an empty set for any other name. The document is read once, on
// the first call; a document that does not parse throws std::runtime_error
// "Json parse error for global shortcuts".
THotkeySet getDefaultHotkeySet(const QString& name);
// The same set's bindings per chat mode only.
THotkeyBindingLists getDefaultHotkeyBindings(const QString& name);

} // namespace quarn::config
