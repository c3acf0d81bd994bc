#pragma once
// Asks for the name and sex of a hireling the player is about to buy in the store.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "protobuf/protocol_enums.pb.h"
#include "store/TOfferID.h"

#include <QString>

namespace quarn::gamewindow {

class THirelingConfigurationDialogController : public TDialogControllerBase {
    Q_OBJECT
public:
    THirelingConfigurationDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent = nullptr);
    ~THirelingConfigurationDialogController() override;

    void createQmlItem() override;

signals:
    void hirelingConfigurationDone(quarn::store::TOfferID OfferIDForHireling, QString ChosenName,
        quarn::protobuf::protocol::ECreatureSex ChosenSex);

public slots:
    void showDialog(quarn::store::TOfferID OfferIDForHireling);
    void requestClose();
    // An empty name is ignored and the dialog stays; a sex other than female counts as male.
    void requestHireling(QString HirelingName, int Sex);

private:
    store::TOfferID m_offerId = 0;
};

} // namespace quarn::gamewindow
