import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The server's word that a purchase went through.
QuarnDialog {
    id: dialog
    objectName: "storePurchaseSuccessDialog"

    property QtObject controller: null

    caption: qsTrId("store_success_caption")
    onReturnPressedFunction: controller ? function() { dialog.controller.requestClose(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.requestClose(); } : null

    Column {
        spacing: 8

        QuarnText {
            objectName: "storePurchaseSuccessMessage"
            width: 320
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: dialog.controller ? dialog.controller.message : ""
        }
        QuarnButton {
            anchors.horizontalCenter: parent.horizontalCenter
            objectName: "storePurchaseSuccessOk"
            text: qsTrId("ok")
            onClicked: dialog.controller.requestClose()
        }
    }
}
