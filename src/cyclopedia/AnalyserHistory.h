#pragma once
// What the analyser storages share: per-second histories that move on with the clock, and sums of
// server-sent amounts that never wrap.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace quarn::cyclopedia {

// The impact and damage input storages refresh their figures when a frame is this much later than the last refresh.
constexpr int64_t analyserDataRefreshMs = 401;

// Moves a history (oldest first, the running second last) from the second of `lastMs` to that of `nowMs`: the
// oldest seconds drop out and new zero seconds follow; a step back moves nothing, a step beyond the history
// clears it.
template <class T> void advanceHistory(std::vector<T>& history, int64_t lastMs, int64_t nowMs)
{
    const int64_t seconds = nowMs / 1000 - lastMs / 1000;
    if (seconds <= 0)
        return;
    if (seconds >= static_cast<int64_t>(history.size())) {
        std::fill(history.begin(), history.end(), T {});
        return;
    }
    std::rotate(history.begin(), history.begin() + seconds, history.end());
    std::fill(history.end() - seconds, history.end(), T {});
}

// Adds a non-negative amount; the sum stops at the largest int instead of wrapping to a negative total.
inline void addClamped(int& sum, int64_t amount)
{
    const int64_t result = static_cast<int64_t>(sum) + std::max<int64_t>(0, amount);
    sum = static_cast<int>(std::min<int64_t>(result, std::numeric_limits<int>::max()));
}

// Server figures of 64 bits: a sum beyond the range stops at its end.
inline int64_t addSaturated(int64_t left, int64_t right)
{
    int64_t sum = 0;
    if (!__builtin_add_overflow(left, right, &sum))
        return sum;
    return right > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

inline int64_t subtractSaturated(int64_t left, int64_t right)
{
    int64_t difference = 0;
    if (!__builtin_sub_overflow(left, right, &difference))
        return difference;
    return right < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

} // namespace quarn::cyclopedia
