import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The options page of the interface sounds: each control shows and edits one property of a page object.
Flickable {
    id: pageItem

    property QtObject controller: null
    readonly property QtObject options: controller ? controller.uiSoundsOptions : null
    property Item initialFocusItem: firstControl

    contentHeight: column.height
    clip: true
    ScrollBar.vertical: QuarnScrollBar {}

    Column {
        id: column
        width: pageItem.width - 12
        spacing: 4

        OptionsSlider {
            id: firstControl
            page: pageItem.options
            option: "uiVolume"
            text: qsTrId("optionsmenu_uisounds_ui_volume")
            from: 0
            to: 100
            stepSize: 1
            decimals: 0
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "uiInteractionsEnabled"
            text: qsTrId("optionsmenu_uisounds_ui_interactions_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "partyEnabled"
            text: qsTrId("optionsmenu_uisounds_party_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "vipEnabled"
            text: qsTrId("optionsmenu_uisounds_vip_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "chatEnabled"
            text: qsTrId("optionsmenu_uisounds_chat_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "partyMessagesEnabled"
            text: qsTrId("optionsmenu_uisounds_party_messages_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "guildMessagesEnabled"
            text: qsTrId("optionsmenu_uisounds_guild_messages_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "privateMessagesWithoutTabEnabled"
            text: qsTrId("optionsmenu_uisounds_private_messages_without_tab_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "privateMessagesEnabled"
            text: qsTrId("optionsmenu_uisounds_private_messages_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "npcMessageseEnabled"
            text: qsTrId("optionsmenu_uisounds_npc_messages_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "globalMessagesEnabled"
            text: qsTrId("optionsmenu_uisounds_global_messages_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "teamFinderMessagesEnabled"
            text: qsTrId("optionsmenu_uisounds_team_finder_messages_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "raidMessagesEnabled"
            text: qsTrId("optionsmenu_uisounds_raid_messages_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "systemMessagesEnabled"
            text: qsTrId("optionsmenu_uisounds_system_messages_enabled")
        }
    }
}
