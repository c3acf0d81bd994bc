import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The options page of the game window: each control shows and edits one property of a page object.
Flickable {
    id: pageItem

    property QtObject controller: null
    readonly property QtObject options: controller ? controller.gameWindowOptions : null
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
            option: "showTextualEffects"
            text: qsTrId("optionsmenu_gamewindow_show_textual_effects")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showMessages"
            text: qsTrId("optionsmenu_gamewindow_show_messages")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showPrivateMessages"
            text: qsTrId("optionsmenu_gamewindow_show_private_messages")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showBoostedCreatureMessages"
            text: qsTrId("optionsmenu_gamewindow_show_boosted_creature_messages")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showOfflineTrainingMessages"
            text: qsTrId("optionsmenu_gamewindow_show_offline_training_messages")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showStoreMessages"
            text: qsTrId("optionsmenu_gamewindow_show_store_messages")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showPotionMessages"
            text: qsTrId("optionsmenu_gamewindow_show_potion_messages")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showHotkeyUsageMessages"
            text: qsTrId("optionsmenu_gamewindow_show_hotkey_usage_messages")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showLootMessages"
            text: qsTrId("optionsmenu_gamewindow_show_loot_messages")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showOwnSpells"
            text: qsTrId("optionsmenu_gamewindow_show_own_spells")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showOthersSpells"
            text: qsTrId("optionsmenu_gamewindow_show_others_spells")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showFrames"
            text: qsTrId("optionsmenu_gamewindow_show_frames")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showFramesPvp"
            text: qsTrId("optionsmenu_gamewindow_show_frames_pvp")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showTargetFrame"
            text: qsTrId("optionsmenu_gamewindow_show_target_frame")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "showTargetHighlight"
            text: qsTrId("optionsmenu_gamewindow_show_target_highlight")
        }
    }
}
