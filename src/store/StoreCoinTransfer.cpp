/*
 * Pure checks on a coin gift: with 100 transferable coins and packets of 25, 75 passes but 60 does
 * not.
 */
#include "store/StoreCoinTransfer.h"

namespace quarn::store {

bool isTransferableCoinAmount(TStoreCredits amount, TStoreCredits transferableCoins, TStoreCredits packetSize)
{
    return amount > 0 && amount <= transferableCoins && (packetSize < 1 || amount % packetSize == 0);
}

bool isCoinTransferRecipient(const QString& recipient)
{
    return !recipient.trimmed().isEmpty();
}

} // namespace quarn::store
