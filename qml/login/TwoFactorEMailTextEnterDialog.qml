import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Asks for the code the login service sent by e-mail. The new-code button asks the service for
// another code; its answer appears below the field. Nothing is called while "controller" is null.
QuarnDialog {
    id: dialog
    objectName: "twoFactorEMailCodeDialog"

    property QtObject controller: null
    property string description: "Description:"
    property string buttonDescription: ""
    property bool buttonVisible: false
    property int maxInputLength: 32767
    property alias enteredText: field.text
    property bool intOnly: false
    property string additionalInfo: ""
    property bool additionalInfoTextVisible: false

    caption: "Two-Factor Code"
    initialFocusItem: field
    onReturnPressedFunction: controller ? function() { dialog.controller.onOkClicked(field.text); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.onCancelClicked(); } : null

    Column {
        spacing: 10
        width: Math.max(360 - 2 * dialog.margin, dialog.captionWidth)

        Text {
            objectName: "twoFactorEMailCodeDescription"
            width: parent.width
            text: dialog.description
            color: "#d8d8d8"
            wrapMode: Text.Wrap
        }

        TextField {
            id: field
            objectName: "twoFactorEMailCodeField"
            width: parent.width
            maximumLength: Math.max(0, dialog.maxInputLength)
            validator: dialog.intOnly ? digitsOnly : null
            selectByMouse: true

            RegularExpressionValidator {
                id: digitsOnly
                regularExpression: /[0-9]{0,9}/
            }
        }

        Button {
            objectName: "twoFactorEMailCodeNewCodeButton"
            visible: dialog.buttonVisible
            text: dialog.buttonDescription
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("request_two_factor_email_code_request_new_code_button_tooltip")
            onClicked: if (dialog.controller) dialog.controller.onButtonClicked()
        }

        Text {
            objectName: "twoFactorEMailCodeAdditionalInfo"
            width: parent.width
            visible: dialog.additionalInfoTextVisible
            text: dialog.additionalInfo
            color: "#d8d8d8"
            wrapMode: Text.Wrap
        }

        Row {
            anchors.right: parent.right
            spacing: 8

            Button {
                objectName: "twoFactorEMailCodeOkButton"
                text: qsTrId("ok")
                highlighted: true
                onClicked: if (dialog.controller) dialog.controller.onOkClicked(field.text)
            }

            Button {
                objectName: "twoFactorEMailCodeCancelButton"
                text: qsTrId("cancel")
                onClicked: if (dialog.controller) dialog.controller.onCancelClicked()
            }
        }
    }
}
