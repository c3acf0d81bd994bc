#pragma once
// One part of a coin sale on the market that went through in several parts, as the transaction details dialog lists
// it. QML knows the class as "QmlChildTransaction" for its currency values.

#include "store/StoreRecords.h"

#include <QObject>
#include <QString>

namespace quarn::gamewindow {

class TQmlChildTransaction : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString dateString READ dateString CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(EMarketTransactionCurrency currency READ currency CONSTANT)
    Q_PROPERTY(qint64 balanceChange READ balanceChange CONSTANT)

public:
    enum EMarketTransactionCurrency { QuarnCoins = 0, Gold = 1 };
    Q_ENUM(EMarketTransactionCurrency)

    explicit TQmlChildTransaction(const store::TStoreChildTransaction& transaction);

    QString dateString() const { return m_dateString; }
    QString description() const { return m_description; }
    EMarketTransactionCurrency currency() const { return m_currency; }
    qint64 balanceChange() const { return m_balanceChange; }

private:
    const QString m_dateString;
    const QString m_description;
    const EMarketTransactionCurrency m_currency;
    const qint64 m_balanceChange;
};

} // namespace quarn::gamewindow
