#pragma once
// The account's tournament ticket purchase state changed (0 no ticket, 1 purchase pending, 2 ticket
// for the regular tournament, 3 ticket for the restricted-store tournament).

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionTournamentTicketPurchaseStateChanged : public TGameActionSimple {
public:
    explicit TGameActionTournamentTicketPurchaseStateChanged(int32_t purchaseState)
        : TGameActionSimple(250)
        , m_purchaseState(purchaseState)
    {
    }
    int32_t getPurchaseState() const { return m_purchaseState; }

private:
    int32_t m_purchaseState;
};

} // namespace quarn::input
