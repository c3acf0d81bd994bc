#pragma once
// Shows a message dialog of a feature (240 daily reward, 299 forge, 301 bosstiary).

#include "input/TGameActionSimple.h"

#include <QString>

namespace quarn::input {

class TGameActionShowMessageDialog : public TGameActionSimple {
public:
    TGameActionShowMessageDialog(int32_t type, const QString& message)
        : TGameActionSimple(type)
        , m_message(message)
    {
    }
    const QString& getMessage() const { return m_message; }

private:
    QString m_message;
};

} // namespace quarn::input
