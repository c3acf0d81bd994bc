#pragma once
// The drawing variants of an appearance type, the keys of its frame groups.

#include <cstdint>

namespace quarn::appearances {

enum class EFrameGroup : int32_t { OBJECT_INITIAL = 0, OUTFIT_IDLE = 1, OUTFIT_MOVING = 2, OTHER = 3 };

} // namespace quarn::appearances
