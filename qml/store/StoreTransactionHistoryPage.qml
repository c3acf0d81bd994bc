import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One page of the coin transaction history: date, balance change and description per entry, with paging.
Item {
    id: page
    objectName: "storeTransactionHistoryPage"

    property QtObject controller: null
    readonly property QtObject history: controller ? controller.transactionPage : null

    Column {
        anchors.fill: parent
        spacing: 8

        QuarnFrame1PixelDown {
            width: parent.width
            height: 370
            fillColor: QuarnStyle.panelFillColor

            ListView {
                objectName: "storeTransactionList"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                model: page.history ? page.history.transactionEntries : []
                ScrollBar.vertical: ScrollBar {}

                delegate: Row {
                    height: 20
                    spacing: 8
                    QuarnText { width: 130; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: modelData.dateString }
                    QuarnText { width: 90; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: modelData.changeText }
                    QuarnText { width: 240; anchors.verticalCenter: parent.verticalCenter; elide: Text.ElideRight; textFormat: Text.StyledText; text: modelData.description }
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
