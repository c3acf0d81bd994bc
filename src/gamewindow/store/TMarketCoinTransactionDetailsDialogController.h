/*
 * Exposes one transaction record to QML through two groups of properties, one for a single
 * transaction and one for a sale in parts, with transactionType telling which group applies. The
 * record's fields are read on demand, so a new record needs only dataChanged to refresh them all.
 * A separate flag with its own signal tells whether the details have arrived.
 */
#pragma once
// Shows the details of one coin transaction of the store's history: a single purchase or sale of coins, or coins
// offered on the market and sold in parts. The store dialog opens it waiting, asks the server, and fills it when the
// details arrive. QML knows the class as "MarketCoinTransactionDetailsDialogController" for its kinds.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "store/StoreRecords.h"

#include <QList>
#include <QString>

namespace quarn::gamewindow {

class TMarketCoinTransactionDetailsDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(EMarketTransactionType transactionType READ transactionType NOTIFY dataChanged)
    Q_PROPERTY(QString singleTransactionDate READ singleTransactionDate NOTIFY dataChanged)
    Q_PROPERTY(QString singleTransactionDescription READ singleTransactionDescription NOTIFY dataChanged)
    Q_PROPERTY(QString singleTransactionCharacterName READ singleTransactionCharacterName NOTIFY dataChanged)
    Q_PROPERTY(int singleTransactionCoinBalanceChange READ singleTransactionCoinBalanceChange NOTIFY dataChanged)
    Q_PROPERTY(qint64 singleTransactionPiecePrice READ singleTransactionPiecePrice NOTIFY dataChanged)
    Q_PROPERTY(qint64 singleTransactionGoldBalanceChange READ singleTransactionGoldBalanceChange NOTIFY dataChanged)
    Q_PROPERTY(QString multiTransactionCharacterName READ multiTransactionCharacterName NOTIFY dataChanged)
    Q_PROPERTY(int multiTransactionTotalCoins READ multiTransactionTotalCoins NOTIFY dataChanged)
    Q_PROPERTY(int multiTransactionSoldCoins READ multiTransactionSoldCoins NOTIFY dataChanged)
    Q_PROPERTY(int multiTransactionCoinsReainingInMarket READ multiTransactionCoinsReainingInMarket NOTIFY dataChanged)
    Q_PROPERTY(qint64 multiTransactionPiecePrice READ multiTransactionPiecePrice NOTIFY dataChanged)
    Q_PROPERTY(qint64 multiTransactionReceivedGold READ multiTransactionReceivedGold NOTIFY dataChanged)
    Q_PROPERTY(QList<QObject*> multiTransactionChildTransactionList READ multiTransactionChildTransactionList NOTIFY
            dataChanged)
    Q_PROPERTY(bool transactionLoaded READ transactionLoaded NOTIFY transactionLoadedChanged)

public:
    // Registered with Q_ENUM, so QML can compare transactionType with these names.
    enum EMarketTransactionType { SingleTransaction = 0, MultiTransaction = 1 };
    Q_ENUM(EMarketTransactionType)

    TMarketCoinTransactionDetailsDialogController(QQmlEngine* engine, QQuickItem* parentItem);
    ~TMarketCoinTransactionDetailsDialogController() override;

    void close() override;
    void createQmlItem() override;
    // Copies every field of the details and leaves the waiting state.
    void showTransactionDetails(const store::TStoreTransactionDetails& details);

    EMarketTransactionType transactionType() const;
    QString singleTransactionDate() const;
    QString singleTransactionDescription() const { return m_details.single.description; }
    QString singleTransactionCharacterName() const { return m_details.single.characterName; }
    // Coin figures reach QML as int, whereas prices and gold use qint64, which also holds amounts
    // above 2147483647.
    int singleTransactionCoinBalanceChange() const { return static_cast<int>(m_details.single.coinBalanceChange); }
    qint64 singleTransactionPiecePrice() const { return m_details.single.piecePrice; }
    qint64 singleTransactionGoldBalanceChange() const { return m_details.single.goldBalanceChange; }
    QString multiTransactionCharacterName() const { return m_details.multi.characterName; }
    int multiTransactionTotalCoins() const { return static_cast<int>(m_details.multi.totalCoins); }
    int multiTransactionSoldCoins() const { return static_cast<int>(m_details.multi.soldCoins); }
    int multiTransactionCoinsReainingInMarket() const
    {
        return static_cast<int>(m_details.multi.coinsRemainingInMarket);
    }
    qint64 multiTransactionPiecePrice() const { return m_details.multi.piecePrice; }
    qint64 multiTransactionReceivedGold() const { return m_details.multi.receivedGold; }
    // The returned list is a copy, but its objects still belong to this controller and live only
    // until the next close or the next details.
    QList<QObject*> multiTransactionChildTransactionList() const { return m_childTransactions; }
    bool transactionLoaded() const { return m_transactionLoaded; }

    Q_INVOKABLE void requestClose();

signals:
    // Shared by all properties but transactionLoaded: one emission makes QML read both groups
    // again.
    void dataChanged();
    void transactionLoadedChanged();

public slots:
    // Shows the waiting dialog unless it is open.
    void showDialog();
    void closeDialog();

private:
    void rebuildChildTransactions();

    // Holds the single and the multi part side by side; its kind decides which one counts. It
    // outlives a close and is replaced only by the next details.
    store::TStoreTransactionDetails m_details;
    // Owned here: the objects are created without a parent, so close and rebuildChildTransactions
    // must delete them.
    QList<QObject*> m_childTransactions;
    // False from a close until the next details arrive, even though m_details still holds the
    // previous record.
    bool m_transactionLoaded = false;
};

} // namespace quarn::gamewindow
