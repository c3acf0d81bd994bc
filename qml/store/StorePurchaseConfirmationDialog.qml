import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Asks before a purchase: the offer's picture, name and price, and for ordinary purchases whether to ask again.
QuarnDialog {
    id: dialog
    objectName: "storePurchaseConfirmationDialog"

    property QtObject controller: null
    property QtObject dynamicallyLoadedImageManager: null
    readonly property QtObject offer: controller ? controller.offerToPurchase : null
    readonly property QtObject quantity: {
        if (!offer || !controller)
            return null;
        for (let i = 0; i < offer.quantities.length; ++i)
            if (offer.quantities[i].offerID === controller.offerID)
                return offer.quantities[i];
        return null;
    }

    caption: qsTrId("store_confirm_purchase_caption")
    onReturnPressedFunction: controller ? function() { dialog.controller.purchaseRequested(askAgain.checked); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.closeRequested(); } : null

    Column {
        spacing: 8

        Row {
            spacing: 8

            DynamicallyLoadedImage {
                width: 64
                height: 64
                dynamicallyLoadedImageManager: dialog.dynamicallyLoadedImageManager
                sourceImageSize: bigSize64
                imageKey: dialog.offer && dialog.offer.visualisation ? dialog.offer.visualisation.imageIdentifier : ""
            }
            Column {
                spacing: 4
                anchors.verticalCenter: parent.verticalCenter
                QuarnText {
                    objectName: "storePurchaseOfferName"
                    width: 260
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: dialog.offer ? dialog.offer.name : ""
                }
                QuarnText {
                    objectName: "storePurchasePrice"
                    textFormat: Text.PlainText
                    text: dialog.quantity ? dialog.quantity.priceString : ""
                }
            }
        }
        CheckBox {
            id: askAgain
            objectName: "storePurchaseAskAgain"
            visible: dialog.controller ? dialog.controller.showAskAgainCheckbox : false
            checked: true
            text: qsTrId("store_ask_before_buying")
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            QuarnButton {
                objectName: "storePurchaseBuyButton"
                text: qsTrId("buy")
                onClicked: dialog.controller.purchaseRequested(askAgain.checked)
            }
            QuarnButton {
                objectName: "storePurchaseCancelButton"
                text: qsTrId("cancel")
                onClicked: dialog.controller.closeRequested()
            }
        }
    }
}
