#pragma once
// Lets the player pick a target world for the current character when the store's world transfer asks for it: shows
// which conditions the character meets, whether a transfer is possible, and the worlds to choose from. The store
// dialog owns it and turns the choice into a purchase.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "store/StoreRecords.h"

#include <QList>
#include <QString>

namespace quarn::gamewindow {

class TCharacterWorldTransferDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString characterName READ characterName CONSTANT)
    Q_PROPERTY(bool isExpressWorldTransfer READ isExpressWorldTransfer CONSTANT)
    Q_PROPERTY(QList<QObject*> conditions READ conditions CONSTANT)
    Q_PROPERTY(QList<QObject*> worlds READ worlds CONSTANT)
    Q_PROPERTY(bool canTransfer READ canTransfer CONSTANT)

public:
    TCharacterWorldTransferDialogController(QQmlEngine* engine, QQuickItem* parentItem);
    ~TCharacterWorldTransferDialogController() override;

    void close() override;
    void createQmlItem() override;

    QString characterName() const { return m_characterName; }
    bool isExpressWorldTransfer() const { return m_information.expressTransfer; }
    QList<QObject*> conditions() const { return m_conditions; }
    QList<QObject*> worlds() const { return m_worlds; }
    // The express flag is no condition.
    bool canTransfer() const;

signals:
    void targetWorldConfirmed(quarn::store::TOfferID OfferIDForWorldChange, QString WorldName);

public slots:
    void showDialog(quarn::store::TOfferID OfferIDForWorldChange, QString CharacterName,
        quarn::store::TWorldTransferInformation WorldTransferInfo);
    void closeDialog();
    void requestClose();
    // An empty name neither confirms nor closes.
    void requestWorldTransfer(QString TargetWorld);

private:
    void makeWorldTransferConditions();

    store::TOfferID m_offerID = 0;
    store::TWorldTransferInformation m_information;
    QString m_characterName;
    QList<QObject*> m_conditions;
    QList<QObject*> m_worlds;
};

} // namespace quarn::gamewindow
