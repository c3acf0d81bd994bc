#pragma once
// Asks the server for the details of a store transaction.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionRequestTransactionDetailsFromServer : public TGameActionSimple {
public:
    explicit TGameActionRequestTransactionDetailsFromServer(uint32_t transactionId)
        : TGameActionSimple(280)
        , m_transactionId(transactionId)
    {
    }
    uint32_t getTransactionId() const { return m_transactionId; }

private:
    uint32_t m_transactionId;
};

} // namespace quarn::input
