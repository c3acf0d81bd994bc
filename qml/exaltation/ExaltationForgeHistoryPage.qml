import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The forge's history tab: one server page of the player's forge history and the paging buttons.
ColumnLayout {
    id: page
    objectName: "exaltationForgeHistoryPage"

    property QtObject controller: null
    property bool readOnlyMode: false
    property bool smoothTextureFiltering: false
    readonly property int pageNumber: controller ? controller.currentPageId + 1 : 1
    readonly property int pageCount: controller ? controller.numberOfPages : 1

    spacing: QuarnStyle.marginRelated

    FontMetrics {
        id: historyMetrics
        font: QuarnStyle.defaultTextFont
    }

    QuarnTableView {
        id: table
        objectName: "historyTable"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: page.controller ? page.controller.exaltationHistoryModel : null
        // Two lines of details, and the table's frame around them.
        rowHeight: 2 * Math.ceil(historyMetrics.height) + 2
        columns: [
            { role: "dateString", caption: qsTrId("date_column_header"), width: 130 },
            { role: "actionString", caption: qsTrId("action_column_header"), width: 85 },
            { role: "detailsString", caption: qsTrId("details"), width: Math.max(0, table.width - 130 - 85 - 2) }
        ]
    }

    RowLayout {
        Layout.fillWidth: true

        QuarnButton {
            id: previousButton
            objectName: "previousPageButton"
            text: qsTrId("previous_page")
            enabled: page.pageNumber > 1
            opacity: enabled ? 1 : 0
            onClicked: if (page.controller) page.controller.requestPreviousPage()
        }
        QuarnText {
            objectName: "pageText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("page_current_and_max").arg(page.pageNumber).arg(page.pageCount)
            opacity: previousButton.enabled || nextButton.enabled ? 1 : 0
        }
        QuarnButton {
            id: nextButton
            objectName: "nextPageButton"
            text: qsTrId("next_page")
            enabled: page.pageNumber < page.pageCount
            opacity: enabled ? 1 : 0
            onClicked: if (page.controller) page.controller.requestNextPage()
        }
    }
}
