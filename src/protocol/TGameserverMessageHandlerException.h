#pragma once
// Raised when a handler refused a server message that was read whole: unlike a message that could
// not be read, it leaves the stream on the next message's boundary, so the packet goes on.

#include "protocol/TGameserverMessageException.h"

namespace quarn::protocol {

class TGameserverMessageHandlerException : public TGameserverMessageException {
public:
    using TGameserverMessageException::TGameserverMessageException;
};

} // namespace quarn::protocol
