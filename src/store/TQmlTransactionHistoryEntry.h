/*
 * Gives QML read-only values from a const copy of one transaction, which is why each property is
 * CONSTANT.
 */
#pragma once
// One entry of the coin transaction history for QML. QML knows the class as "THistoryEntry" for its enumerations.

#include "store/StoreRecords.h"

#include <QObject>

namespace quarn::store {

class TQmlTransactionHistoryEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString dateString READ dateString CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString changeText READ changeText CONSTANT)
    Q_PROPERTY(EQmlTransactionType transactionType READ transactionType CONSTANT)
    Q_PROPERTY(EQmlStoreCurrency currencyType READ currencyType CONSTANT)
    Q_PROPERTY(bool detailsAvailable READ detailsAvailable CONSTANT)
    Q_PROPERTY(int transactionID READ transactionID CONSTANT)

public:
    // Gifts and refunds have a type of their own whatever the sign of their amount, matching the
    // words changeText() shows in place of a number.
    enum EQmlTransactionType {
        TRANSACTION_TYPE_POSITIVE = 0,
        TRANSACTION_TYPE_NEGATIVE = 1,
        TRANSACTION_TYPE_GIFT_OR_REFUND = 2
    };
    Q_ENUM(EQmlTransactionType)
    enum EQmlStoreCurrency { QUARN_COINS = 0, TRUSTED_QUARN_COINS = 1, TOURNAMENT_COINS = 2 };
    // The values repeat those of TQmlStoreOfferQuantityConfiguration, from which currencyType()
    // casts; renumbering one enumeration without the other would show the wrong currency.
    Q_ENUM(EQmlStoreCurrency)

    explicit TQmlTransactionHistoryEntry(const TStoreTransactionHistoryEntry& entry = {});

    QString dateString() const;
    // Escaped so that characters such as an ampersand appear as written where the text is rendered
    // as rich text.
    QString description() const { return m_entry.description.toHtmlEscaped(); }
    QString changeText() const;
    EQmlTransactionType transactionType() const;
    EQmlStoreCurrency currencyType() const;
    bool detailsAvailable() const { return m_entry.detailsAvailable; }
    int transactionID() const { return static_cast<int>(m_entry.transactionID); }

private:
    const TStoreTransactionHistoryEntry m_entry;
};

} // namespace quarn::store
