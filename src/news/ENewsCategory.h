#pragma once
// The tabs of the in-game news: every news entry belongs to one of them.

#include <cstdint>

namespace quarn::news {

enum ENewsCategory : int32_t {
    ClientFeatures = 0,
    UsefulInfo = 1,
    GameContents = 2,
    MajorUpdates = 3,
    Support = 4,
};

} // namespace quarn::news
