import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The options page of the button bar: the buttons shown, in their order, beside the buttons left out.
Row {
    id: pageItem

    property QtObject controller: null
    readonly property QtObject options: controller ? controller.buttonBarOptions : null
    property Item initialFocusItem: enabledTable

    spacing: QuarnStyle.marginRelated

    Column {
        spacing: 4

        QuarnTableView {
            id: enabledTable
            width: 200
            height: 360
            model: pageItem.options ? pageItem.options.enabledButtons : []
            columns: [{ role: "modelData", caption: qsTrId("optionsmenu_buttonbar_shown"), width: 196 }]
        }

        Row {
            spacing: 4
            enabled: enabledTable.currentRow >= 0 && pageItem.options !== null

            QuarnButton {
                text: qsTrId("optionsmenu_buttonbar_move_up")
                onClicked: pageItem.options.moveEnabledButtonUp(pageItem.options.enabledButtons[enabledTable.currentRow])
            }
            QuarnButton {
                text: qsTrId("optionsmenu_buttonbar_move_down")
                onClicked: pageItem.options.moveEnabledButtonDown(
                    pageItem.options.enabledButtons[enabledTable.currentRow])
            }
            QuarnButton {
                text: qsTrId("optionsmenu_buttonbar_hide")
                onClicked: pageItem.options.disableButton(pageItem.options.enabledButtons[enabledTable.currentRow])
            }
        }
    }

    Column {
        spacing: 4

        QuarnTableView {
            id: disabledTable
            width: 200
            height: 360
            model: pageItem.options ? pageItem.options.disabledButtons : []
            columns: [{ role: "modelData", caption: qsTrId("optionsmenu_buttonbar_hidden"), width: 196 }]
        }

        QuarnButton {
            enabled: disabledTable.currentRow >= 0 && pageItem.options !== null
            text: qsTrId("optionsmenu_buttonbar_show")
            onClicked: pageItem.options.enableButton(pageItem.options.disabledButtons[disabledTable.currentRow])
        }
    }
}
