import QtQuick 2.15
import "qrc:/qmlcomponents"

// The player's active offers, selling and buying, each cancellable.
Column {
    id: view
    objectName: "marketOwnOffersView"

    property QtObject controller: null
    property QtObject dialog: null

    spacing: QuarnStyle.marginRelated

    Repeater {
        model: [
            { "caption": qsTrId("market_sell_offers_nocount"), "offers": "ownSellOffersModel", "name": "marketOwnSellOffers" },
            { "caption": qsTrId("market_buy_offers_nocount"), "offers": "ownBuyOffersModel", "name": "marketOwnBuyOffers" }
        ]
        Column {
            spacing: 2
            MarketOfferList {
                id: list
                objectName: modelData.name
                width: view.width
                height: (view.height - 2 * view.spacing) / 2 - cancelButton.height
                caption: modelData.caption
                offers: view.dialog ? view.dialog[modelData.offers] : []
            }
            QuarnButton {
                id: cancelButton
                objectName: modelData.name + "Cancel"
                text: qsTrId("market_cancel_offer_button")
                enabled: list.currentOffer !== null
                onClicked: if (view.controller) view.controller.onMarketOfferCancel(
                    list.currentOffer.terminationTimestamp, list.currentOffer.terminationTimestampUniqueIdentifier)
            }
        }
    }
}
