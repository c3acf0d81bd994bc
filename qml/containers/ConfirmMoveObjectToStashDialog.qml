import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Asks before objects go into the supply stash. Yes answers, through the check box, whether to ask again.
QuarnDialog {
    id: dialog
    objectName: "confirmMoveObjectToStashDialog"

    property QtObject controller: null

    caption: qsTrId("confirm_move_to_stash_caption")
    onReturnPressedFunction: controller ? function() { dialog.controller.onYesClicked(!dontAskAgainCheckbox.checked); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.onNoClicked(); } : null

    Column {
        spacing: 10
        width: Math.max(360 - 2 * dialog.margin, dialog.captionWidth)

        Text {
            width: parent.width
            text: qsTrId("confirm_move_to_stash_text")
            color: "#d8d8d8"
            wrapMode: Text.Wrap
        }

        CheckBox {
            id: dontAskAgainCheckbox
            objectName: "dontAskAgainCheckbox"
            text: qsTrId("confirmation_do_not_show_again")
            checked: dialog.controller ? !dialog.controller.showThisDialogAgain : false
        }

        Row {
            anchors.right: parent.right
            spacing: 8

            Button {
                objectName: "confirmMoveToStashYesButton"
                text: qsTrId("yes")
                highlighted: true
                onClicked: if (dialog.controller) dialog.controller.onYesClicked(!dontAskAgainCheckbox.checked)
            }

            Button {
                objectName: "confirmMoveToStashNoButton"
                text: qsTrId("no")
                onClicked: if (dialog.controller) dialog.controller.onNoClicked()
            }
        }
    }
}
