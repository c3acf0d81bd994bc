#pragma once
// Opens the premium web page with a number appended.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionOpenGetPremiumUrl : public TGameActionSimple {
public:
    explicit TGameActionOpenGetPremiumUrl(int32_t value)
        : TGameActionSimple(173)
        , m_value(value)
    {
    }
    int32_t getValue() const { return m_value; }

private:
    int32_t m_value;
};

} // namespace quarn::input
