#pragma once
// A JSON array with a validity flag, the array step of a validator chain.

#include "shared/TJsonValueValidator.h"

#include <QJsonArray>

namespace shared {

class TJsonArrayValidator {
public:
    explicit TJsonArrayValidator(const QJsonArray& array, bool valid = true);
    virtual ~TJsonArrayValidator() = default;

    // The first element; invalid (and Undefined) for an invalid validator or an empty array.
    TJsonValueValidator first() const;

    bool isValid() const { return m_valid; }
    const QJsonArray& getArray() const { return m_array; }

private:
    QJsonArray m_array;
    bool m_valid;
};

} // namespace shared
