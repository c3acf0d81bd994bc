import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The market: the object types to the left, the chosen item's offers or details to the right, the player's
// history and own offers in place of both, the balances and the links to the store at the bottom.
QuarnDialog {
    id: marketDialog
    objectName: "marketDialog"

    property QtObject controller: null
    property string itemDetailsModel: ""
    property string itemStatisticsModel: ""
    property var buyOffersModel: []
    property var sellOffersModel: []
    property var historicBuyOffersModel: []
    property var historicSellOffersModel: []
    property var ownBuyOffersModel: []
    property var ownSellOffersModel: []
    property int maximumOfferCreationAmount: 0
    property bool canCreateNewOffer: true
    property int tradePacketSize: 1
    property int selectedAppearanceTypeID: 0

    function setIndexForItemView(index) { categorySelection.currentItemIndex = index; }

    caption: qsTrId("market")
    state: "OFFERS"
    onCancelPressedFunction: controller ? function() { marketDialog.controller.onCloseButtonPressed(); } : null

    states: [
        State { name: "OFFERS" },
        State { name: "DETAILS" },
        State { name: "OFFERHISTORY" },
        State { name: "MYOFFERS" }
    ]

    Connections {
        target: marketDialog.controller
        function onItemListSelectionRequest(index) { categorySelection.currentItemIndex = index; }
        function onDisconnectFromControllerRequest() { marketDialog.controller = null; }
    }

    Column {
        spacing: QuarnStyle.marginRelated

        Row {
            spacing: 2 * QuarnStyle.marginRelated
            height: 500

            MarketCategorySelection {
                id: categorySelection
                objectName: "marketCategorySelection"
                visible: marketDialog.state === "OFFERS" || marketDialog.state === "DETAILS"
                width: 230
                height: parent.height
                controller: marketDialog.controller
                onItemSelected: function(typeId, tier) {
                    marketDialog.controller.onMarketCategoryItemSelected(typeId, tier);
                }
            }
            // Wide enough for an item's name with a bidder's name of two long words beside it.
            MarketOffersView {
                visible: marketDialog.state === "OFFERS"
                width: 660
                controller: marketDialog.controller
                dialog: marketDialog
            }
            MarketDetailsView {
                visible: marketDialog.state === "DETAILS"
                width: 660
                dialog: marketDialog
            }
            MarketHistoryView {
                visible: marketDialog.state === "OFFERHISTORY"
                width: 800
                height: parent.height
                dialog: marketDialog
            }
            MarketOwnOffers {
                visible: marketDialog.state === "MYOFFERS"
                width: 800
                height: parent.height
                controller: marketDialog.controller
                dialog: marketDialog
            }
        }

        Row {
            spacing: QuarnStyle.marginRelated
            QuarnButton {
                objectName: "marketOffersButton"
                text: marketDialog.state === "DETAILS" ? qsTrId("market_offers_button") : qsTrId("details")
                visible: marketDialog.state === "OFFERS" || marketDialog.state === "DETAILS"
                onClicked: marketDialog.state = marketDialog.state === "DETAILS" ? "OFFERS" : "DETAILS"
            }
            QuarnButton {
                objectName: "marketHistoryButton"
                text: qsTrId("market_offer_history")
                onClicked: {
                    marketDialog.state = "OFFERHISTORY";
                    if (marketDialog.controller) marketDialog.controller.onMarketHistoryOpened();
                }
            }
            QuarnButton {
                objectName: "marketOwnOffersButton"
                text: qsTrId("market_my_offers")
                onClicked: {
                    marketDialog.state = "MYOFFERS";
                    if (marketDialog.controller) marketDialog.controller.onMarketOwnOffersOpened();
                }
            }
            QuarnButton {
                objectName: "marketCurrentOffersButton"
                text: qsTrId("market_current_offers_button")
                visible: marketDialog.state === "OFFERHISTORY" || marketDialog.state === "MYOFFERS"
                onClicked: {
                    marketDialog.state = "OFFERS";
                    if (marketDialog.controller) marketDialog.controller.onMarketRefreshOffers();
                }
            }
            QuarnButton {
                objectName: "marketStoreLink"
                text: qsTrId("market_open_store")
                visible: marketDialog.controller ? marketDialog.controller.showStoreDeeplink : false
                onClicked: marketDialog.controller.onStoreDeeplinkClicked()
            }
            QuarnCurrentBalanceView {
                objectName: "marketGold"
                anchors.verticalCenter: parent.verticalCenter
                balanceType: "totalGoldBalance"
            }
            QuarnCurrentBalanceView {
                objectName: "marketTransferableCoins"
                anchors.verticalCenter: parent.verticalCenter
                iconKey: "coins"
                balanceType: "transferableCoinsBalance"
            }
            QuarnButton {
                objectName: "marketGetCoins"
                text: qsTrId("market_get_coins_button")
                onClicked: if (marketDialog.controller) marketDialog.controller.onGetCoinsButtonClicked()
            }
            QuarnButton {
                objectName: "marketClose"
                text: qsTrId("close")
                onClicked: if (marketDialog.controller) marketDialog.controller.onCloseButtonPressed()
            }
        }
    }
}
