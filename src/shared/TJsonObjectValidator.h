#pragma once
// A JSON object with a validity flag: a lookup of a missing key leaves the
// validator invalid for every later lookup, so a chain of reads fails as one.

#include "shared/TJsonArrayValidator.h"
#include "shared/TJsonValueValidator.h"

#include <QJsonObject>
#include <QString>

namespace shared {

class TJsonObjectValidator {
public:
    explicit TJsonObjectValidator(const QJsonObject& object, bool valid = true);
    virtual ~TJsonObjectValidator() = default;

    // The key's value (Null when missing); the flag also requires the key to be present.
    TJsonValueValidator value(const QString& key);
    // The key's array; the flag also requires it to be an Array.
    TJsonArrayValidator array(const QString& key);

    bool isValid() const { return m_valid; }

private:
    QJsonObject m_object;
    bool m_valid;
};

} // namespace shared
