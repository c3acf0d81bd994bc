/*
 * Gathers the losses of one server packet into a single exception. The constructor builds the text
 * and recovers the type of the unreadable message once; lossOf then searches the refusals before
 * that message.
 */
#include "protocol/TGameserverPacketException.h"

#include <string>

namespace quarn::protocol {

namespace {

// An exception_ptr shows its content only when rethrown. The copy returned keeps the message type
// and text but drops any derived part.
std::optional<TGameserverMessageException> namedMessage(const std::exception_ptr& failure)
{
    if (!failure)
        return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const TGameserverMessageException& error) {
        return error;
    } catch (...) {
        return std::nullopt;
    }
}

// Every loss of the packet in its order, one after the other.
std::string describe(const std::vector<TGameserverMessageHandlerException>& refusals, const std::exception_ptr& unreadable)
{
    std::string text;
    const auto append = [&text](const char* what) {
        if (!text.empty())
            text += "; ";
        text += what;
    };
    for (const TGameserverMessageHandlerException& refusal : refusals)
        append(refusal.what());
    if (unreadable) {
        try {
            std::rethrow_exception(unreadable);
        } catch (const std::exception& error) {
            append(error.what());
        } catch (...) {
            append("a message could not be read");
        }
    }
    return text;
}

} // namespace

// The base class is initialised first, so the text is built before the arguments are moved from.
// m_Unreadable must stay declared before m_UnreadableMessage, which is computed from it.
TGameserverPacketException::TGameserverPacketException(
    std::vector<TGameserverMessageHandlerException> refusals, std::exception_ptr unreadable)
    : std::runtime_error(describe(refusals, unreadable))
    , m_Refusals(std::move(refusals))
    , m_Unreadable(std::move(unreadable))
    , m_UnreadableMessage(namedMessage(m_Unreadable))
{
}

// The pointer returned points into this exception and lives no longer than it.
const TGameserverMessageException* TGameserverPacketException::lossOf(
    protobuf::protocol::EGameserverMessageType type) const
{
    for (const TGameserverMessageHandlerException& refusal : m_Refusals)
        if (refusal.messageType() == type)
            return &refusal;
    if (m_UnreadableMessage && m_UnreadableMessage->messageType() == type)
        return &*m_UnreadableMessage;
    return nullptr;
}

} // namespace quarn::protocol
