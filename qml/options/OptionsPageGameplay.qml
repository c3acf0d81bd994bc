import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The options page of gameplay: each control shows and edits one property of a page object.
Flickable {
    id: pageItem

    property QtObject controller: null
    readonly property QtObject options: controller ? controller.gameplayOptions : null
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
            option: "allowAllToInspectPlayer"
            text: qsTrId("optionsmenu_gameplay_allow_all_to_inspect_player")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "autoChaseOff"
            text: qsTrId("optionsmenu_gameplay_auto_chase_off")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "quickLootAllCorpsesOnCoordinate"
            text: qsTrId("optionsmenu_gameplay_quick_loot_all_corpses_on_coordinate")
        }
    }
}
