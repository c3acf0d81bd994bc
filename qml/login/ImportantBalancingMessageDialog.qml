import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The important balancing message: the document's "caption" and "text", and a choice not to show
// this version again. Nothing is called while "controller" is null.
QuarnDialog {
    id: dialog
    objectName: "importantBalancingMessageDialog"

    property QtObject controller: null
    readonly property var messageData: controller ? controller.dialogData : ({})

    caption: messageData.caption !== undefined ? messageData.caption : ""
    onReturnPressedFunction: controller ? function() { dialog.controller.onOKClicked(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.onOKClicked(); } : null

    Column {
        spacing: 10
        width: Math.max(420 - 2 * dialog.margin, dialog.captionWidth)

        Text {
            objectName: "importantBalancingMessageText"
            width: parent.width
            text: dialog.messageData.text !== undefined ? dialog.messageData.text : ""
            textFormat: Text.PlainText
            color: "#d8d8d8"
            wrapMode: Text.Wrap
        }

        CheckBox {
            objectName: "importantBalancingMessageDoNotShowAgain"
            text: qsTrId("dont_show_again")
            checked: dialog.controller ? !dialog.controller.showAgain : false
            onToggled: if (dialog.controller) dialog.controller.showAgain = !checked
        }

        Button {
            objectName: "importantBalancingMessageOkButton"
            anchors.right: parent.right
            text: qsTrId("ok")
            highlighted: true
            onClicked: if (dialog.controller) dialog.controller.onOKClicked()
        }
    }
}
