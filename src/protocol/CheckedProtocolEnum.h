#pragma once
// Turns a number read from the wire into a value of a protocol enumeration, refusing the
// numbers the enumeration does not declare: the generated setters assert on those, and a
// server that sends one is broken or hostile.

#include <QString>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace quarn::protocol {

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
