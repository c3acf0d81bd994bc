import QtQuick 2.15

// The message box: a caption, a message and one button per entry of "buttons".
// Keys and clicks go to the controller; nothing is called while it is null.
FocusScope {
    id: dialog
    objectName: "messageDialog"

    property QtObject controller: null
    property string caption: "Message"
    property string message: "Default text"
    property bool textCentered: false
    property bool useStyledText: false
    property var buttons: []

    anchors.fill: parent
    visible: false
    focus: true
    z: 1000

    onVisibleChanged: if (visible) forceActiveFocus()

    Keys.onPressed: {
        if (!controller)
            return;
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            controller.onDialogReturnKeyPressed();
            event.accepted = true;
        } else if (event.key === Qt.Key_Escape) {
            controller.onDialogEscapeKeyPressed();
            event.accepted = true;
        }
    }

    // Keeps clicks from reaching what lies below the dialog.
    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        id: frame
        objectName: "messageDialogFrame"
        anchors.centerIn: parent
        width: Math.min(Math.max(320, messageText.implicitWidth + 40), dialog.width > 0 ? dialog.width - 20 : 480)
        height: column.implicitHeight + 30
        color: "#1c2838"
        border.color: "#6a7f99"
        border.width: 1

        Column {
            id: column
            anchors.fill: parent
            anchors.margins: 15
            spacing: 12

            Text {
                objectName: "messageDialogCaption"
                text: dialog.caption
                color: "#f0f0f0"
                font.bold: true
            }

            Text {
                id: messageText
                objectName: "messageDialogMessage"
                width: parent.width
                text: dialog.message
                color: "#d8d8d8"
                wrapMode: Text.Wrap
                textFormat: dialog.useStyledText ? Text.StyledText : Text.PlainText
                horizontalAlignment: dialog.textCentered ? Text.AlignHCenter : Text.AlignLeft
            }

            Row {
                // The item loses its parent while it is torn down.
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
                            text: modelData.label
                            color: "#f0f0f0"
                        }

                        MouseArea {
                            id: buttonArea
                            anchors.fill: parent
                            onClicked: if (dialog.controller) dialog.controller.onDialogButtonClicked(modelData.identifier, false)
                        }
                    }
                }
            }
        }
    }
}
