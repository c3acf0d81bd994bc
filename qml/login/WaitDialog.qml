import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A countdown: the controller's caption and text, a bar filled to the part of the wait that has
// passed and the time left below it. The one button, Escape and Cancel abort the wait; Return and
// Enter do nothing.
QuarnDialog {
    id: dialog
    objectName: "waitDialog"

    property QtObject controller: null

    caption: controller ? controller.dialogCaption : qsTrId("dummy_unknown")
    onReturnPressedFunction: function() {}
    onCancelPressedFunction: controller ? function() { dialog.controller.abortWait(); } : null

    Column {
        spacing: 10
        width: Math.max(250 - 2 * dialog.margin, dialog.captionWidth)

        Text {
            objectName: "waitDialogText"
            width: parent.width
            text: dialog.controller ? dialog.controller.dialogText : qsTrId("dummy_unknown")
            color: "#d8d8d8"
            wrapMode: Text.Wrap
        }

        Rectangle {
            width: parent.width
            height: 12
            color: "#0c1420"
            border.color: "#6a7f99"

            Rectangle {
                objectName: "waitDialogBar"
                x: 1
                y: 1
                height: parent.height - 2
                width: (parent.width - 2) * Math.max(0, Math.min(1, dialog.controller ? dialog.controller.fillPercentage : 0))
                color: "#5f8fc0"
            }
        }

        Text {
            objectName: "waitDialogRemaining"
            width: parent.width
            text: dialog.controller ? dialog.controller.waitTextWithRemainingDuration : qsTrId("please_wait")
            color: "#d8d8d8"
            wrapMode: Text.Wrap
        }

        Button {
            objectName: "waitDialogAbortButton"
            anchors.right: parent.right
            text: qsTrId("abort")
            onClicked: if (dialog.controller) dialog.controller.abortWait()
        }
    }
}
