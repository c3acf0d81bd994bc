/*
 * Narrows a JSON value's flag step by step: value descends into a member and returns a new
 * validator, while isType and isInteger update this one and return it for chaining.
 */
#include "shared/TJsonValueValidator.h"

#include <QJsonObject>
#include <cmath>

namespace shared {

TJsonValueValidator::TJsonValueValidator(const QJsonValue& value, bool valid)
    : m_value(value)
    , m_valid(valid)
{
}

TJsonValueValidator TJsonValueValidator::value(const QString& key)
{
    if (m_valid && m_value.isObject())
        return TJsonValueValidator(
            m_value.toObject().value(key).isUndefined() ? QJsonValue(QJsonValue::Null) : m_value.toObject().value(key),
            true);
    // A missing member does not get here: it yields a valid Null, which a later isType can reject.
    m_valid = false;
    return TJsonValueValidator(QJsonValue(QJsonValue::Undefined), false);
}

TJsonValueValidator& TJsonValueValidator::isType(QJsonValue::Type type)
{
    m_valid = m_valid && m_value.type() == type;
    return *this;
}

TJsonValueValidator& TJsonValueValidator::isInteger()
{
    bool whole = false;
    if (m_valid && m_value.isDouble()) {
        const double number = m_value.toDouble();
        // Truncation toward zero must give the number back, and only within the 32-bit range.
        whole = number >= -2147483648.0 && number <= 2147483647.0 && number == std::trunc(number);
    }
    // 3.0 passes, while 3.5 and 2147483648.0 do not.
    m_valid = whole;
    return *this;
}

} // namespace shared
