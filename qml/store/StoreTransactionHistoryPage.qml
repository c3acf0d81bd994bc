import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One page of the coin transaction history under its column headers: date, balance change, the coins it counts in
// and description per entry, with paging.
Item {
    id: page
    objectName: "storeTransactionHistoryPage"

    property QtObject controller: null
    readonly property QtObject history: controller ? controller.transactionPage : null

    // Date, balance change, its currency, description and the details button; the description takes the rest.
    readonly property var columnWidths: [125, 70, 120, width - 125 - 70 - 120 - 60 - 4 * 8, 60]

    // The coins an entry counts in, by its currency.
    function currencyName(entry) {
        switch (entry.currencyType) {
        case THistoryEntry.TRUSTED_QUARN_COINS: return qsTrId("store_history_currency_transferable_coins");
        case THistoryEntry.TOURNAMENT_COINS: return qsTrId("store_history_currency_tournament_coins");
        }
        return qsTrId("store_history_currency_coins");
    }

    Column {
        anchors.fill: parent
        spacing: 8

        Row {
            objectName: "storeTransactionHeader"
            // Over the rows, which sit inside the frame's bevel and the list's margin.
            leftPadding: historyFrame.bevelWidth + transactionList.anchors.margins
            spacing: 8
            Repeater {
                model: [qsTrId("date_column_header"), qsTrId("transaction_details_balance_column"),
                    qsTrId("store_history_currency_column"), qsTrId("transaction_details_description_column")]
                QuarnElidedText {
                    width: page.columnWidths[index]
                    font: QuarnStyle.captionFont
                    text: modelData
                }
            }
        }

        QuarnFrame1PixelDown {
            id: historyFrame
            width: parent.width
            height: 350
            fillColor: QuarnStyle.panelFillColor

            ListView {
                id: transactionList
                objectName: "storeTransactionList"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                model: page.history ? page.history.transactionEntries : []
                ScrollBar.vertical: ScrollBar {}

                delegate: Row {
                    objectName: "storeTransactionRow"
                    height: 20
                    spacing: 8
                    QuarnText { width: page.columnWidths[0]; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: modelData.dateString }
                    QuarnText { width: page.columnWidths[1]; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: modelData.changeText }
                    QuarnElidedText {
                        objectName: "storeTransactionCurrency"
                        width: page.columnWidths[2]
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: page.currencyName(modelData)
                    }
                    QuarnText { width: page.columnWidths[3]; anchors.verticalCenter: parent.verticalCenter; elide: Text.ElideRight; textFormat: Text.StyledText; text: modelData.description }
                    QuarnButton {
                        objectName: "storeTransactionDetailsButton"
                        visible: modelData.detailsAvailable
                        height: 18
                        text: qsTrId("details")
                        onClicked: page.controller.requestTransactionDetailsAndShowPage(modelData.transactionID)
                    }
                }
            }
        }

        Row {
            spacing: 8
            QuarnButton {
                text: qsTrId("previous_page")
                enabled: page.history !== null && page.history.canLoadPreviousPage
                onClicked: page.controller.previousTransactionPage()
            }
            QuarnText {
                objectName: "storeHistoryPageText"
                anchors.verticalCenter: parent.verticalCenter
                // The server counts its pages from 0.
                text: page.history ? qsTrId("page_current_and_max").arg(page.history.currentPage + 1)
                    .arg(page.history.numberOfPages) : ""
            }
            QuarnButton {
                text: qsTrId("next_page")
                enabled: page.history !== null && page.history.canLoadNextPage
                onClicked: page.controller.nextTransactionPage()
            }
        }
    }
}
