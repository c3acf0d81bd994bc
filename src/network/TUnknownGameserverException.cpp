/*
 * The text is built on construction and kept, so the pointer from what() stays valid while the
 * exception lives.
 */
#include "network/TUnknownGameserverException.h"

namespace quarn::protocol {

TUnknownGameserverException::TUnknownGameserverException(uint8_t opcode)
    : m_Opcode(opcode)
    , m_What("Unknown Gameserver Message: " + std::to_string(opcode))
{
}

const char* TUnknownGameserverException::what() const noexcept
{
    return m_What.c_str();
}

} // namespace quarn::protocol
