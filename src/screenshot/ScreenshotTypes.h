#pragma once
// The screenshot event types of the server's screenshot message (1 to 13) and the client's
// screenshot event kinds: the word each kind puts into the file names and the client option
// that allows it.

#include "config/EClientOption.h"
#include "shared/TTranslationTable.h"

#include <QString>

#include <optional>

namespace quarn::screenshot {

extern const ::shared::TTranslationTable screenshotTypes;

// The kinds that are not events of the game.
constexpr int backlogScreenshotKind = 100;
constexpr int hotkeyScreenshotKind = 101;

// The word of a kind in the file names; "Screenshot" for a kind of no table row.
QString screenshotEventName(int kind);
// The option that allows an event kind; none for the kinds the master switch does not govern
// (the backlog, the hotkey, kinds of no table row).
std::optional<config::EClientOption> screenshotEventOption(int kind);

} // namespace quarn::screenshot
