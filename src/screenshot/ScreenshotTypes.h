#pragma once
// The screenshot event types of the server's screenshot message (1 to 13) and
// the client's screenshot types; a type outside the table is not handled.

#include "shared/TTranslationTable.h"

namespace quarn::screenshot {

extern const ::shared::TTranslationTable screenshotTypes;

} // namespace quarn::screenshot
