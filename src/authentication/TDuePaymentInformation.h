#pragma once
// A payment the account owes for a character it bought in a character trade,
// listed at login so the player is reminded before it is due.

#include <QString>

#include <cstdint>

namespace quarn::trade {

struct TDuePaymentInformation {
    QString characterName;
    int32_t dueAmount = 0;
    // Seconds since the epoch.
    uint32_t dueTimestamp = 0;
};

} // namespace quarn::trade
