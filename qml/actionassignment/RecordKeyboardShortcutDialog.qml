import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Shows the key combination being recorded for an action, with warnings when it is reserved
// or already in use. The keys themselves reach the controller through the recording filter.
QuarnDialog {
    id: dialog
    objectName: "recordKeyboardShortcutDialog"

    property QtObject controller: null
    readonly property string keySequence: controller ? controller.keySequence : ""

    caption: qsTrId("edit_hotkey_caption")

    Column {
        spacing: 10
        width: Math.max(360 - 2 * dialog.margin, dialog.captionWidth)

        Text {
            objectName: "recordKeyboardShortcutChatMode"
            width: parent.width
            text: qsTrId("edit_hotkey_chatmode").arg(dialog.controller && dialog.controller.chatModeOn ? "Chat On" : "Chat Off")
            color: "#d8d8d8"
            wrapMode: Text.Wrap
        }

        Text {
            objectName: "recordKeyboardShortcutAction"
            width: parent.width
            text: qsTrId("edit_hotkey_text").arg(dialog.controller ? dialog.controller.actionDescription : "")
            color: "#d8d8d8"
            wrapMode: Text.Wrap
        }

        Rectangle {
            width: parent.width
            height: 28
            color: "#101820"
            border.color: "#6a7f99"

            Text {
                objectName: "recordKeyboardShortcutKeySequence"
                anchors.centerIn: parent
                text: dialog.keySequence !== "" ? dialog.keySequence : "<Empty>"
                color: "#f0f0f0"
                font.bold: true
            }
        }

        Text {
            objectName: "recordKeyboardShortcutSingleKey"
            width: parent.width
            visible: dialog.controller ? dialog.controller.onlySingleKey : false
            text: qsTrId("only_single_keys_allowed")
            color: "#d8d8d8"
            wrapMode: Text.Wrap
        }

        Text {
            objectName: "recordKeyboardShortcutWarning"
            width: parent.width
            visible: text !== ""
            text: !dialog.controller ? ""
                : dialog.controller.keySequenceHardcoded ? qsTrId("hotkey_already_in_use_hardcoded")
                : dialog.controller.keySequenceOccupied ? qsTrId("hotkey_already_in_use") : ""
            color: QuarnStyle.red1
            wrapMode: Text.Wrap
        }

        Row {
            anchors.right: parent.right
            spacing: 8

            Button {
                objectName: "recordKeyboardShortcutOkButton"
                text: qsTrId("ok")
                highlighted: true
                onClicked: if (dialog.controller) dialog.controller.onOkButtonClicked()
            }

            Button {
                objectName: "recordKeyboardShortcutClearButton"
                text: qsTrId("clear")
                onClicked: if (dialog.controller) dialog.controller.onClearButtonClicked()
            }

            Button {
                objectName: "recordKeyboardShortcutCancelButton"
                text: qsTrId("cancel")
                onClicked: if (dialog.controller) dialog.controller.onCancelButtonClicked()
            }
        }
    }
}
