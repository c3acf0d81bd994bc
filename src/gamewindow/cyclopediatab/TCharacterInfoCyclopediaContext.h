#pragma once
// Where the cyclopedia's character information tab was: its category and page, so that the dialog's
// back navigation can return to it.

#include <cstdint>

namespace quarn::gamewindow {

struct TCharacterInfoCyclopediaContext {
    int32_t category = 0;
    int32_t page = 0;
};

// Every field equal.
bool operator==(const TCharacterInfoCyclopediaContext& a, const TCharacterInfoCyclopediaContext& b);
bool operator!=(const TCharacterInfoCyclopediaContext& a, const TCharacterInfoCyclopediaContext& b);

} // namespace quarn::gamewindow
