import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Asks for one line of text. OK (or Return) hands the field's text to the controller, Cancel
// (or Escape) leaves without one; nothing is called while "controller" is not set.
QuarnDialog {
    id: dialog
    objectName: "genericEnterTextDialog"

    property QtObject controller: null
    property string description: "Description:"
    property int maxInputLength: 32767
    // The field's text: what is written here is what the field shows first.
    property alias enteredText: field.text
    property bool intOnly: false

    caption: "Generic Text Input Dialog"
    initialFocusItem: field
    onReturnPressedFunction: controller ? function() { dialog.controller.onOkClicked(field.text); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.onCancelClicked(); } : null

    Column {
        spacing: 10
        width: Math.max(360 - 2 * dialog.margin, dialog.captionWidth)

        Text {
            objectName: "genericEnterTextDescription"
            width: parent.width
            text: dialog.description
            color: "#d8d8d8"
            wrapMode: Text.Wrap
        }

        TextField {
            id: field
            objectName: "genericEnterTextField"
            width: parent.width
            maximumLength: Math.max(0, dialog.maxInputLength)
            validator: dialog.intOnly ? digitsOnly : null
            selectByMouse: true

            RegularExpressionValidator {
                id: digitsOnly
                regularExpression: /[0-9]{0,9}/
            }
        }

        Row {
            anchors.right: parent.right
            spacing: 8

            Button {
                objectName: "genericEnterTextOkButton"
                text: qsTrId("ok")
                highlighted: true
                onClicked: if (dialog.controller) dialog.controller.onOkClicked(field.text)
            }

            Button {
                objectName: "genericEnterTextCancelButton"
                text: qsTrId("cancel")
                onClicked: if (dialog.controller) dialog.controller.onCancelClicked()
            }
        }
    }
}
