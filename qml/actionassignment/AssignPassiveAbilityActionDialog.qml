import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Chooses the passive ability of an action-bar button from the list of all abilities.
QuarnDialog {
    id: dialog
    objectName: "assignPassiveAbilityActionDialog"

    property QtObject controller: null
    readonly property bool abilityChosen: controller ? controller.passiveAbilityName !== "" : false

    caption: !controller ? ""
        : controller.showActionBarTarget
            ? qsTrId("actionbar_assign_passiveability_dialog_caption").arg(controller.buttonName)
            : qsTrId("actionbar_assign_passiveability_dialog_caption_short")
    initialFocusItem: abilityList
    onReturnPressedFunction: controller ? function() { dialog.controller.onOkClicked(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.onCloseClicked(); } : null

    Column {
        spacing: 10
        width: Math.max(420 - 2 * dialog.margin, dialog.captionWidth)

        Row {
            spacing: 10
            width: parent.width

            PassiveAbilityList {
                id: abilityList
                objectName: "assignPassiveAbilityList"
                width: 220
                height: 240
                model: dialog.controller ? dialog.controller.passiveAbilityListModel : null
                currentIndex: dialog.controller ? dialog.controller.passiveAbilityListIndex : -1
                onSelected: if (dialog.controller) dialog.controller.passiveAbilitySelected(enumId)
            }

            Column {
                spacing: 6
                width: parent.width - abilityList.width - parent.spacing

                Text {
                    objectName: "assignPassiveAbilityNoneSelected"
                    width: parent.width
                    visible: !dialog.abilityChosen
                    text: qsTrId("actionbar_assign_passiveability_dialog_no_passiveability_selected")
                    color: "#d8d8d8"
                    wrapMode: Text.Wrap
                }

                Image {
                    visible: dialog.abilityChosen
                    width: 32
                    height: 32
                    source: dialog.abilityChosen ? dialog.controller.passiveAbilityIconUrl : ""
                }

                Text {
                    objectName: "assignPassiveAbilityName"
                    width: parent.width
                    visible: dialog.abilityChosen
                    text: dialog.controller ? dialog.controller.passiveAbilityName : ""
                    color: "#f0f0f0"
                    font.bold: true
                    wrapMode: Text.Wrap
                }
            }
        }

        Row {
            anchors.right: parent.right
            spacing: 8

            Button {
                objectName: "assignPassiveAbilityOkButton"
                text: qsTrId("ok")
                highlighted: true
                onClicked: if (dialog.controller) dialog.controller.onOkClicked()
            }

            Button {
                objectName: "assignPassiveAbilityApplyButton"
                text: qsTrId("apply")
                enabled: dialog.abilityChosen
                onClicked: if (dialog.controller) dialog.controller.onApplyClicked()
            }

            Button {
                objectName: "assignPassiveAbilityCancelButton"
                text: qsTrId("cancel")
                onClicked: if (dialog.controller) dialog.controller.onCloseClicked()
            }
        }
    }
}
