import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The options page of the action bars: each control shows and edits one property of a page object.
Flickable {
    id: pageItem

    property QtObject controller: null
    readonly property QtObject options: controller ? controller.actionBarsOptions : null
    property Item initialFocusItem: firstControl

    contentHeight: column.height
    clip: true
    ScrollBar.vertical: QuarnScrollBar {}

    Column {
        id: column
        width: pageItem.width - 12
        spacing: 4

        Row {
            id: firstControl
            spacing: 8
            OptionsCheckBox {
                width: 220
                page: pageItem.options
                option: "showBottomActionBar1"
                text: qsTrId("optionsmenu_actionbars_show_bottom_action_bar_1")
            }
            QuarnButton {
                checkable: true
                checked: pageItem.options ? pageItem.options.clearBottomActionBar1 : false
                text: qsTrId("optionsmenu_actionbars_clear_action_bar")
                onClicked: if (pageItem.options) pageItem.options.onClearBottomActionBar1Clicked()
            }
        }
        Row {
            spacing: 8
            OptionsCheckBox {
                width: 220
                page: pageItem.options
                option: "showBottomActionBar2"
                text: qsTrId("optionsmenu_actionbars_show_bottom_action_bar_2")
            }
            QuarnButton {
                checkable: true
                checked: pageItem.options ? pageItem.options.clearBottomActionBar2 : false
                text: qsTrId("optionsmenu_actionbars_clear_action_bar")
                onClicked: if (pageItem.options) pageItem.options.onClearBottomActionBar2Clicked()
            }
        }
        Row {
            spacing: 8
            OptionsCheckBox {
                width: 220
                page: pageItem.options
                option: "showBottomActionBar3"
                text: qsTrId("optionsmenu_actionbars_show_bottom_action_bar_3")
            }
            QuarnButton {
                checkable: true
                checked: pageItem.options ? pageItem.options.clearBottomActionBar3 : false
                text: qsTrId("optionsmenu_actionbars_clear_action_bar")
                onClicked: if (pageItem.options) pageItem.options.onClearBottomActionBar3Clicked()
            }
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showBottomActionBars"
            text: qsTrId("optionsmenu_actionbars_show_bottom_action_bars")
        }
        Row {
            spacing: 8
            OptionsCheckBox {
                width: 220
                page: pageItem.options
                option: "showLeftActionBar1"
                text: qsTrId("optionsmenu_actionbars_show_left_action_bar_1")
            }
            QuarnButton {
                checkable: true
                checked: pageItem.options ? pageItem.options.clearLeftActionBar1 : false
                text: qsTrId("optionsmenu_actionbars_clear_action_bar")
                onClicked: if (pageItem.options) pageItem.options.onClearLeftActionBar1Clicked()
            }
        }
        Row {
            spacing: 8
            OptionsCheckBox {
                width: 220
                page: pageItem.options
                option: "showLeftActionBar2"
                text: qsTrId("optionsmenu_actionbars_show_left_action_bar_2")
            }
            QuarnButton {
                checkable: true
                checked: pageItem.options ? pageItem.options.clearLeftActionBar2 : false
                text: qsTrId("optionsmenu_actionbars_clear_action_bar")
                onClicked: if (pageItem.options) pageItem.options.onClearLeftActionBar2Clicked()
            }
        }
        Row {
            spacing: 8
            OptionsCheckBox {
                width: 220
                page: pageItem.options
                option: "showLeftActionBar3"
                text: qsTrId("optionsmenu_actionbars_show_left_action_bar_3")
            }
            QuarnButton {
                checkable: true
                checked: pageItem.options ? pageItem.options.clearLeftActionBar3 : false
                text: qsTrId("optionsmenu_actionbars_clear_action_bar")
                onClicked: if (pageItem.options) pageItem.options.onClearLeftActionBar3Clicked()
            }
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showLeftActionBars"
            text: qsTrId("optionsmenu_actionbars_show_left_action_bars")
        }
        Row {
            spacing: 8
            OptionsCheckBox {
                width: 220
                page: pageItem.options
                option: "showRightActionBar1"
                text: qsTrId("optionsmenu_actionbars_show_right_action_bar_1")
            }
            QuarnButton {
                checkable: true
                checked: pageItem.options ? pageItem.options.clearRightActionBar1 : false
                text: qsTrId("optionsmenu_actionbars_clear_action_bar")
                onClicked: if (pageItem.options) pageItem.options.onClearRightActionBar1Clicked()
            }
        }
        Row {
            spacing: 8
            OptionsCheckBox {
                width: 220
                page: pageItem.options
                option: "showRightActionBar2"
                text: qsTrId("optionsmenu_actionbars_show_right_action_bar_2")
            }
            QuarnButton {
                checkable: true
                checked: pageItem.options ? pageItem.options.clearRightActionBar2 : false
                text: qsTrId("optionsmenu_actionbars_clear_action_bar")
                onClicked: if (pageItem.options) pageItem.options.onClearRightActionBar2Clicked()
            }
        }
        Row {
            spacing: 8
            OptionsCheckBox {
                width: 220
                page: pageItem.options
                option: "showRightActionBar3"
                text: qsTrId("optionsmenu_actionbars_show_right_action_bar_3")
            }
            QuarnButton {
                checkable: true
                checked: pageItem.options ? pageItem.options.clearRightActionBar3 : false
                text: qsTrId("optionsmenu_actionbars_clear_action_bar")
                onClicked: if (pageItem.options) pageItem.options.onClearRightActionBar3Clicked()
            }
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showRightActionBars"
            text: qsTrId("optionsmenu_actionbars_show_right_action_bars")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showHotkey"
            text: qsTrId("optionsmenu_actionbars_show_hotkey")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showAmount"
            text: qsTrId("optionsmenu_actionbars_show_amount")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showSpellParameters"
            text: qsTrId("optionsmenu_actionbars_show_spell_parameters")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showCooldown"
            text: qsTrId("optionsmenu_actionbars_show_cooldown")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showCooldownNumber"
            text: qsTrId("optionsmenu_actionbars_show_cooldown_number")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "allowTooltip"
            text: qsTrId("optionsmenu_actionbars_allow_tooltip")
        }
    }
}
