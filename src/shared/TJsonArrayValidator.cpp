#include "shared/TJsonArrayValidator.h"

namespace shared {

TJsonArrayValidator::TJsonArrayValidator(const QJsonArray& array, bool valid)
    : m_array(array)
    , m_valid(valid)
{
}

TJsonValueValidator TJsonArrayValidator::first() const
{
    if (!m_valid || m_array.isEmpty())
        return TJsonValueValidator(QJsonValue(QJsonValue::Undefined), false);
    return TJsonValueValidator(m_array.first(), true);
}

} // namespace shared
