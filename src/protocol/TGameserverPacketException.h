#pragma once
// Raised after a server packet that lost messages: every message a handler refused (the packet went
// on after each) and the one that could not be read (it took the rest of the packet with it), so
// that the receive step reacts to each loss whatever else the packet held: a login reply among them
// ends the session.

#include "protocol/TGameserverMessageHandlerException.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

namespace quarn::protocol {

class TGameserverPacketException : public std::runtime_error {
public:
    // `unreadable` is null when the packet was read to its end.
    TGameserverPacketException(
        std::vector<TGameserverMessageHandlerException> refusals, std::exception_ptr unreadable);

    // In the packet's order.
    const std::vector<TGameserverMessageHandlerException>& refusals() const { return m_Refusals; }
    // The failure that ended the packet early, as it was raised; null when there was none.
    const std::exception_ptr& unreadable() const { return m_Unreadable; }
    // The first loss of a message of `type`: a refusal, or the message that could not be read
    // where its type was known. Null when the packet lost none.
    const TGameserverMessageException* lossOf(protobuf::protocol::EGameserverMessageType type) const;

private:
    std::vector<TGameserverMessageHandlerException> m_Refusals;
    std::exception_ptr m_Unreadable;
    std::optional<TGameserverMessageException> m_UnreadableMessage;
};

} // namespace quarn::protocol
