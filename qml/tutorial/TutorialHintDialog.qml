import QtQuick 2.15
import "qrc:/qmlcomponents"

// One of the tutorial's hint pictures under its caption. Nothing is called while "controller" is null.
QuarnDialog {
    id: dialog
    objectName: "tutorialHintDialog"

    property QtObject controller: null

    caption: controller ? controller.caption : ""
    onReturnPressedFunction: controller ? function() { dialog.controller.requestClose(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.requestClose(); } : null

    Column {
        spacing: QuarnStyle.marginRelated

        Image {
            id: picture
            objectName: "tutorialHintPicture"
            source: dialog.controller ? dialog.controller.imagePath : ""
        }

        QuarnButton {
            objectName: "tutorialHintOk"
            anchors.right: parent.right
            text: qsTrId("ok")
            onClicked: if (dialog.controller) dialog.controller.requestClose()
        }
    }
}
