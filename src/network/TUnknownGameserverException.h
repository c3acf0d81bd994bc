#pragma once
// Raised in a live session for a server message whose opcode the server message
// translator does not know: such a message cannot be skipped, so the rest of its
// packet cannot be read.

#include <cstdint>
#include <exception>
#include <string>

namespace quarn::protocol {

class TUnknownGameserverException : public std::exception {
public:
    explicit TUnknownGameserverException(uint8_t opcode);

    // "Unknown Gameserver Message: <opcode in decimal>".
    const char* what() const noexcept override;
    uint8_t opcode() const { return m_Opcode; }

private:
    uint8_t m_Opcode;
    std::string m_What;
};

} // namespace quarn::protocol
