#pragma once
// Reads and writes the "hotkeyOptions" section of the client options file:
// the hotkey sets with their bindings per chat mode and their action-bar
// mappings, and the action settings inside them.

#include "config/THotkeyOptions.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace quarn::config {

// The longest chat text a hotkey may send; the options reader refuses longer ones.
constexpr int maximumHotkeyChatTextLength = 255;

// Throws std::runtime_error "Hotkey chat text is too long." for a chat text over 255 code units.
TQuarnHotkeyActionSetting readHotkeyActionSetting(const QJsonObject& object);
// Later elements win. An unreadable setting throws std::runtime_error "actionbar %1 button %2: " plus the reason.
THotkeyActionBarMappings readHotkeyActionBarMappings(const QJsonArray& mappings);
std::optional<EHotkeyUseType> findHotkeyUseTypeByName(const QString& name);

// Elements of another shape are skipped, and so are settings naming an action the catalogue
// does not know (a hand-edited file), so that the default shortcuts take their place. An
// unreadable setting throws std::runtime_error naming its key sequence or button.
THotkeyOptions readHotkeyOptions(const QJsonObject& object);
QJsonObject writeHotkeyOptions(const THotkeyOptions& options);
QJsonObject writeHotkeySet(const THotkeySet& set);
// Always holds "chatOff" and "chatOn"; empty settings are left out.
QJsonObject writeHotkeySetBindings(const THotkeyBindingLists& bindings);
QJsonObject writeHotkeyActionBarOptions(const THotkeyActionBarMappings& mappings);
QJsonArray writeHotkeyActionBarMappings(const THotkeyActionBarMappings& mappings);

} // namespace quarn::config
