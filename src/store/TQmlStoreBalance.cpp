/*
 * Keeps const copies of the balance and the flag, so the getters describe one moment for the
 * object's whole life. The texts are formatted on each call from the 64-bit amounts and are not
 * cached.
 */
#include "store/TQmlStoreBalance.h"

#include "shared/TextFormatters.h"

namespace quarn::store {

TQmlStoreBalance::TQmlStoreBalance(const TStoreBalance& balance, bool updating)
    : m_balance(balance)
    , m_updating(updating)
{
}

QString TQmlStoreBalance::totalBalanceString() const
{
    return ::shared::formatInt64WithEnglishLocale(m_balance.total);
}

QString TQmlStoreBalance::confirmedBalanceString() const
{
    return ::shared::formatInt64WithEnglishLocale(m_balance.confirmed);
}

QString TQmlStoreBalance::tournamentCoinBalanceString() const
{
    return ::shared::formatInt64WithEnglishLocale(m_balance.tournament);
}

QString TQmlStoreBalance::reservedQuarnCoinsString() const
{
    return ::shared::formatInt64WithEnglishLocale(m_balance.reserved);
}

} // namespace quarn::store
