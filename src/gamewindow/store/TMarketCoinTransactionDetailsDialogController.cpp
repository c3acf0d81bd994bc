/*
 * Opens the transaction details dialog in a waiting state and fills it once the details are handed
 * over. The child transactions are swapped out of the member list, announced as changed and only
 * then deleted, both on closing and on new details.
 */
#include "gamewindow/store/TMarketCoinTransactionDetailsDialogController.h"

#include "gamewindow/store/TQmlChildTransaction.h"
#include "shared/TextFormatters.h"

#include <QUrl>

#include <utility>

namespace quarn::gamewindow {

TMarketCoinTransactionDetailsDialogController::TMarketCoinTransactionDetailsDialogController(
    QQmlEngine* engine, QQuickItem* parentItem)
    : TDialogControllerBase(engine, parentItem, nullptr)
{
}

TMarketCoinTransactionDetailsDialogController::~TMarketCoinTransactionDetailsDialogController()
{
    close();
}

void TMarketCoinTransactionDetailsDialogController::createQmlItem()
{
    createQmlItemFromUrl(QUrl(QStringLiteral("qrc:/qml/MarketCoinTransactionDetails.qml")));
}

void TMarketCoinTransactionDetailsDialogController::showDialog()
{
    // An open dialog keeps its item and whatever it already shows; only a close brings back the
    // waiting state.
    if (getQmlItem())
        return;
    createQmlItem();
    show();
}

void TMarketCoinTransactionDetailsDialogController::closeDialog()
{
    close();
}

void TMarketCoinTransactionDetailsDialogController::requestClose()
{
    close();
}

void TMarketCoinTransactionDetailsDialogController::close()
{
    // QML lets go of the children before they are deleted.
    const QList<QObject*> old = std::exchange(m_childTransactions, {});
    emit dataChanged();
    TDialogControllerBase::close();
    // The next opening waits for its own details; what is kept is not shown meanwhile.
    m_transactionLoaded = false;
    qDeleteAll(old);
}

// The loaded flag turns last, so whoever reacts to transactionLoadedChanged already reads the new
// details and children.
void TMarketCoinTransactionDetailsDialogController::showTransactionDetails(
    const store::TStoreTransactionDetails& details)
{
    m_details = details;
    rebuildChildTransactions();
    emit dataChanged();
    m_transactionLoaded = true;
    emit transactionLoadedChanged();
}

void TMarketCoinTransactionDetailsDialogController::rebuildChildTransactions()
{
    // The old objects stay alive until dataChanged has made QML read the new list; deleting them
    // earlier would leave bindings on dead objects.
    const QList<QObject*> old = std::exchange(m_childTransactions, {});
    for (const store::TStoreChildTransaction& child : m_details.multi.childTransactions)
        m_childTransactions.append(new TQmlChildTransaction(child));
    emit dataChanged();
    qDeleteAll(old);
}

TMarketCoinTransactionDetailsDialogController::EMarketTransactionType
TMarketCoinTransactionDetailsDialogController::transactionType() const
{
    // Any kind other than Multi is shown as a single transaction.
    return m_details.kind == store::EStoreTransactionDetailsKind::Multi ? MultiTransaction : SingleTransaction;
}

QString TMarketCoinTransactionDetailsDialogController::singleTransactionDate() const
{
    return ::shared::formatDateTime(m_details.single.date, true);
}

} // namespace quarn::gamewindow
