/*
 * Shows the coin gift dialog and turns the player's entry into a transferRequested signal.
 * showDialog stores both limits before it makes the item, and requestTransfer checks the entry
 * against these same limits.
 */
#include "gamewindow/store/TTransferCreditsDialogController.h"

#include "store/StoreCoinTransfer.h"

#include <QLocale>
#include <QUrl>

namespace quarn::gamewindow {

TTransferCreditsDialogController::TTransferCreditsDialogController(QQmlEngine* engine, QQuickItem* parentItem)
    : TDialogControllerBase(engine, parentItem, nullptr)
{
}

TTransferCreditsDialogController::~TTransferCreditsDialogController()
{
    close();
}

void TTransferCreditsDialogController::createQmlItem()
{
    createQmlItemFromUrl(QUrl(QStringLiteral("qrc:/qml/TransferCreditsDialog.qml")));
}

void TTransferCreditsDialogController::showDialog(
    store::TStoreCredits TransferableCredits, store::TStoreCredits CreditPacketSize)
{
    close();
    m_transferableCredits = TransferableCredits;
    m_creditPacketSize = CreditPacketSize;
    createQmlItem();
    show();
}

void TTransferCreditsDialogController::requestTransfer(QString Receipient, int TransferAmount)
{
    const auto amount = static_cast<store::TStoreCredits>(TransferAmount);
    // With 250 transferable coins in packets of 25, an amount of 75 passes, while 80 is no whole
    // number of packets and 275 is too much.
    if (!store::isCoinTransferRecipient(Receipient)
        || !store::isTransferableCoinAmount(amount, m_transferableCredits, m_creditPacketSize))
        return;
    close();
    emit transferRequested(Receipient, amount);
}

void TTransferCreditsDialogController::requestCancel()
{
    close();
}

QString TTransferCreditsDialogController::formatCreditNumber(int Value) const
{
    // For example, 25000 becomes 25,000.
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(Value);
}

} // namespace quarn::gamewindow
