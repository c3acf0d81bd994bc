#pragma once
// Raised for a server message that could not be read or whose handler gave up: names the
// message, so that the receive step can tell a message the session cannot do without (the
// login reply) from one whose loss it survives.

#include "protobuf/server_envelope.pb.h"

#include <stdexcept>
#include <string>

namespace quarn::protocol {

class TGameserverMessageException : public std::runtime_error {
public:
    TGameserverMessageException(protobuf::protocol::EGameserverMessageType messageType, const std::string& what);

    protobuf::protocol::EGameserverMessageType messageType() const { return m_MessageType; }

private:
    protobuf::protocol::EGameserverMessageType m_MessageType;
};

} // namespace quarn::protocol
