/*
 * Fills a confirmation dialog with one offer and reports the player's consent. Both show methods
 * first go through setOfferToPurchase, which closes an item still open and stores the new values,
 * and only then make a fresh item that reads them. Consent closes the dialog and emits
 * confirmPurchase with the stored ID; cancelling only closes it, so no signal of this class tells
 * the caller.
 */
#include "gamewindow/store/TStorePurchaseConfirmationDialogController.h"

#include "qmlcomponents/TDynamicallyLoadedImageManager.h"
#include "store/TQmlStoreOffer.h"
#include "store/TQmlStoreVisualisation.h"
#include "store/TStoreDescriptionManager.h"

#include <QQuickItem>
#include <QUrl>

namespace quarn::gamewindow {

TStorePurchaseConfirmationDialogController::TStorePurchaseConfirmationDialogController(
    std::shared_ptr<store::TDynamicallyLoadedImageManager> pImageManager,
    std::shared_ptr<::shared::IClockService> pClock, QQmlEngine* engine, QQuickItem* parentItem)
    : TDialogControllerBase(engine, parentItem, nullptr)
    , m_pImageManager(std::move(pImageManager))
    , m_pClock(std::move(pClock))
{
}

TStorePurchaseConfirmationDialogController::~TStorePurchaseConfirmationDialogController()
{
    // The item reads the offer until it is gone.
    close();
}

void TStorePurchaseConfirmationDialogController::createQmlItem()
{
    // The image manager is not a property of this controller, so it is set on the item itself, and
    // only if the item could be made. The variant must hold a plain QObject pointer for QML to use
    // it.
    if (createQmlItemFromUrl(QUrl(QStringLiteral("qrc:/qml/StorePurchaseConfirmationDialog.qml"))))
        getQmlItem()->setProperty(
            "dynamicallyLoadedImageManager", QVariant::fromValue<QObject*>(m_pImageManager.get()));
}

QObject* TStorePurchaseConfirmationDialogController::offerToPurchase() const
{
    // Ownership stays here. The result is null until the first offer has been set.
    return m_pOfferToPurchase.get();
}

void TStorePurchaseConfirmationDialogController::showDialog(store::TOfferID OfferID, store::TStoreOffer OfferToPurchase,
    std::shared_ptr<store::TStoreDescriptionManager> pStoreDescriptionManager, bool SmoothTextureFiltering,
    bool ShowAskAgainCheckbox)
{
    setOfferToPurchase(
        OfferID, OfferToPurchase, std::move(pStoreDescriptionManager), SmoothTextureFiltering, ShowAskAgainCheckbox);
    createQmlItem();
    show();
}

void TStorePurchaseConfirmationDialogController::showHirelingPurchaseDialog(store::TOfferID OfferID,
    store::TStoreOffer OfferToPurchase, protobuf::protocol::ECreatureSex GenderToShowForOutfit,
    std::shared_ptr<store::TStoreDescriptionManager> pStoreDescriptionManager, bool SmoothTextureFiltering,
    bool ShowAskAgainCheckbox)
{
    setOfferToPurchase(
        OfferID, OfferToPurchase, std::move(pStoreDescriptionManager), SmoothTextureFiltering, ShowAskAgainCheckbox);
    // Must come after setOfferToPurchase, which makes the offer object, and before createQmlItem,
    // so that the item shows the right outfit from the start. Any value other than male counts as
    // female.
    m_pOfferToPurchase->visualisationObject()->setGenderToShow(
        GenderToShowForOutfit == protobuf::protocol::CREATURE_SEX_MALE ? store::TQmlStoreVisualisation::MALE
                                                                       : store::TQmlStoreVisualisation::FEMALE);
    createQmlItem();
    show();
}

void TStorePurchaseConfirmationDialogController::setOfferToPurchase(store::TOfferID offerID,
    const store::TStoreOffer& offer, std::shared_ptr<store::TStoreDescriptionManager> pDescriptionManager,
    bool smoothTextureFiltering, bool showAskAgainCheckbox)
{
    // The assignment below destroys the previous offer object, so the item that reads it has to be
    // closed first.
    close();
    m_pOfferToPurchase = std::make_unique<store::TQmlStoreOffer>(offer, std::move(pDescriptionManager), m_pClock);
    m_offerID = offerID;
    m_smoothTextureFiltering = smoothTextureFiltering;
    m_showAskAgainCheckbox = showAskAgainCheckbox;
}

void TStorePurchaseConfirmationDialogController::purchaseRequested(bool AskForConfirmationAgainForOtherPurchases)
{
    // Closed before the signal, because a receiver may show this dialog again at once and a later
    // close would shut the new one. The ID outlives the close, since only setOfferToPurchase
    // writes it.
    close();
    emit confirmPurchase(m_offerID, AskForConfirmationAgainForOtherPurchases);
}

void TStorePurchaseConfirmationDialogController::closeRequested()
{
    close();
}

} // namespace quarn::gamewindow
