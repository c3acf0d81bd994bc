import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The options page of the sound: each control shows and edits one property of a page object.
Flickable {
    id: pageItem

    property QtObject controller: null
    readonly property QtObject options: controller ? controller.soundOptions : null
    property Item initialFocusItem: firstControl

    contentHeight: column.height
    clip: true
    ScrollBar.vertical: QuarnScrollBar {}

    Column {
        id: column
        width: pageItem.width - 12
        spacing: 4

        QuarnText {
            id: firstControl
            text: qsTrId("optionsmenu_sound_no_sound_device")
            visible: pageItem.options ? !pageItem.options.soundEngineInitialized : false
        }
        OptionsSlider {
            page: pageItem.options
            option: "masterVolume"
            text: qsTrId("optionsmenu_sound_master_volume")
            from: 0
            to: 100
            stepSize: 1
            decimals: 0
        }
        OptionsSlider {
            page: pageItem.options
            option: "musicVolume"
            text: qsTrId("optionsmenu_sound_music_volume")
            from: 0
            to: 100
            stepSize: 1
            decimals: 0
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "anthemEnabled"
            text: qsTrId("optionsmenu_sound_anthem_enabled")
        }
        OptionsSlider {
            page: pageItem.options
            option: "ambienceVolume"
            text: qsTrId("optionsmenu_sound_ambience_volume")
            from: 0
            to: 100
            stepSize: 1
            decimals: 0
        }
        OptionsSlider {
            page: pageItem.options
            option: "itemsVolume"
            text: qsTrId("optionsmenu_sound_items_volume")
            from: 0
            to: 100
            stepSize: 1
            decimals: 0
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "eatingEnabled"
            text: qsTrId("optionsmenu_sound_eating_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "moveItemEnabled"
            text: qsTrId("optionsmenu_sound_move_item_enabled")
        }
        OptionsSlider {
            page: pageItem.options
            option: "eventsVolume"
            text: qsTrId("optionsmenu_sound_events_volume")
            from: 0
            to: 100
            stepSize: 1
            decimals: 0
        }
    }
}
