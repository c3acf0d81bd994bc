import QtQuick 2.15
import "qrc:/qmlcomponents"

// The selected item's details as the server describes it and its buy and sell statistics.
Row {
    id: view
    objectName: "marketDetailsView"

    property QtObject dialog: null

    spacing: 2 * QuarnStyle.marginRelated

    Column {
        width: (view.width - view.spacing) / 2
        QuarnText { text: qsTrId("market_details"); font.bold: true }
        QuarnText {
            objectName: "marketDetailsText"
            width: parent.width
            text: view.dialog ? view.dialog.itemDetailsModel : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
    }
    Column {
        width: (view.width - view.spacing) / 2
        QuarnText { text: qsTrId("market_statistics"); font.bold: true }
        QuarnText {
            objectName: "marketStatisticsText"
            width: parent.width
            text: view.dialog ? view.dialog.itemStatisticsModel : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
    }
}
