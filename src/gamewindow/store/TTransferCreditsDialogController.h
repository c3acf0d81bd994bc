#pragma once
// Lets the player give transferable coins to another character: shows how many coins can be given and in which
// packets, and asks for the recipient and the amount. The store dialog owns it and sends the gift.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "store/StoreRecords.h"

#include <QString>

namespace quarn::gamewindow {

class TTransferCreditsDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(int transferableCredits READ transferableCredits CONSTANT)
    Q_PROPERTY(int creditPacketSize READ creditPacketSize CONSTANT)
    Q_PROPERTY(int maximumNameLength READ maximumNameLength CONSTANT)

public:
    static constexpr int maximumRecipientNameLength = 29;

    TTransferCreditsDialogController(QQmlEngine* engine, QQuickItem* parentItem);
    ~TTransferCreditsDialogController() override;

    void createQmlItem() override;

    // Low 32 bits, as QML reads them.
    int transferableCredits() const { return static_cast<int>(m_transferableCredits); }
    int creditPacketSize() const { return static_cast<int>(m_creditPacketSize); }
    int maximumNameLength() const { return maximumRecipientNameLength; }

    // Closes the dialog and asks for the gift, unless the recipient is blank or the amount is not a whole number of
    // packets within the transferable coins: then nothing happens and the dialog stays open.
    Q_INVOKABLE void requestTransfer(QString Receipient, int TransferAmount);
    Q_INVOKABLE void requestCancel();
    // English digit grouping, whatever the system's locale.
    Q_INVOKABLE QString formatCreditNumber(int Value) const;

signals:
    void transferRequested(QString Receipient, quarn::store::TStoreCredits TransferAmount);

public slots:
    void showDialog(quarn::store::TStoreCredits TransferableCredits, quarn::store::TStoreCredits CreditPacketSize);

private:
    store::TStoreCredits m_transferableCredits = 0;
    store::TStoreCredits m_creditPacketSize = 0;
};

} // namespace quarn::gamewindow
