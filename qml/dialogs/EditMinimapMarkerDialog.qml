import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A minimap marker: a description of at most 100 characters and one of the twenty symbols.
QuarnDialog {
    id: dialog
    objectName: "editMinimapMarkerDialog"

    property QtObject controller: null
    property string text: ""
    property int symbolID: 0
    readonly property int numberOfMinimapMarkers: 20
    readonly property int numberOfMinimapMarkersPerSelectRow: 10

    function accept() { if (dialog.controller) dialog.controller.onOkClicked(field.text, dialog.symbolID); }

    caption: qsTrId("editminimapmark_caption")
    initialFocusItem: field
    onReturnPressedFunction: controller ? function() { dialog.accept(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.onCancelClicked(); } : null

    Column {
        spacing: 8

        QuarnText {
            text: qsTrId("editminimapmark_description")
        }
        TextField {
            id: field
            objectName: "editMinimapMarkerText"
            width: grid.width
            maximumLength: 100
            text: dialog.text
            selectByMouse: true
        }
        QuarnText {
            text: qsTrId("editminimapmark_select_type")
        }
        Grid {
            id: grid
            objectName: "editMinimapMarkerSymbols"
            columns: dialog.numberOfMinimapMarkersPerSelectRow
            spacing: 2

            Repeater {
                model: dialog.numberOfMinimapMarkers

                Rectangle {
                    width: 22
                    height: 22
                    color: index === dialog.symbolID ? QuarnStyle.selectedRowColor : "transparent"
                    border.color: index === dialog.symbolID ? QuarnStyle.textColor : "transparent"

                    Image {
                        anchors.centerIn: parent
                        source: "image://minimap-markers/" + index
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: dialog.symbolID = index
                    }
                }
            }
        }
        Row {
            anchors.right: parent.right
            spacing: QuarnStyle.marginRelated

            QuarnButton {
                text: qsTrId("ok")
                highlighted: true
                onClicked: dialog.accept()
            }
            QuarnButton {
                text: qsTrId("cancel")
                onClicked: if (dialog.controller) dialog.controller.onCancelClicked()
            }
        }
    }
}
