import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The name and sex of a hireling about to be bought. Buying needs a name of at least two characters.
QuarnDialog {
    id: dialog
    objectName: "hirelingConfigurationDialog"

    property QtObject controller: null
    readonly property int maxCharacterNameLength: 29
    readonly property bool canBuy: controller !== null && nameField.length >= 2

    function buy() {
        if (dialog.canBuy)
            dialog.controller.requestHireling(nameField.text, female.checked ? 2 : 1);
    }

    caption: qsTrId("hirelingconfiguration_caption")
    initialFocusItem: nameField
    onReturnPressedFunction: controller ? function() { dialog.buy(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.requestClose(); } : null

    Column {
        spacing: 8
        width: 300

        QuarnText {
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTrId("hirelingconfiguration_description")
        }
        QuarnText {
            text: qsTrId("hirelingconfiguration_hireling_name")
        }
        TextField {
            id: nameField
            objectName: "hirelingConfigurationName"
            width: parent.width
            maximumLength: dialog.maxCharacterNameLength
            selectByMouse: true
        }
        QuarnText {
            text: qsTrId("hirelingconfiguration_hireling_sex")
        }
        Row {
            spacing: QuarnStyle.marginRelated

            RadioButton {
                objectName: "hirelingConfigurationMale"
                checked: true
                text: qsTrId("hirelingconfiguration_sex_male")
            }
            RadioButton {
                id: female
                objectName: "hirelingConfigurationFemale"
                text: qsTrId("hirelingconfiguration_sex_female")
            }
        }
        Row {
            anchors.right: parent.right
            spacing: QuarnStyle.marginRelated

            QuarnButton {
                objectName: "hirelingConfigurationBuyButton"
                text: qsTrId("store_buy_now")
                enabled: dialog.canBuy
                highlighted: enabled
                onClicked: dialog.buy()
            }
            QuarnButton {
                text: qsTrId("cancel")
                onClicked: if (dialog.controller) dialog.controller.requestClose()
            }
        }
    }
}
