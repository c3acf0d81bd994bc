import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The rows of an ignore or allow list: each row's "name", edited in place while its
// "editmodeEnabled" holds, and its "permanently" as a check box. A click chooses a row
// (`currentRow`), a double click edits its name.
QuarnFrame1PixelDown {
    id: table

    property var rows: []
    property string permanentlyCaption: ""
    property int currentRow: -1
    property int rowHeight: 20

    implicitWidth: 240
    implicitHeight: 160
    fillColor: QuarnStyle.panelFillColor

    ListView {
        id: list
        objectName: "whiteBlacklistRows"
        anchors.fill: parent
        anchors.margins: 2
        clip: true
        model: table.rows
        currentIndex: table.currentRow
        boundsBehavior: Flickable.StopAtBounds

        delegate: Rectangle {
            id: rowItem
            objectName: "whiteBlacklistRow"
            property QtObject entry: modelData
            width: list.width
            height: table.rowHeight
            color: index === table.currentRow ? QuarnStyle.selectedRowColor : "transparent"

            MouseArea {
                anchors.fill: parent
                onClicked: table.currentRow = index
                onDoubleClicked: {
                    for (let i = 0; i < table.rows.length; ++i)
                        table.rows[i].editmodeEnabled = i === index;
                    table.currentRow = index;
                }
            }

            QuarnText {
                objectName: "whiteBlacklistName"
                anchors.left: parent.left
                anchors.leftMargin: 3
                anchors.right: permanentBox.left
                anchors.verticalCenter: parent.verticalCenter
                visible: rowItem.entry ? !rowItem.entry.editmodeEnabled : false
                text: rowItem.entry ? rowItem.entry.name : ""
                color: QuarnStyle.textColor
                elide: Text.ElideRight
            }

            TextField {
                id: nameField
                objectName: "whiteBlacklistNameField"
                anchors.left: parent.left
                anchors.right: permanentBox.left
                height: parent.height
                // The row is one line high: the style's paddings would leave the name only half a line.
                topPadding: 0
                bottomPadding: 0
                verticalAlignment: TextInput.AlignVCenter
                visible: rowItem.entry ? rowItem.entry.editmodeEnabled : false
                text: rowItem.entry ? rowItem.entry.name : ""
                maximumLength: QuarnStyle.maxCharacterNameLength
                selectByMouse: true
                function startEditing() {
                    forceActiveFocus();
                    selectAll();
                }
                onVisibleChanged: if (visible) startEditing()
                // A new row's delegate is placed in the list only after it is completed.
                Component.onCompleted: if (visible) Qt.callLater(startEditing)
                onTextEdited: rowItem.entry.name = text
                // Return ends editing the name; it does not confirm the whole dialog. The keys stay with the list, as
                // the hidden field can hold them no longer: the next Return reaches the dialog and confirms it.
                function endEditing() {
                    rowItem.entry.editmodeEnabled = false;
                    // Given up within the list first: the list would hand its keys straight back to the field.
                    focus = false;
                    list.forceActiveFocus();
                }
                Keys.onReturnPressed: endEditing()
                Keys.onEnterPressed: endEditing()
            }

            QuarnMenuOptionCheckBox {
                id: permanentBox
                objectName: "whiteBlacklistPermanently"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: table.permanentlyCaption
                checked: rowItem.entry ? rowItem.entry.permanently : false
                onToggled: rowItem.entry.permanently = checked
            }
        }
    }
}
