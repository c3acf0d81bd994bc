import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The selected item's offers: the sell offers the player can buy from and the buy offers the player can sell to,
// each with an amount and accept, and below them the creation of a new offer with amount, piece price, fee, total
// and the anonymous choice.
Column {
    id: view
    objectName: "marketOffersView"

    property QtObject controller: null
    property QtObject dialog: null
    readonly property string createKind: sellChoice.checked ? "sell" : "buy"
    readonly property real piecePrice: priceField.text === "" ? 0 : Number(priceField.text)

    function requestMaximumAmount() {
        if (view.controller)
            view.controller.onMarketOfferMaximumAmountRequest(view.createKind, view.piecePrice);
    }
    function acceptSelected(list, amountBox) {
        if (view.controller && list.currentOffer)
            view.controller.onMarketOfferAccept(list.currentOffer.terminationTimestamp,
                list.currentOffer.terminationTimestampUniqueIdentifier, amountBox.value);
    }

    spacing: QuarnStyle.marginRelated

    // A price and an amount belong to the item they were typed for: another item, or none, starts a new offer with
    // its own largest amount.
    Connections {
        target: view.dialog
        function onSelectedAppearanceTypeIDChanged() {
            priceField.clear();
            createAmount.value = 0;
            view.requestMaximumAmount();
        }
    }

    Repeater {
        // The player buys from sell offers and sells to buy offers.
        model: [
            { "caption": qsTrId("market_sell_offers"), "offers": "sellOffersModel",
              "button": qsTrId("market_buy_button_tooltip"), "name": "marketSellOffers" },
            { "caption": qsTrId("market_buy_offers"), "offers": "buyOffersModel",
              "button": qsTrId("market_sell_button_tooltip"), "name": "marketBuyOffers" }
        ]
        Column {
            spacing: 2
            MarketOfferList {
                id: list
                objectName: modelData.name
                width: view.width
                height: 120
                caption: modelData.caption
                offers: view.dialog ? view.dialog[modelData.offers] : []
            }
            Row {
                spacing: QuarnStyle.marginRelated
                QuarnText { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("market_label_amount") }
                SpinBox {
                    id: acceptAmount
                    objectName: modelData.name + "Amount"
                    from: list.currentOffer && list.currentOffer.maximumAcceptAmount > 0 ? 1 : 0
                    to: list.currentOffer ? list.currentOffer.maximumAcceptAmount : 0
                    editable: true
                }
                QuarnText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("market_label_total") + " "
                        + (list.currentOffer ? list.currentOffer.formatTotalValue(acceptAmount.value).split("\u009c")[0] : "")
                }
                QuarnButton {
                    objectName: modelData.name + "Accept"
                    text: modelData.button
                    enabled: list.currentOffer !== null && acceptAmount.value > 0
                    onClicked: view.acceptSelected(list, acceptAmount)
                }
            }
        }
    }

    QuarnText { text: qsTrId("market_create_offer"); font.bold: true }
    Row {
        spacing: QuarnStyle.marginRelated
        QuarnRadioButton {
            id: sellChoice
            objectName: "marketCreateSell"
            text: qsTrId("market_sell_button")
            checked: true
            onToggled: view.requestMaximumAmount()
        }
        QuarnRadioButton {
            objectName: "marketCreateBuy"
            text: qsTrId("market_buy_offers_nocount")
            onToggled: view.requestMaximumAmount()
        }
        QuarnText { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("market_piece_price") }
        TextField {
            id: priceField
            objectName: "marketCreatePrice"
            width: 120
            selectByMouse: true
            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,15}/ }
            onTextEdited: view.requestMaximumAmount()
        }
        QuarnText { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("market_label_amount") }
        SpinBox {
            id: createAmount
            objectName: "marketCreateAmount"
            from: 0
            to: view.dialog ? view.dialog.maximumOfferCreationAmount : 0
            stepSize: view.dialog ? Math.max(1, view.dialog.tradePacketSize) : 1
            editable: true
        }
    }
    // The fee and the total change with every key; the anonymous choice and the Create button keep their place at
    // the right end.
    RowLayout {
        width: view.width
        spacing: QuarnStyle.marginRelated
        QuarnText {
            objectName: "marketCreateFee"
            text: qsTrId("market_label_fee") + " " + (view.controller
                ? view.controller.getMarketFeeMultistring(createAmount.value, view.piecePrice).split("\u009c")[0] : "")
        }
        QuarnText {
            objectName: "marketCreateTotal"
            text: (sellChoice.checked ? qsTrId("market_label_total_profit") : qsTrId("market_label_total_price"))
                + " " + (view.controller ? view.controller.getTotalPriceOrProfitMultistring(view.createKind,
                    createAmount.value, view.piecePrice).split("\u009c")[0] : "")
        }
        Item { Layout.fillWidth: true }
        QuarnMenuOptionCheckBox {
            id: anonymous
            text: qsTrId("market_anonymous_offer")
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("market_anonymous_offer_tooltip")
        }
        QuarnButton {
            objectName: "marketCreateOffer"
            text: qsTrId("market_create_offer_button")
            enabled: view.dialog !== null && view.dialog.canCreateNewOffer && view.dialog.selectedAppearanceTypeID !== 0
                && createAmount.value > 0 && view.piecePrice > 0
            onClicked: view.controller.onMarketOfferCreate(view.createKind, createAmount.value, view.piecePrice,
                anonymous.checked)
        }
    }
}
