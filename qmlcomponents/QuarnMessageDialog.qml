import QtQuick 2.15
import QtQuick.Controls 2.15

// The message box: a caption, a message, an optional check box and one button per entry of
// "buttons". Keys and clicks go to the controller; nothing is called while it is null.
QuarnDialog {
    id: dialog
    objectName: "messageDialog"

    property QtObject controller: null
    property string message: "Default text"
    property bool textCentered: false
    property bool useStyledText: false
    property string checkBoxText: ""
    // Written to set the box; read for the state the player left it in.
    property alias checkBoxIsChecked: checkBox.checked
    property var buttons: []

    caption: "Message"
    onReturnPressedFunction: controller ? function() { dialog.controller.onDialogReturnKeyPressed(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.onDialogEscapeKeyPressed(); } : null
    onKeyPressedFunction: controller ? function(key, modifiers) { dialog.controller.onDialogKeyPressed(key, modifiers); } : null

    Column {
        id: column
        spacing: 12

        Text {
            id: messageText
            objectName: "messageDialogMessage"
            width: Math.min(Math.max(320, implicitWidth), 480)
            text: dialog.message
            color: "#d8d8d8"
            wrapMode: Text.Wrap
            textFormat: dialog.useStyledText ? Text.StyledText : Text.PlainText
            horizontalAlignment: dialog.textCentered ? Text.AlignHCenter : Text.AlignLeft
        }

        CheckBox {
            id: checkBox
            objectName: "messageDialogCheckBox"
            visible: dialog.checkBoxText !== ""
            text: dialog.checkBoxText

            contentItem: Text {
                leftPadding: checkBox.indicator.width + checkBox.spacing
                verticalAlignment: Text.AlignVCenter
                text: checkBox.text
                color: "#d8d8d8"
            }
        }

        Row {
            anchors.right: parent ? parent.right : undefined
            spacing: 8

            Repeater {
                model: dialog.buttons
                delegate: Rectangle {
                    objectName: "messageDialogButton"
                    width: Math.max(80, label.implicitWidth + 24)
                    height: 26
                    color: buttonArea.pressed ? "#32465e" : "#283a50"
                    border.color: "#6a7f99"

                    Text {
                        id: label
                        anchors.centerIn: parent
                        text: modelData ? modelData.label : ""
                        color: "#f0f0f0"
                    }

                    MouseArea {
                        id: buttonArea
                        anchors.fill: parent
                        onClicked: {
                            if (dialog.controller && modelData)
                                dialog.controller.onDialogButtonClicked(modelData.identifier, checkBox.checked);
                        }
                    }
                }
            }
        }
    }
}
