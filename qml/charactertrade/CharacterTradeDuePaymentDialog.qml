import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Reminds the player of payments due for characters bought in a character trade, one line each,
// with a choice not to be reminded again for a day. Nothing is called while "controller" is null.
QuarnDialog {
    id: dialog
    objectName: "characterTradeDuePaymentDialog"

    property QtObject controller: null

    caption: qsTrId("chartrade_duepayment_caption")
    onReturnPressedFunction: controller ? function() { dialog.controller.onClosePressed(doNotRemind.checked); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.onClosePressed(doNotRemind.checked); } : null

    Column {
        spacing: 10
        width: Math.max(440 - 2 * dialog.margin, dialog.captionWidth)

        Text {
            width: parent.width
            text: qsTrId("chartrade_duepayment_info")
            textFormat: Text.PlainText
            color: "#d8d8d8"
            wrapMode: Text.Wrap
        }

        ListView {
            objectName: "characterTradeDuePaymentList"
            width: parent.width
            height: Math.min(contentHeight, 200)
            clip: true
            model: dialog.controller ? dialog.controller.duePayments : null
            delegate: Text {
                width: ListView.view.width
                text: qsTrId("chartrade_duepayment_entry").arg(characterName).arg(dueAmountString).arg(dueDateString)
                textFormat: Text.PlainText
                color: "#f0f0f0"
                wrapMode: Text.Wrap
            }
        }

        CheckBox {
            id: doNotRemind
            objectName: "characterTradeDuePaymentDoNotRemind"
            text: qsTrId("chartrade_duepayment_donotremindagain")
        }

        Button {
            objectName: "characterTradeDuePaymentCloseButton"
            anchors.right: parent.right
            text: qsTrId("close")
            highlighted: true
            onClicked: if (dialog.controller) dialog.controller.onClosePressed(doNotRemind.checked)
        }
    }
}
