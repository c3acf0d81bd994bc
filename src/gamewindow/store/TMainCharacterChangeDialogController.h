#pragma once
// Lets the player pick which of the account's characters becomes its main character, when the store's main
// character change asks for it. The store dialog owns it and turns the choice into a purchase.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "store/StoreRecords.h"

#include <QList>
#include <QString>

#include <vector>

namespace quarn::gamewindow {

class TMainCharacterChangeDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> mainCharInfos READ mainCharInfos CONSTANT)

public:
    TMainCharacterChangeDialogController(QQmlEngine* engine, QQuickItem* parentItem);
    ~TMainCharacterChangeDialogController() override;

    void close() override;
    void createQmlItem() override;

    QList<QObject*> mainCharInfos() const { return m_mainCharInfos; }

signals:
    void mainCharChangeConfirmed(quarn::store::TOfferID OfferIDForMainCharChange, QString ChosenMainChar);

public slots:
    void showDialog(quarn::store::TOfferID OfferIDForMainCharChange,
        std::vector<quarn::store::TPossibleMainCharacterInformation> PossibleMainCharInfo);
    void closeDialog();
    void requestClose();
    // An empty name neither confirms nor closes.
    void requestMainCharChange(QString ChosenCharacter);

private:
    store::TOfferID m_offerID = 0;
    std::vector<store::TPossibleMainCharacterInformation> m_possibleMainCharacters;
    QList<QObject*> m_mainCharInfos;
};

} // namespace quarn::gamewindow
