import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The options page of the interface: each control shows and edits one property of a page object.
Flickable {
    id: pageItem

    property QtObject controller: null
    readonly property QtObject options: controller ? controller.interfaceOptions : null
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
            option: "highlightMouseTarget"
            text: qsTrId("optionsmenu_interface_highlight_mouse_target")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "systemCursor"
            text: qsTrId("optionsmenu_interface_system_cursor")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "animatedMouseCursor"
            text: qsTrId("optionsmenu_interface_animated_mouse_cursor")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "bigMouseCursor"
            text: qsTrId("optionsmenu_interface_big_mouse_cursor")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showCooldownBar"
            text: qsTrId("optionsmenu_interface_show_cooldown_bar")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showLinkCopyWarning"
            text: qsTrId("optionsmenu_interface_show_link_copy_warning")
        }
        OptionsComboBox {
            page: pageItem.options
            listOption: "colorizeLootStyleListModel"
            indexOption: "colorizeLootStyleIndex"
            text: qsTrId("optionsmenu_interface_colorize_loot_style")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showExpireInInventory"
            text: qsTrId("optionsmenu_interface_show_expire_in_inventory")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showExpireInContainers"
            text: qsTrId("optionsmenu_interface_show_expire_in_containers")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showExpireWhenUnused"
            text: qsTrId("optionsmenu_interface_show_expire_when_unused")
        }
    }
}
