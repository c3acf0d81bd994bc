#pragma once
// The built-in hotkey presets: global shortcuts for the widgets, channels,
// minimap and movement, and per vocation the first action-bar buttons. They
// are kept as one document in the form of the client options file.

#include "config/THotkeySet.h"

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
const QByteArray& defaultHotkeySetsDocument();
// A copy of the built-in preset of that name (the vocation presets carry the
// global shortcuts too); an empty set for any other name. The document is read
// once, on the first call; a document that does not parse throws
// std::runtime_error "Json parse error for global shortcuts".
THotkeySet getDefaultVocationHotkeySet(const QString& name);
// The same preset's binding lists only.
THotkeyBindingLists getDefaultHotkeySet(const QString& name);

} // namespace quarn::config
