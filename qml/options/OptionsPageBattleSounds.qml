import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The options page of the battle sounds: each control shows and edits one property of a page object.
Flickable {
    id: pageItem

    property QtObject controller: null
    readonly property QtObject options: controller ? controller.battleSoundsOptions : null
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
            option: "ownVolume"
            text: qsTrId("optionsmenu_battlesounds_own_volume")
            from: 0
            to: 100
            stepSize: 1
            decimals: 0
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "ownSpellsEnabled"
            text: qsTrId("optionsmenu_battlesounds_own_spells_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "ownAttackSpellsEnabled"
            text: qsTrId("optionsmenu_battlesounds_own_attack_spells_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "ownHealingSpellsEnabled"
            text: qsTrId("optionsmenu_battlesounds_own_healing_spells_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "ownSupportSpellsEnabled"
            text: qsTrId("optionsmenu_battlesounds_own_support_spells_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "ownWeaponsEnabled"
            text: qsTrId("optionsmenu_battlesounds_own_weapons_enabled")
        }
        OptionsSlider {
            page: pageItem.options
            option: "othersVolume"
            text: qsTrId("optionsmenu_battlesounds_others_volume")
            from: 0
            to: 100
            stepSize: 1
            decimals: 0
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "othersSpellsEnabled"
            text: qsTrId("optionsmenu_battlesounds_others_spells_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "othersAttackSpellsEnabled"
            text: qsTrId("optionsmenu_battlesounds_others_attack_spells_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "othersHealingSpellsEnabled"
            text: qsTrId("optionsmenu_battlesounds_others_healing_spells_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "othersSupportSpellsEnabled"
            text: qsTrId("optionsmenu_battlesounds_others_support_spells_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "othersWeaponsEnabled"
            text: qsTrId("optionsmenu_battlesounds_others_weapons_enabled")
        }
        OptionsSlider {
            page: pageItem.options
            option: "creaturesVolume"
            text: qsTrId("optionsmenu_battlesounds_creatures_volume")
            from: 0
            to: 100
            stepSize: 1
            decimals: 0
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "creaturesNoisesEnabled"
            text: qsTrId("optionsmenu_battlesounds_creatures_noises_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "creaturesDeathEnabled"
            text: qsTrId("optionsmenu_battlesounds_creatures_death_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "creaturesAttacksEnabled"
            text: qsTrId("optionsmenu_battlesounds_creatures_attacks_enabled")
        }
    }
}
