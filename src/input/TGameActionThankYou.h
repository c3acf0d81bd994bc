#pragma once
// Thanks a player for a statement.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionThankYou : public TGameActionSimple {
public:
    explicit TGameActionThankYou(uint32_t statementId)
        : TGameActionSimple(156)
        , m_statementId(statementId)
    {
    }
    uint32_t getStatementId() const { return m_statementId; }

private:
    uint32_t m_statementId;
};

} // namespace quarn::input
