#pragma once
// The simulated lags of a protocol message queue: how long each direction holds its
// messages back before announcing them together (0, the normal case: at once).

#include <chrono>

namespace quarn::protocol {

struct TProtocolMessageQueueConfiguration {
    std::chrono::milliseconds gameserverMessageLag { 0 };
    std::chrono::milliseconds gameclientMessageLag { 0 };
};

} // namespace quarn::protocol
