#pragma once
// One JSON value with a validity flag that a chain of member lookups and type
// tests narrows; readers take the value only while the flag holds.

#include <QJsonValue>
#include <QString>

namespace shared {

class TJsonValueValidator {
public:
    TJsonValueValidator(const QJsonValue& value, bool valid);
    virtual ~TJsonValueValidator() = default;

    // A member of an Object value; anything else makes this validator and the result invalid.
    TJsonValueValidator value(const QString& key);
    TJsonValueValidator& isType(QJsonValue::Type type);
    // A Double that is a whole number within the 32-bit signed range.
    TJsonValueValidator& isInteger();

    bool isValid() const { return m_valid; }
    const QJsonValue& getValue() const { return m_value; }

private:
    QJsonValue m_value;
    bool m_valid;
};

} // namespace shared
