#pragma once
// The server's reason why the character may not take a house action (bid, move out, transfer
// and their cancellations); 0 means the action is allowed.

#include <cstdint>

namespace quarn::cyclopedia {

using THouseActionErrorCode = uint8_t;

} // namespace quarn::cyclopedia
