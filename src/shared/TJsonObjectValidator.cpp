/*
 * Looks up members of a JSON object, updating the object's own flag first and then handing its new
 * state to the validator it returns.
 */
#include "shared/TJsonObjectValidator.h"

namespace shared {

TJsonObjectValidator::TJsonObjectValidator(const QJsonObject& object, bool valid)
    : m_object(object)
    , m_valid(valid)
{
}

TJsonValueValidator TJsonObjectValidator::value(const QString& key)
{
    m_valid = m_valid && m_object.contains(key);
    // QJsonObject::value gives Undefined for a missing key, which is turned into Null below.
    const QJsonValue value = m_object.value(key);
    return TJsonValueValidator(value.isUndefined() ? QJsonValue(QJsonValue::Null) : value, m_valid);
}

TJsonArrayValidator TJsonObjectValidator::array(const QString& key)
{
    m_valid = m_valid && m_object.contains(key) && m_object.value(key).isArray();
    return TJsonArrayValidator(m_object.value(key).toArray(), m_valid);
}

} // namespace shared
