import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Chooses how a picked object is used by a button or hotkey; another object can be picked
// on the screen with the target cursor.
QuarnDialog {
    id: dialog
    objectName: "assignObjectActionDialog"

    property QtObject controller: null
    // The use types in the order of their numbers.
    readonly property var useTypeCaptions: [QT_TRID_NOOP("hotkeys_use_object"), QT_TRID_NOOP("hotkeys_use_on_yourself"), QT_TRID_NOOP("hotkeys_use_on_target"),
        QT_TRID_NOOP("hotkeys_with_crosshair"), QT_TRID_NOOP("hotkeys_equip_object")]
    property int chosenUseType: controller ? controller.useObjectType : 0

    caption: !controller ? ""
        : controller.showActionBarTarget ? qsTrId("actionbar_assign_object_dialog_caption").arg(controller.buttonName)
        : qsTrId("actionbar_assign_object_dialog_caption_short")
    onReturnPressedFunction: controller ? function() { dialog.controller.onOkClicked(dialog.chosenUseType, smartMode.checked); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.onCloseClicked(); } : null

    function useTypeAllowed(useType) {
        if (!controller)
            return false;
        if (useType === 4)
            return controller.canBeEquiped;
        if (useType >= 1)
            return controller.canBeMultiUsed;
        return true;
    }

    Column {
        spacing: 10
        width: Math.max(360 - 2 * dialog.margin, dialog.captionWidth)

        Row {
            spacing: 10

            Rectangle {
                width: 36
                height: 36
                color: "#101820"
                border.color: "#6a7f99"

                Text {
                    objectName: "assignObjectId"
                    anchors.centerIn: parent
                    text: dialog.controller && dialog.controller.objectID !== 0 ? dialog.controller.objectID : ""
                    color: "#f0f0f0"
                    font.pixelSize: 10
                }
            }

            Button {
                objectName: "assignObjectSelectButton"
                text: qsTrId("hotkeys_select_object")
                onClicked: if (dialog.controller) dialog.controller.startTargetSelection()
            }
        }

        Column {
            spacing: 2

            Repeater {
                model: dialog.useTypeCaptions
                delegate: RadioButton {
                    objectName: "assignObjectUseType" + index
                    text: qsTrId(modelData)
                    enabled: dialog.useTypeAllowed(index)
                    checked: dialog.chosenUseType === index
                    onToggled: if (checked) dialog.chosenUseType = index
                }
            }
        }

        CheckBox {
            id: smartMode
            objectName: "assignObjectSmartMode"
            text: qsTrId("hotkeys_equip_smart_mode")
            enabled: dialog.controller ? dialog.controller.canHaveSmartMode && dialog.chosenUseType === 4 : false
            checked: dialog.controller ? dialog.controller.smartModeEnabled : false
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("hotkeys_equip_smart_mode_toolitp")
        }

        Row {
            anchors.right: parent.right
            spacing: 8

            Button {
                objectName: "assignObjectOkButton"
                text: qsTrId("ok")
                highlighted: true
                onClicked: if (dialog.controller) dialog.controller.onOkClicked(dialog.chosenUseType, smartMode.checked)
            }

            Button {
                objectName: "assignObjectApplyButton"
                text: qsTrId("apply")
                onClicked: if (dialog.controller) dialog.controller.onApplyClicked(dialog.chosenUseType, smartMode.checked)
            }

            Button {
                objectName: "assignObjectCancelButton"
                text: qsTrId("cancel")
                onClicked: if (dialog.controller) dialog.controller.onCloseClicked()
            }
        }
    }
}
