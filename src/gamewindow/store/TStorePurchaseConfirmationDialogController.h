/*
 * Keeps one offer, its ID and two display settings for a QML dialog that reads them as properties.
 * A caller starts with one of the two show slots, and the item answers through purchaseRequested
 * or closeRequested. Only the first of these leads to confirmPurchase, so a receiver must not wait
 * for a signal after a cancel.
 */
#pragma once
// Asks the player to confirm one purchase: the offer with its picture and price and, for ordinary purchases, a
// checkbox for not being asked again.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "protobuf/protocol_enums.pb.h"
#include "store/StoreRecords.h"

#include <memory>

namespace shared {
class IClockService;
}
namespace quarn::store {
class TDynamicallyLoadedImageManager;
class TQmlStoreOffer;
class TStoreDescriptionManager;
} // namespace quarn::store

namespace quarn::gamewindow {

// The properties are CONSTANT although the members change with each offer. This holds because
// every new offer gets a new item, which reads them afresh.
class TStorePurchaseConfirmationDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QObject* offerToPurchase READ offerToPurchase CONSTANT)
    Q_PROPERTY(int offerID READ offerID CONSTANT)
    Q_PROPERTY(bool smoothTextureFiltering READ smoothTextureFiltering CONSTANT)
    Q_PROPERTY(bool showAskAgainCheckbox READ showAskAgainCheckbox CONSTANT)

public:
    // The clock gives the offer's sale its remaining time.
    TStorePurchaseConfirmationDialogController(std::shared_ptr<store::TDynamicallyLoadedImageManager> pImageManager,
        std::shared_ptr<::shared::IClockService> pClock, QQmlEngine* engine, QQuickItem* parentItem);
    // Out of line because TQmlStoreOffer is incomplete here and the unique_ptr has to delete it.
    ~TStorePurchaseConfirmationDialogController() override;

    void createQmlItem() override;

    QObject* offerToPurchase() const;
    // An int for QML's sake; confirmPurchase sends the stored TOfferID without this cast.
    int offerID() const { return static_cast<int>(m_offerID); }
    bool smoothTextureFiltering() const { return m_smoothTextureFiltering; }
    bool showAskAgainCheckbox() const { return m_showAskAgainCheckbox; }

    Q_INVOKABLE void purchaseRequested(bool AskForConfirmationAgainForOtherPurchases);
    Q_INVOKABLE void closeRequested();

signals:
    void confirmPurchase(quarn::store::TOfferID OfferIDToPurchase, bool AskForConfirmationAgainForOtherPurchases);

public slots:
    void showDialog(quarn::store::TOfferID OfferID, quarn::store::TStoreOffer OfferToPurchase,
        std::shared_ptr<quarn::store::TStoreDescriptionManager> pStoreDescriptionManager, bool SmoothTextureFiltering,
        bool ShowAskAgainCheckbox);
    // As showDialog; the offer's outfit shows the hireling's sex whatever the server chose to show.
    void showHirelingPurchaseDialog(quarn::store::TOfferID OfferID, quarn::store::TStoreOffer OfferToPurchase,
        quarn::protobuf::protocol::ECreatureSex GenderToShowForOutfit,
        std::shared_ptr<quarn::store::TStoreDescriptionManager> pStoreDescriptionManager, bool SmoothTextureFiltering,
        bool ShowAskAgainCheckbox);

private:
    // The common first step of both show slots. It leaves the dialog closed, so the caller still
    // has to create and show the item.
    void setOfferToPurchase(store::TOfferID offerID, const store::TStoreOffer& offer,
        std::shared_ptr<store::TStoreDescriptionManager> pDescriptionManager, bool smoothTextureFiltering,
        bool showAskAgainCheckbox);

    const std::shared_ptr<store::TDynamicallyLoadedImageManager> m_pImageManager;
    const std::shared_ptr<::shared::IClockService> m_pClock;
    // Null before the first offer. It stays after the dialog closes, until the next offer replaces
    // it or the controller goes.
    std::unique_ptr<store::TQmlStoreOffer> m_pOfferToPurchase;
    store::TOfferID m_offerID = 0;
    bool m_smoothTextureFiltering = false;
    bool m_showAskAgainCheckbox = false;
};

} // namespace quarn::gamewindow
