import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A gift of transferable coins: the recipient's name and an amount in whole packets up to the transferable coins.
QuarnDialog {
    id: dialog
    objectName: "transferCreditsDialog"

    property QtObject controller: null
    readonly property int packetSize: controller && controller.creditPacketSize > 0 ? controller.creditPacketSize : 1
    // The most whole packets the transferable coins hold.
    readonly property int largestAmount: controller && controller.transferableCredits > 0
        ? controller.transferableCredits - controller.transferableCredits % packetSize : 0
    readonly property int amount: Math.round(amountSlider.value / packetSize) * packetSize
    readonly property bool canTransfer: controller !== null && recipientField.text.trim().length > 0
        && amount > 0 && amount <= largestAmount

    function transfer() {
        if (dialog.canTransfer)
            dialog.controller.requestTransfer(recipientField.text, dialog.amount);
    }

    caption: qsTrId("store_gift_coins_caption")
    initialFocusItem: recipientField
    onReturnPressedFunction: controller ? function() { dialog.transfer(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.requestCancel(); } : null

    Column {
        spacing: 8
        width: 320

        QuarnText {
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTrId("store_gift_coins_description")
        }
        QuarnText {
            objectName: "transferCreditsTransferable"
            text: qsTrId("store_gift_quarn_coins_transferable_amount")
                .arg(dialog.controller ? dialog.controller.formatCreditNumber(dialog.controller.transferableCredits) : "0")
        }
        QuarnText {
            text: qsTrId("store_gift_coins_recipient")
        }
        TextField {
            id: recipientField
            objectName: "transferCreditsRecipient"
            width: parent.width
            maximumLength: dialog.controller ? dialog.controller.maximumNameLength : 29
            selectByMouse: true
        }
        QuarnText {
            text: qsTrId("store_gift_amount")
        }
        Row {
            spacing: 8
            Slider {
                id: amountSlider
                objectName: "transferCreditsAmount"
                width: 230
                from: dialog.packetSize
                to: Math.max(dialog.largestAmount, dialog.packetSize)
                stepSize: dialog.packetSize
                snapMode: Slider.SnapAlways
                enabled: dialog.largestAmount > 0
                value: dialog.packetSize
            }
            QuarnText {
                objectName: "transferCreditsAmountText"
                anchors.verticalCenter: parent.verticalCenter
                text: dialog.controller ? dialog.controller.formatCreditNumber(dialog.amount) : ""
            }
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            QuarnButton {
                objectName: "transferCreditsButton"
                text: qsTrId("store_gift_button")
                enabled: dialog.canTransfer
                highlighted: enabled
                onClicked: dialog.transfer()
            }
            QuarnButton {
                text: qsTrId("cancel")
                onClicked: if (dialog.controller) dialog.controller.requestCancel()
            }
        }
    }
}
