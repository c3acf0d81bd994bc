#pragma once
// Which coin gifts may leave the client: the coin transfer dialog and the store's protocol handler both ask here,
// so an amount the player cannot give is refused before anything is sent.

#include "store/StoreRecords.h"

#include <QString>

namespace quarn::store {

// Whether `amount` is more than nothing, at most the transferable coins and a whole number of coin packets (a
// packet size below 1 puts no unit on the amount).
bool isTransferableCoinAmount(TStoreCredits amount, TStoreCredits transferableCoins, TStoreCredits packetSize);
// A recipient must be named by more than blanks.
bool isCoinTransferRecipient(const QString& recipient);

} // namespace quarn::store
