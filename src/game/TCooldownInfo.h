#pragma once
// A cooldown as an action button draws it: time left, length of the whole cooldown and its end,
// in milliseconds; all zero means no cooldown.

#include <cstdint>

namespace quarn::game {

struct TCooldownInfo {
    int64_t remaining = 0;
    int64_t total = 0;
    int64_t end = 0;

    // Joins `other` into this one when both run: the later alone when they lie apart, their
    // union when they overlap or touch.
    void combine(const TCooldownInfo& other);

    bool operator==(const TCooldownInfo& other) const
    {
        return remaining == other.remaining && total == other.total && end == other.end;
    }
    bool operator!=(const TCooldownInfo& other) const { return !(*this == other); }
};

} // namespace quarn::game
