#pragma once
// The player's store coins for QML: made from a balance and the updating flag and replaced whole when either
// changes, so bindings read all amounts afresh.

#include "store/StoreRecords.h"

#include <QObject>
#include <QString>

namespace quarn::store {

class TQmlStoreBalance : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isValid READ isValid CONSTANT)
    Q_PROPERTY(int totalBalance READ totalBalance CONSTANT)
    Q_PROPERTY(QString totalBalanceString READ totalBalanceString CONSTANT)
    Q_PROPERTY(int confirmedBalance READ confirmedBalance CONSTANT)
    Q_PROPERTY(QString confirmedBalanceString READ confirmedBalanceString CONSTANT)
    Q_PROPERTY(int tournamentCoinBalance READ tournamentCoinBalance CONSTANT)
    Q_PROPERTY(QString tournamentCoinBalanceString READ tournamentCoinBalanceString CONSTANT)
    Q_PROPERTY(int reservedQuarnCoins READ reservedQuarnCoins CONSTANT)
    Q_PROPERTY(QString reservedQuarnCoinsString READ reservedQuarnCoinsString CONSTANT)
    Q_PROPERTY(bool isUpdating READ isUpdating CONSTANT)

public:
    TQmlStoreBalance(const TStoreBalance& balance, bool updating);

    bool isValid() const { return m_balance.valid; }
    // The low 32 bits; the texts show the whole amount.
    int totalBalance() const { return static_cast<int>(m_balance.total); }
    QString totalBalanceString() const;
    int confirmedBalance() const { return static_cast<int>(m_balance.confirmed); }
    QString confirmedBalanceString() const;
    int tournamentCoinBalance() const { return static_cast<int>(m_balance.tournament); }
    QString tournamentCoinBalanceString() const;
    int reservedQuarnCoins() const { return static_cast<int>(m_balance.reserved); }
    QString reservedQuarnCoinsString() const;
    bool isUpdating() const { return m_updating; }

private:
    const TStoreBalance m_balance;
    const bool m_updating;
};

} // namespace quarn::store
