#pragma once
// The player's balances for every dialog that shows prices: store coins, gold (bank, carried, guild bank), tournament
// ticket vouchers, prey wildcards, hunting task tokens and the exaltation currencies. One for the whole run, seen
// by QML as "storeAndResourceBalanceHelper" and bound to each game session in turn.

#include "shared/TQtConnectionManager.h"
#include "store/StoreRecords.h"

#include <QObject>
#include <QString>

#include <memory>

namespace quarn::game {
class IGameSession;
}

namespace quarn::store {
class TQmlStoreBalance;
}

namespace quarn::gamewindow {

class TStoreAndResourceBalanceHelperController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* storeBalance READ storeBalance NOTIFY storeBalanceChanged)
    Q_PROPERTY(quint64 transferableCoinsBalance READ transferableCoinsBalance NOTIFY storeBalanceChanged)
    Q_PROPERTY(quint64 totalGoldBalance READ totalGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(quint64 bankGoldBalance READ bankGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(quint64 inventoryGoldBalance READ inventoryGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(quint64 guildBankGoldBalance READ guildBankGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString totalGoldBalanceString READ totalGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString bankGoldBalanceString READ bankGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString inventoryGoldBalanceString READ inventoryGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(bool hasGuildBankGoldBalance READ hasGuildBankGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(int tournamentTicketVouchers READ tournamentTicketVouchers NOTIFY tournamentTicketVouchersChanged)
    Q_PROPERTY(int preyWildcards READ preyWildcards NOTIFY preyWildcardsChanged)
    Q_PROPERTY(int preyHuntingTaskTokens READ preyHuntingTaskTokens NOTIFY preyHuntingTaskTokensChanged)
    Q_PROPERTY(int exaltedDustBalance READ exaltedDustBalance NOTIFY exaltedCurrencyBalanceChanged)
    Q_PROPERTY(int exaltedDustMaximum READ exaltedDustMaximum NOTIFY exaltedCurrencyBalanceChanged)
    Q_PROPERTY(int exaltedSliversCount READ exaltedSliversCount NOTIFY exaltedCurrencyBalanceChanged)
    Q_PROPERTY(int exaltedCoreCount READ exaltedCoreCount NOTIFY exaltedCurrencyBalanceChanged)

public:
    explicit TStoreAndResourceBalanceHelperController(QObject* parent = nullptr);
    ~TStoreAndResourceBalanceHelperController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    // Bank and carried gold together; a negative price is always affordable, the guild bank does not count.
    Q_INVOKABLE bool canAffordWithTotalGoldBalance(int Price) const;

    QObject* storeBalance() const;
    // The confirmed part of the store coins, which the market trades: the same amount the store handler hands the
    // market storage.
    quint64 transferableCoinsBalance() const;
    quint64 totalGoldBalance() const { return m_bankGold + m_inventoryGold; }
    quint64 bankGoldBalance() const { return m_bankGold; }
    quint64 inventoryGoldBalance() const { return m_inventoryGold; }
    quint64 guildBankGoldBalance() const { return m_guildBankGold; }
    QString totalGoldBalanceString() const;
    QString bankGoldBalanceString() const;
    QString inventoryGoldBalanceString() const;
    bool hasGuildBankGoldBalance() const { return m_hasGuildBank; }
    // The tournament and prey storages that hold these are not part of the session yet: they read 0.
    int tournamentTicketVouchers() const { return m_tournamentTicketVouchers; }
    int preyWildcards() const { return m_preyWildcards; }
    int preyHuntingTaskTokens() const { return m_preyHuntingTaskTokens; }
    int exaltedDustBalance() const { return m_exaltedDust; }
    int exaltedDustMaximum() const { return m_exaltedDustMaximum; }
    int exaltedSliversCount() const { return m_exaltedSlivers; }
    int exaltedCoreCount() const { return m_exaltedCores; }

signals:
    void goldBalanceChanged();
    void storeBalanceChanged();
    void tournamentTicketVouchersChanged();
    void preyWildcardsChanged();
    void preyHuntingTaskTokensChanged();
    void exaltedCurrencyBalanceChanged();

private slots:
    void onStoreBalanceChanged();
    void onGoldBalanceChanged();
    void onExaltedCurrencyBalanceChanged();
    void onPreyBalancesChanged();

private:
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_connections;
    store::TStoreBalance m_storeBalance;
    bool m_storeBalanceUpdating = true;
    // Made from the two above.
    std::unique_ptr<store::TQmlStoreBalance> m_pStoreBalance;
    quint64 m_bankGold = 0;
    quint64 m_inventoryGold = 0;
    quint64 m_guildBankGold = 0;
    bool m_hasGuildBank = false;
    int m_tournamentTicketVouchers = 0;
    int m_preyWildcards = 0;
    int m_preyHuntingTaskTokens = 0;
    int m_exaltedDust = 0;
    int m_exaltedDustMaximum = 100;
    int m_exaltedSlivers = 0;
    int m_exaltedCores = 0;
};

} // namespace quarn::gamewindow
