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

    readonly property int categoriesWidth: 230
    // Wide enough for an item's name with a bidder's name of two long words beside it.
    readonly property int offersWidth: 660
    readonly property int pagesWidth: categoriesWidth + pagesSpacing + offersWidth
    readonly property int pagesSpacing: 2 * QuarnStyle.marginRelated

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
            spacing: marketDialog.pagesSpacing
            height: 500

            MarketCategorySelection {
                id: categorySelection
                objectName: "marketCategorySelection"
                visible: marketDialog.state === "OFFERS" || marketDialog.state === "DETAILS"
                width: marketDialog.categoriesWidth
                height: parent.height
                controller: marketDialog.controller
                onItemSelected: function(typeId, tier) {
                    marketDialog.controller.onMarketCategoryItemSelected(typeId, tier);
                }
            }
            MarketOffersView {
                visible: marketDialog.state === "OFFERS"
                width: marketDialog.offersWidth
                controller: marketDialog.controller
                dialog: marketDialog
            }
            MarketDetailsView {
                visible: marketDialog.state === "DETAILS"
                width: marketDialog.offersWidth
                dialog: marketDialog
            }
            // The history and the own offers take the room of the object types and the offers together: the dialog
            // keeps its size and place on every page.
            MarketHistoryView {
                visible: marketDialog.state === "OFFERHISTORY"
                width: marketDialog.pagesWidth
                height: parent.height
                dialog: marketDialog
            }
            MarketOwnOffers {
                visible: marketDialog.state === "MYOFFERS"
                width: marketDialog.pagesWidth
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
            // The coins the market trades are only those the player may pass on: the pointer resting on the count
            // reads which it is.
            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: transferableCoins.width
                height: transferableCoins.height
                QuarnCurrentBalanceView {
                    id: transferableCoins
                    objectName: "marketTransferableCoins"
                    iconKey: "coins"
                    balanceType: "transferableCoinsBalance"
                }
                MouseArea {
                    id: transferableCoinsHover
                    anchors.fill: parent
                    hoverEnabled: true
                }
                ToolTip.visible: transferableCoinsHover.containsMouse
                ToolTip.text: qsTrId("store_gift_quarn_coins_transferable_amount").arg(transferableCoins.amountText.text)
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
