#pragma once
// The two ways a number read from the wire becomes a value of a protocol enumeration.
//
// Enum bytes are stored as they came. A handler that only keeps, shows or filters by the value
// shows one it does not know as none; a handler that converts it to the client's own enumeration
// refuses the numbers without a counterpart before it applies anything of the message, so a
// value the client does not know costs that message at most, never the packet it came in. The
// generated enumerations have int as their fixed underlying type, so every int is a value of
// theirs and the cast is defined.
//
// Only a value that decides how the rest of the message is read (a kind, state, mode or error
// that picks the fields after it) is refused where it is read: a server that sends an undeclared
// one there is broken or hostile, and nothing after it can be trusted.

#include <QString>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace quarn::protocol {

template <typename Enum> Enum protocolEnumAsRead(int64_t value)
{
    static_assert(std::is_same_v<std::underlying_type_t<Enum>, int>, "protocol enumerations are int-based");
    // A wide wire value keeps its low bits, as every field narrower than the wire does.
    return static_cast<Enum>(static_cast<int>(static_cast<uint32_t>(value)));
}

template <typename Enum> Enum checkedProtocolEnum(int64_t value, bool (*isDeclared)(int), const char* enumName)
{
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()
        || !isDeclared(static_cast<int>(value)))
        throw std::runtime_error(
            QString("value %1 is not declared in %2").arg(value).arg(QLatin1String(enumName)).toStdString());
    return static_cast<Enum>(value);
}

} // namespace quarn::protocol

// QUARN_PROTOCOL_ENUM(EName, value): value as an EName, or a runtime_error naming both.
#define QUARN_PROTOCOL_ENUM(Enum, value) ::quarn::protocol::checkedProtocolEnum<Enum>((value), &Enum##_IsValid, #Enum)
