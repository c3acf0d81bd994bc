import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The options page of the hotkeys (default, action-button and individual ones, by the page's mode): the
// preset, the chat mode and the rows of actions with their two keys. A click on a key records a new one,
// a double click on a row edits its action.
Column {
    id: pageItem

    property QtObject controller: null
    readonly property QtObject options: controller ? controller.hotkeyOptions : null
    property Item initialFocusItem: filterField

    spacing: 4

    // The rows wrap where the page is narrower than their controls.
    Flow {
        id: presetRow
        width: parent.width
        spacing: QuarnStyle.marginRelated

        QuarnComboBox {
            width: 180
            model: pageItem.options ? pageItem.options.hotkeySetNamesModel : []
            currentIndex: pageItem.options ? pageItem.options.hotkeySetNamesIndex : -1
            onActivated: if (pageItem.options) pageItem.options.hotkeySetNamesIndex = index
        }
        QuarnButton {
            text: qsTrId("optionsmenu_hotkeys_add_preset")
            onClicked: if (pageItem.options) pageItem.options.requestAddPreset()
        }
        QuarnButton {
            text: qsTrId("optionsmenu_hotkeys_rename_preset")
            onClicked: if (pageItem.options) pageItem.options.requestRenameCurrentPreset()
        }
        QuarnButton {
            text: qsTrId("optionsmenu_hotkeys_copy_preset")
            onClicked: if (pageItem.options) pageItem.options.requestCloneCurrentPreset()
        }
        QuarnButton {
            text: qsTrId("optionsmenu_hotkeys_remove_preset")
            onClicked: if (pageItem.options) pageItem.options.requestRemoveCurrentPreset()
        }
    }

    Flow {
        id: modeRow
        width: parent.width
        spacing: QuarnStyle.marginRelated

        OptionsCheckBox {
            page: pageItem.options
            option: "chatModeOn"
            text: qsTrId("optionsmenu_hotkeys_chat_mode_on")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "autoSwitchHotkeyPreset"
            text: qsTrId("optionsmenu_hotkeys_auto_switch_preset")
        }
        TextField {
            id: filterField
            objectName: "optionsHotkeysFilter"
            width: 160
            placeholderText: qsTrId("optionsmenu_hotkeys_filter")
            text: pageItem.options ? pageItem.options.nameFilter : ""
            onTextEdited: if (pageItem.options) pageItem.options.nameFilter = text
        }
    }

    QuarnTableView {
        id: rows
        objectName: "optionsHotkeysTable"
        width: parent.width
        // What the rows of controls leave of the page.
        height: Math.max(120, pageItem.height - presetRow.height - modeRow.height - keyRow.height - 3 * pageItem.spacing)
        model: pageItem.options ? pageItem.options.hotkeyModel : []
        columns: [
            { role: "descriptionText", caption: qsTrId("optionsmenu_hotkeys_action"), width: 220 },
            { role: "firstHotkeyText", caption: qsTrId("optionsmenu_hotkeys_first_key"), width: 100 },
            { role: "secondHotkeyText", caption: qsTrId("optionsmenu_hotkeys_second_key"), width: 100 }
        ]
        onRowDoubleClicked: if (pageItem.options) pageItem.options.requestEditActionForHotkey(row)
    }

    Flow {
        id: keyRow
        width: parent.width
        spacing: QuarnStyle.marginRelated
        enabled: pageItem.options !== null

        QuarnButton {
            objectName: "optionsHotkeysFirstKeyButton"
            enabled: rows.currentRow >= 0
            text: qsTrId("optionsmenu_hotkeys_first_key")
            onClicked: pageItem.options.requestEnterNewHotkeyForAction(rows.currentRow, 0)
        }
        QuarnButton {
            enabled: rows.currentRow >= 0
            text: qsTrId("optionsmenu_hotkeys_second_key")
            onClicked: pageItem.options.requestEnterNewHotkeyForAction(rows.currentRow, 1)
        }
        QuarnButton {
            visible: pageItem.options ? pageItem.options.hotkeyMode === HotkeyOptions.CustomHotkeys : false
            text: qsTrId("optionsmenu_hotkeys_add_hotkey")
            onClicked: pageItem.options.requestAddNewCustomHotkey()
        }
    }
}
