/*
 * Derives what a history row shows from one fixed transaction record. The kind is looked at before
 * the amount: a gift or refund is shown as such, and the sign of the amount decides for the rest.
 */
#include "store/TQmlTransactionHistoryEntry.h"

#include "shared/TextFormatters.h"
#include "store/TQmlStoreOfferQuantityConfiguration.h"

namespace quarn::store {

TQmlTransactionHistoryEntry::TQmlTransactionHistoryEntry(const TStoreTransactionHistoryEntry& entry)
    : m_entry(entry)
{
}

QString TQmlTransactionHistoryEntry::dateString() const
{
    return ::shared::formatDateTime(m_entry.time, true);
}

QString TQmlTransactionHistoryEntry::changeText() const
{
    switch (m_entry.kind) {
    case EStoreTransactionHistoryType::Gift:
        return qtTrId("store_transaction_gift");
    case EStoreTransactionHistoryType::Refund:
        return qtTrId("store_transaction_refund");
    default: {
        const QString amount = ::shared::formatInt64WithEnglishLocale(m_entry.amount);
        // Adds just the plus sign: 250 becomes "+250" and 0 becomes "+0", while a negative amount
        // stays as formatted.
        return m_entry.amount >= 0 ? QStringLiteral("+") + amount : amount;
    }
    }
}

TQmlTransactionHistoryEntry::EQmlTransactionType TQmlTransactionHistoryEntry::transactionType() const
{
    if (m_entry.kind == EStoreTransactionHistoryType::Gift || m_entry.kind == EStoreTransactionHistoryType::Refund)
        return TRANSACTION_TYPE_GIFT_OR_REFUND;
    // Zero counts as positive, in line with the plus sign it gets in changeText().
    return m_entry.amount < 0 ? TRANSACTION_TYPE_NEGATIVE : TRANSACTION_TYPE_POSITIVE;
}

TQmlTransactionHistoryEntry::EQmlStoreCurrency TQmlTransactionHistoryEntry::currencyType() const
{
    // The cast holds because both enumerations give the same three currencies the values 0, 1 and
    // 2.
    return static_cast<EQmlStoreCurrency>(TQmlStoreOfferQuantityConfiguration::toQmlCurrency(m_entry.currency));
}

} // namespace quarn::store
