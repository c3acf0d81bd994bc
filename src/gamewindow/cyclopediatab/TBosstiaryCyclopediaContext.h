#pragma once
// Where the cyclopedia's bosstiary tab was: its filter (search text and the eight category flags) and
// its page, so that the dialog's back navigation can return to it.

#include <QString>

#include <array>
#include <cstdint>

namespace quarn::gamewindow {

struct TBosstiaryCyclopediaContext {
    QString searchText;
    std::array<bool, 8> categoryFlags {};
    uint16_t page = 0;
    uint8_t pageSize = 0;
};

// Every field equal; texts compare case-sensitively.
bool operator==(const TBosstiaryCyclopediaContext& a, const TBosstiaryCyclopediaContext& b);
bool operator!=(const TBosstiaryCyclopediaContext& a, const TBosstiaryCyclopediaContext& b);

} // namespace quarn::gamewindow
