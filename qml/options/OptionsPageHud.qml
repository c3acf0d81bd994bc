import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The options page of the heads-up displays: each control shows and edits one property of a page object.
Flickable {
    id: pageItem

    property QtObject controller: null
    readonly property QtObject options: controller ? controller.hudOptions : null
    property Item initialFocusItem: firstControl

    contentHeight: column.height
    clip: true
    ScrollBar.vertical: QuarnScrollBar {}

    Column {
        id: column
        width: pageItem.width - 12
        spacing: 4

        OptionsCheckBox {
            id: firstControl
            page: pageItem.options
            option: "playerHudEnabled"
            text: qsTrId("optionsmenu_hud_player_hud_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "playerHudShowBars"
            text: qsTrId("optionsmenu_hud_player_hud_show_bars")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "playerHudShowArcs"
            text: qsTrId("optionsmenu_hud_player_hud_show_arcs")
        }
        OptionsSlider {
            page: pageItem.options
            option: "playerHudArcDistance"
            text: qsTrId("optionsmenu_hud_player_hud_arc_distance")
            from: 0
            to: 1
            stepSize: 0.05
            decimals: 2
        }
        OptionsSlider {
            page: pageItem.options
            option: "playerHudArcOpacity"
            text: qsTrId("optionsmenu_hud_player_hud_arc_opacity")
            from: 0
            to: 1
            stepSize: 0.05
            decimals: 2
        }
        OptionsSlider {
            page: pageItem.options
            option: "playerHudArcHeight"
            text: qsTrId("optionsmenu_hud_player_hud_arc_height")
            from: 0
            to: 1
            stepSize: 0.05
            decimals: 2
        }
        OptionsSlider {
            page: pageItem.options
            option: "playerHudArcWidth"
            text: qsTrId("optionsmenu_hud_player_hud_arc_width")
            from: 1
            to: 30
            stepSize: 1
            decimals: 0
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "playerShowName"
            text: qsTrId("optionsmenu_hud_player_show_name")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "playerShowHealth"
            text: qsTrId("optionsmenu_hud_player_show_health")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "playerShowMana"
            text: qsTrId("optionsmenu_hud_player_show_mana")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "playerShowMarks"
            text: qsTrId("optionsmenu_hud_player_show_marks")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "creatureHudEnabled"
            text: qsTrId("optionsmenu_hud_creature_hud_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "creatureShowName"
            text: qsTrId("optionsmenu_hud_creature_show_name")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "creatureShowHealth"
            text: qsTrId("optionsmenu_hud_creature_show_health")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "creatureShowMarks"
            text: qsTrId("optionsmenu_hud_creature_show_marks")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "creatureNpcShowIcon"
            text: qsTrId("optionsmenu_hud_creature_npc_show_icon")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "statusBarEnabled"
            text: qsTrId("optionsmenu_hud_status_bar_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "statusPanelEnabled"
            text: qsTrId("optionsmenu_hud_status_panel_enabled")
        }
    }
}
