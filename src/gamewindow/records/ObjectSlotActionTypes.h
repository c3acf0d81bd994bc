#pragma once
// The game-action types that a click or a target selection on an object slot (container or inventory) looks for.

#include <cstdint>

namespace quarn::gamewindow {

inline constexpr int32_t contextMenuSlotActionType = 2;
inline constexpr int32_t targetSelectedSlotActionType = 78;

} // namespace quarn::gamewindow
