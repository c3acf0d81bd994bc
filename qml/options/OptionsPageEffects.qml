import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The options page of the light effects: each control shows and edits one property of a page object.
Flickable {
    id: pageItem

    property QtObject controller: null
    readonly property QtObject options: controller ? controller.effectsOptions : null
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
            option: "lightEffects"
            text: qsTrId("optionsmenu_effects_light_effects")
        }
        OptionsSlider {
            page: pageItem.options
            option: "ambientLightLevel"
            text: qsTrId("optionsmenu_effects_ambient_light_level")
            from: 0
            to: 100
            stepSize: 1
            decimals: 0
        }
        OptionsSlider {
            page: pageItem.options
            option: "levelSeparatorLevel"
            text: qsTrId("optionsmenu_effects_level_separator_level")
            from: 0
            to: 100
            stepSize: 1
            decimals: 0
        }
    }
}
