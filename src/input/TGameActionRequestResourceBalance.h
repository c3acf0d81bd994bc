#pragma once
// Asks the server for the balance of a resource.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionRequestResourceBalance : public TGameActionSimple {
public:
    explicit TGameActionRequestResourceBalance(int32_t resourceKind)
        : TGameActionSimple(231)
        , m_resourceKind(resourceKind)
    {
    }
    int32_t getResourceKind() const { return m_resourceKind; }

private:
    int32_t m_resourceKind;
};

} // namespace quarn::input
