import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The options page of the basic settings, chosen from the other pages: each control shows and edits one property of a page object.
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
            page: pageItem.controller ? pageItem.controller.controlsOptions : null
            listOption: "controlSchemeListModel"
            indexOption: "controlSchemeIndex"
            text: qsTrId("optionsmenu_controls_control_scheme")
        }
        OptionsComboBox {
            page: pageItem.controller ? pageItem.controller.controlsOptions : null
            listOption: "lootSchemeListModel"
            indexOption: "lootSchemeIndex"
            text: qsTrId("optionsmenu_controls_loot_scheme")
        }
        OptionsCheckBox {
            page: pageItem.controller ? pageItem.controller.gameplayOptions : null
            option: "allowAllToInspectPlayer"
            text: qsTrId("optionsmenu_gameplay_allow_all_to_inspect_player")
        }
        OptionsCheckBox {
            page: pageItem.controller ? pageItem.controller.gameplayOptions : null
            option: "autoChaseOff"
            text: qsTrId("optionsmenu_gameplay_auto_chase_off")
        }
        OptionsCheckBox {
            page: pageItem.controller ? pageItem.controller.gameplayOptions : null
            option: "quickLootAllCorpsesOnCoordinate"
            text: qsTrId("optionsmenu_gameplay_quick_loot_all_corpses_on_coordinate")
        }
        OptionsCheckBox {
            page: pageItem.controller ? pageItem.controller.hudOptions : null
            option: "playerHudShowBars"
            text: qsTrId("optionsmenu_hud_player_hud_show_bars")
        }
        OptionsCheckBox {
            page: pageItem.controller ? pageItem.controller.hudOptions : null
            option: "playerHudShowArcs"
            text: qsTrId("optionsmenu_hud_player_hud_show_arcs")
        }
        OptionsCheckBox {
            page: pageItem.controller ? pageItem.controller.actionBarsOptions : null
            option: "showBottomActionBar1"
            text: qsTrId("optionsmenu_actionbars_show_bottom_action_bar_1")
        }
        OptionsCheckBox {
            page: pageItem.controller ? pageItem.controller.actionBarsOptions : null
            option: "showBottomActionBar2"
            text: qsTrId("optionsmenu_actionbars_show_bottom_action_bar_2")
        }
        OptionsCheckBox {
            page: pageItem.controller ? pageItem.controller.actionBarsOptions : null
            option: "showBottomActionBar3"
            text: qsTrId("optionsmenu_actionbars_show_bottom_action_bar_3")
        }
        OptionsCheckBox {
            page: pageItem.controller ? pageItem.controller.actionBarsOptions : null
            option: "showBottomActionBars"
            text: qsTrId("optionsmenu_actionbars_show_bottom_action_bars")
        }
        OptionsCheckBox {
            page: pageItem.controller ? pageItem.controller.actionBarsOptions : null
            option: "showLeftActionBar1"
            text: qsTrId("optionsmenu_actionbars_show_left_action_bar_1")
        }
        OptionsCheckBox {
            page: pageItem.controller ? pageItem.controller.actionBarsOptions : null
            option: "showLeftActionBar2"
            text: qsTrId("optionsmenu_actionbars_show_left_action_bar_2")
        }
        OptionsCheckBox {
            page: pageItem.controller ? pageItem.controller.actionBarsOptions : null
            option: "showLeftActionBar3"
            text: qsTrId("optionsmenu_actionbars_show_left_action_bar_3")
        }
        OptionsCheckBox {
            page: pageItem.controller ? pageItem.controller.actionBarsOptions : null
            option: "showLeftActionBars"
            text: qsTrId("optionsmenu_actionbars_show_left_action_bars")
        }
        OptionsCheckBox {
            page: pageItem.controller ? pageItem.controller.actionBarsOptions : null
            option: "showRightActionBar1"
            text: qsTrId("optionsmenu_actionbars_show_right_action_bar_1")
        }
        OptionsCheckBox {
            page: pageItem.controller ? pageItem.controller.actionBarsOptions : null
            option: "showRightActionBar2"
            text: qsTrId("optionsmenu_actionbars_show_right_action_bar_2")
        }
        OptionsCheckBox {
            page: pageItem.controller ? pageItem.controller.actionBarsOptions : null
            option: "showRightActionBar3"
            text: qsTrId("optionsmenu_actionbars_show_right_action_bar_3")
        }
        OptionsCheckBox {
            page: pageItem.controller ? pageItem.controller.actionBarsOptions : null
            option: "showRightActionBars"
            text: qsTrId("optionsmenu_actionbars_show_right_action_bars")
        }
        OptionsCheckBox {
            page: pageItem.controller ? pageItem.controller.graphicsOptions : null
            option: "borderlessWindow"
            text: qsTrId("optionsmenu_graphics_borderless_window")
        }
        OptionsComboBox {
            page: pageItem.controller ? pageItem.controller.graphicsOptions : null
            listOption: "antialiasingModeListModel"
            indexOption: "antialiasingModeIndex"
            text: qsTrId("optionsmenu_graphics_antialiasing_mode")
        }
        OptionsCheckBox {
            page: pageItem.controller ? pageItem.controller.interfaceOptions : null
            option: "showCooldownBar"
            text: qsTrId("optionsmenu_interface_show_cooldown_bar")
        }
        OptionsSlider {
            page: pageItem.controller ? pageItem.controller.soundOptions : null
            option: "masterVolume"
            text: qsTrId("optionsmenu_sound_master_volume")
            from: 0
            to: 100
            stepSize: 1
            decimals: 0
        }
    }
}
