/*
 * Copies one part of a sale into constant fields, formatting its time as text; currency 1 becomes
 * Gold, any other value QuarnCoins.
 */
#include "gamewindow/store/TQmlChildTransaction.h"

#include "shared/TextFormatters.h"

namespace quarn::gamewindow {

TQmlChildTransaction::TQmlChildTransaction(const store::TStoreChildTransaction& transaction)
    : m_dateString(::shared::formatDateTime(transaction.time, true))
    , m_description(transaction.description)
    , m_currency(transaction.currency == 1 ? Gold : QuarnCoins)
    , m_balanceChange(transaction.amount)
{
}

} // namespace quarn::gamewindow
