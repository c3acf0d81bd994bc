import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Chooses the chat text of a button or hotkey and whether it is sent at once.
QuarnDialog {
    id: dialog
    objectName: "assignTextActionDialog"

    property QtObject controller: null

    caption: !controller ? ""
        : controller.showActionBarTarget ? qsTrId("actionbar_assign_text_dialog_caption").arg(controller.buttonName)
        : qsTrId("actionbar_assign_text_dialog_caption_short")
    initialFocusItem: textField
    onReturnPressedFunction: controller ? function() { dialog.controller.onOkClicked(textField.text, sendAutomatically.checked); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.onCloseClicked(); } : null

    Column {
        spacing: 10
        width: Math.max(360 - 2 * dialog.margin, dialog.captionWidth)

        Text {
            width: parent.width
            text: qsTrId("text_caption")
            color: "#d8d8d8"
        }

        TextField {
            id: textField
            objectName: "assignTextField"
            width: parent.width
            text: dialog.controller ? dialog.controller.text : ""
            maximumLength: 255
            selectByMouse: true
        }

        CheckBox {
            id: sendAutomatically
            objectName: "assignTextSendAutomatically"
            text: qsTrId("hotkeys_send_automatically")
            checked: dialog.controller ? dialog.controller.sendAutomatically : false
        }

        Row {
            anchors.right: parent.right
            spacing: 8

            Button {
                objectName: "assignTextOkButton"
                text: qsTrId("ok")
                highlighted: true
                onClicked: if (dialog.controller) dialog.controller.onOkClicked(textField.text, sendAutomatically.checked)
            }

            Button {
                objectName: "assignTextApplyButton"
                text: qsTrId("apply")
                onClicked: if (dialog.controller) dialog.controller.onApplyClicked(textField.text, sendAutomatically.checked)
            }

            Button {
                objectName: "assignTextCancelButton"
                text: qsTrId("cancel")
                onClicked: if (dialog.controller) dialog.controller.onCloseClicked()
            }
        }
    }
}
