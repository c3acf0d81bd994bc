import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The options page of the controls: each control shows and edits one property of a page object.
Flickable {
    id: pageItem

    property QtObject controller: null
    readonly property QtObject options: controller ? controller.controlsOptions : null
    property Item initialFocusItem: firstControl

    contentHeight: column.height
    clip: true
    ScrollBar.vertical: QuarnScrollBar {}

    Column {
        id: column
        width: pageItem.width - 12
        spacing: 4

        OptionsComboBox {
            id: firstControl
            page: pageItem.options
            listOption: "controlSchemeListModel"
            indexOption: "controlSchemeIndex"
            text: qsTrId("optionsmenu_controls_control_scheme")
        }
        OptionsComboBox {
            page: pageItem.options
            listOption: "lootSchemeListModel"
            indexOption: "lootSchemeIndex"
            text: qsTrId("optionsmenu_controls_loot_scheme")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "useDefaultKeyboardDelay"
            text: qsTrId("optionsmenu_controls_use_default_keyboard_delay")
        }
        OptionsSlider {
            page: pageItem.options
            option: "keyboardDelayMillis"
            text: qsTrId("optionsmenu_controls_keyboard_delay_millis")
            from: 0
            to: 1000
            stepSize: 10
            decimals: 0
            enabled: pageItem.options ? !pageItem.options.useDefaultKeyboardDelay : false
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "rotateWithAlt"
            text: qsTrId("optionsmenu_controls_rotate_with_alt")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "rotateWithCtrl"
            text: qsTrId("optionsmenu_controls_rotate_with_ctrl")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "rotateWithShift"
            text: qsTrId("optionsmenu_controls_rotate_with_shift")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "ctrlToDragStacks"
            text: qsTrId("optionsmenu_controls_ctrl_to_drag_stacks")
        }
    }
}
