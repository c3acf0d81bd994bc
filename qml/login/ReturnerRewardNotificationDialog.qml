import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Welcomes a returning player. Nothing is called while "controller" is null.
QuarnDialog {
    id: dialog
    objectName: "returnerRewardDialog"

    property QtObject controller: null

    caption: qsTrId("returner_reward_notification_caption")
    onReturnPressedFunction: controller ? function() { dialog.controller.onContinueClicked(); } : null
    // A notice with one way on: Escape takes it too.
    onCancelPressedFunction: controller ? function() { dialog.controller.onContinueClicked(); } : null

    Column {
        spacing: 10
        width: Math.max(400 - 2 * dialog.margin, dialog.captionWidth)

        Text {
            objectName: "returnerRewardText"
            width: parent.width
            text: dialog.controller ? dialog.controller.dialogText : ""
            textFormat: Text.RichText
            color: "#d8d8d8"
            wrapMode: Text.Wrap
        }

        Button {
            objectName: "returnerRewardContinueButton"
            anchors.right: parent.right
            text: qsTrId("continue")
            highlighted: true
            onClicked: if (dialog.controller) dialog.controller.onContinueClicked()
        }
    }
}
