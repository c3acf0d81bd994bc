/*
 * Keeps the message type beside the text given to std::runtime_error, so a catcher can ask for
 * both.
 */
#include "protocol/TGameserverMessageException.h"

namespace quarn::protocol {

TGameserverMessageException::TGameserverMessageException(
    protobuf::protocol::EGameserverMessageType messageType, const std::string& what)
    : std::runtime_error(what)
    , m_MessageType(messageType)
{
}

} // namespace quarn::protocol
