import QtQuick 2.15
import "qrc:/qmlcomponents"

// The player's ended offers, bought and sold, with their end time and state.
Column {
    id: view
    objectName: "marketHistoryView"

    property QtObject dialog: null

    spacing: QuarnStyle.marginRelated

    MarketOfferList {
        objectName: "marketHistoricSellOffers"
        width: view.width
        height: (view.height - view.spacing) / 2
        showsHistory: true
        caption: qsTrId("market_sell_offers_nocount")
        offers: view.dialog ? view.dialog.historicSellOffersModel : []
    }
    MarketOfferList {
        objectName: "marketHistoricBuyOffers"
        width: view.width
        height: (view.height - view.spacing) / 2
        showsHistory: true
        caption: qsTrId("market_buy_offers_nocount")
        offers: view.dialog ? view.dialog.historicBuyOffersModel : []
    }
}
