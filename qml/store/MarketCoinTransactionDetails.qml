import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The details of one coin transaction: a wait until they arrive, then either the single purchase or sale, or the
// coins offered on the market with each part that was sold.
QuarnDialog {
    id: dialog
    objectName: "marketCoinTransactionDetailsDialog"

    property QtObject controller: null
    readonly property bool loaded: controller !== null && controller.transactionLoaded
    readonly property bool multi: loaded
        && controller.transactionType === MarketCoinTransactionDetailsDialogController.MultiTransaction

    function grouped(value) {
        return Number(value).toLocaleString(Qt.locale("en"), "f", 0);
    }

    caption: qsTrId("transaction_details_dialog_caption")
    onReturnPressedFunction: controller ? function() { dialog.controller.requestClose(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.requestClose(); } : null

    component DetailRow: Row {
        property string label
        property string value
        spacing: 8
        QuarnText { width: 160; text: parent.label }
        QuarnText { width: 240; elide: Text.ElideRight; textFormat: Text.PlainText; text: parent.value }
    }

    Column {
        spacing: 6
        width: 420

        QuarnText {
            objectName: "transactionDetailsWaiting"
            visible: !dialog.loaded
            text: qsTrId("data_loading_wait")
        }

        Column {
            objectName: "transactionDetailsSingle"
            visible: dialog.loaded && !dialog.multi
            spacing: 4
            DetailRow {
                label: qsTrId("transaction_details_date")
                value: dialog.controller ? dialog.controller.singleTransactionDate : ""
            }
            DetailRow {
                label: qsTrId("transaction_details_description")
                value: dialog.controller ? dialog.controller.singleTransactionDescription : ""
            }
            DetailRow {
                label: qsTrId("transaction_details_character")
                value: dialog.controller ? dialog.controller.singleTransactionCharacterName : ""
            }
            DetailRow {
                label: qsTrId("transaction_details_piece_price")
                value: dialog.controller ? dialog.grouped(dialog.controller.singleTransactionPiecePrice) : ""
            }
            DetailRow {
                label: qsTrId(dialog.controller && dialog.controller.singleTransactionCoinBalanceChange < 0
                    ? "transaction_details_coins_sold" : "transaction_details_coins_purchased")
                value: dialog.controller ? dialog.grouped(Math.abs(dialog.controller.singleTransactionCoinBalanceChange)) : ""
            }
            DetailRow {
                label: qsTrId(dialog.controller && dialog.controller.singleTransactionGoldBalanceChange < 0
                    ? "transaction_details_gold_balance_negative" : "transaction_details_gold_balance_positive")
                value: dialog.controller ? dialog.grouped(Math.abs(dialog.controller.singleTransactionGoldBalanceChange)) : ""
            }
        }

        Column {
            objectName: "transactionDetailsMulti"
            visible: dialog.multi
            spacing: 4
            DetailRow {
                label: qsTrId("transaction_details_character")
                value: dialog.controller ? dialog.controller.multiTransactionCharacterName : ""
            }
            DetailRow {
                label: qsTrId("transaction_details_total_offer")
                value: dialog.controller ? dialog.grouped(dialog.controller.multiTransactionTotalCoins) : ""
            }
            DetailRow {
                label: qsTrId("transaction_details_sold_coins")
                value: dialog.controller ? dialog.grouped(dialog.controller.multiTransactionSoldCoins) : ""
            }
            DetailRow {
                label: qsTrId("transaction_details_coins_remaining_market")
                value: dialog.controller ? dialog.grouped(dialog.controller.multiTransactionCoinsReainingInMarket) : ""
            }
            DetailRow {
                label: qsTrId("transaction_details_piece_price")
                value: dialog.controller ? dialog.grouped(dialog.controller.multiTransactionPiecePrice) : ""
            }
            DetailRow {
                label: qsTrId("transaction_details_received_gold")
                value: dialog.controller ? dialog.grouped(dialog.controller.multiTransactionReceivedGold) : ""
            }
            QuarnText {
                text: qsTrId("transaction_details_history_headline")
            }
            Row {
                x: 3
                spacing: 8
                QuarnText { width: 130; text: qsTrId("date_column_header") }
                QuarnText { width: 180; text: qsTrId("transaction_details_description_column") }
                QuarnText { width: 80; text: qsTrId("transaction_details_balance_column") }
            }
            QuarnFrame1PixelDown {
                width: 420
                height: 120
                fillColor: QuarnStyle.panelFillColor

                ListView {
                    objectName: "transactionDetailsChildren"
                    anchors.fill: parent
                    anchors.margins: 1
                    clip: true
                    model: dialog.controller ? dialog.controller.multiTransactionChildTransactionList : []
                    ScrollBar.vertical: ScrollBar {}

                    delegate: Row {
                        x: 2
                        height: 16
                        spacing: 8
                        QuarnText { width: 130; textFormat: Text.PlainText; text: modelData.dateString }
                        QuarnText { width: 180; elide: Text.ElideRight; textFormat: Text.PlainText; text: modelData.description }
                        QuarnText {
                            width: 80
                            textFormat: Text.PlainText
                            text: dialog.grouped(modelData.balanceChange)
                                + (modelData.currency === QmlChildTransaction.Gold ? " " + qsTrId("gold_coin") : "")
                        }
                    }
                }
            }
        }

        QuarnButton {
            anchors.right: parent.right
            objectName: "transactionDetailsCloseButton"
            text: qsTrId("close")
            onClicked: if (dialog.controller) dialog.controller.requestClose()
        }
    }
}
