/*
 * Merges two cooldowns by comparing their spans, each running from end minus total to end.
 */
#include "game/TCooldownInfo.h"

#include <algorithm>

namespace quarn::game {

void TCooldownInfo::combine(const TCooldownInfo& other)
{
    if (remaining == 0) {
        *this = other;
        return;
    }
    if (other.remaining == 0)
        return;
    const int64_t start = end - total;
    const int64_t otherStart = other.end - other.total;
    if (start > other.end)
        return;
    if (otherStart > end) {
        *this = other;
        return;
    }
    // With spans 1000 to 3000 and 2000 to 5000 at time 2500, the result has remaining 2500, end
    // 5000 and total 4000.
    const int64_t unionStart = std::min(start, otherStart);
    if (other.end > end) {
        end = other.end;
        remaining = other.remaining;
    }
    total = end - unionStart;
}

} // namespace quarn::game
