#pragma once
// Reads and writes the "hotkeyOptions" section of the client options file and
// the action settings inside it.

#include "config/THotkeyOptions.h"

#include <QJsonObject>

namespace quarn::config {

// Throws std::runtime_error "Hotkey chat text is too long." for a chat text over 255 characters.
THotkeyActionSetting readActionSetting(const QJsonObject& object);
QJsonObject writeActionSetting(const THotkeyActionSetting& setting);

// Elements of another shape are skipped; every set gets both binding lists. An
// unreadable action setting throws std::runtime_error naming its binding or button.
THotkeyOptions readHotkeyOptions(const QJsonObject& object);
QJsonObject writeHotkeyOptions(const THotkeyOptions& options);

} // namespace quarn::config
