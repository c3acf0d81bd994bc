import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The cyclopedia's charms tab: the charms as a grid with their costs and the races they are on, the selected charm's
// information with its unlock, assign or clear action, the races a charm may go to (with a name filter) and the store
// button. Texts from the server are shown as plain text. Nothing is called while "controller" is null.
Item {
    id: page
    objectName: "bonusEffectsPage"

    property QtObject controller: null
    readonly property var effects: controller ? controller.monsterBonusEffects : []
    readonly property QtObject selected: effects.length > 0 ? effects[controller.selectedBonusEffectId] : null

    implicitWidth: 760
    implicitHeight: 480

    // A cost with the charm point or the gold coin icon; the longest of the text variants.
    component Cost: Row {
        property bool gold: false
        property string amount
        property bool tooLow: false
        spacing: 3
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            source: parent.gold ? "/images/icon-currency-gold.png" : "/images/icon-currency-charmpoints.png"
        }
        QuarnText {
            objectName: "bonusEffectCost"
            text: parent.amount.split("\u009c")[0]
            color: parent.tooLow ? QuarnStyle.tooLowBalanceTextColor : QuarnStyle.textColor
        }
    }

    Row {
        anchors.fill: parent
        spacing: 2 * QuarnStyle.marginRelated

        Grid {
            width: 450
            columns: 5
            spacing: QuarnStyle.marginRelated
            Repeater {
                model: page.effects
                Rectangle {
                    objectName: "bonusEffect"
                    width: 82
                    height: 100
                    color: "#262626"
                    border.color: page.controller && index === page.controller.selectedBonusEffectId
                        ? QuarnStyle.highlightColor : "#4a4a4a"
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4
                        width: 48
                        height: 48
                        source: modelData.imageSource
                        opacity: modelData.unlocked ? 1.0 : 0.4
                    }
                    BestiaryRacePicture {
                        anchors.right: parent.right
                        y: 36
                        width: 32
                        height: 32
                        visible: modelData.hasAppearanceInstance
                        outfitId: modelData.creatureOutfitId
                        isObject: modelData.creatureOutfitIsObject
                        headColor: modelData.creatureHeadColor
                        torsoColor: modelData.creatureTorsoColor
                        legsColor: modelData.creatureLegsColor
                        detailColor: modelData.creatureDetailColor
                        firstAddOn: modelData.creatureFirstAddOn
                        secondAddOn: modelData.creatureSecondAddOn
                    }
                    Cost {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 4
                        gold: modelData.unlocked
                        amount: modelData.resourceCostString
                        tooLow: modelData.notEnoughResource
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: page.controller.selectedBonusEffectId = index
                    }
                }
            }
        }

        Column {
            width: 280
            spacing: QuarnStyle.marginRelated

            QuarnText { font.bold: true; text: qsTrId("monster_bonus_effects_information_caption") }
            QuarnText {
                objectName: "bonusEffectName"
                textFormat: Text.PlainText
                text: page.selected ? page.selected.name : qsTrId("dummy_unknown")
            }
            QuarnText {
                objectName: "bonusEffectDescription"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: page.selected ? page.selected.description : ""
            }

            // A locked charm: unlock it with charm points.
            QuarnButton {
                objectName: "bonusEffectUnlock"
                visible: page.selected !== null && !page.selected.unlocked
                enabled: page.selected !== null && !page.selected.notEnoughResource
                text: qsTrId("monster_bonus_effects_unlock_effect")
                onClicked: page.controller.unlockBonusEffect(page.selected.id)
            }

            // An unlocked charm without a race: pick one of the races without a charm.
            Column {
                width: parent.width
                spacing: QuarnStyle.marginRelated
                visible: page.selected !== null && page.selected.unlocked && !page.selected.assigned

                QuarnText { text: qsTrId("monster_bonus_effects_select_creature") }
                TextField {
                    objectName: "bonusEffectRaceFilter"
                    width: parent.width
                    selectByMouse: true
                    placeholderText: qsTrId("type_to_search_placeholder")
                    onTextEdited: page.controller.unassignedMonstersNameFilter = text
                }
                ListView {
                    id: races
                    objectName: "bonusEffectRaces"
                    width: parent.width
                    height: 150
                    clip: true
                    model: page.controller ? page.controller.monsterInfos : []
                    currentIndex: page.controller ? page.controller.temporarySelectedMonsterIndex : -1
                    delegate: QuarnText {
                        objectName: "bonusEffectRace"
                        width: races.width
                        textFormat: Text.PlainText
                        text: modelData.name
                        color: modelData.id === page.controller.temporarySelectedMonsterRaceID
                            ? QuarnStyle.highlightColor : QuarnStyle.textColor
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                page.controller.temporarySelectedMonsterRaceID = modelData.id;
                                page.controller.temporarySelectedMonsterIndex = index;
                            }
                        }
                    }
                }
                Row {
                    spacing: QuarnStyle.marginRelated
                    BestiaryRacePicture {
                        width: 48
                        height: 48
                        visible: page.controller ? page.controller.hasTemporarySelectedMonsterAppearanceInstance : false
                        outfitId: page.controller ? page.controller.temporarySelectedMonsterOutfitId : 0
                        isObject: page.controller ? page.controller.temporarySelectedMonsterOutfitIsObject : false
                        headColor: page.controller ? page.controller.temporarySelectedMonsterHeadColor : "black"
                        torsoColor: page.controller ? page.controller.temporarySelectedMonsterTorsoColor : "black"
                        legsColor: page.controller ? page.controller.temporarySelectedMonsterLegsColor : "black"
                        detailColor: page.controller ? page.controller.temporarySelectedMonsterDetailColor : "black"
                        firstAddOn: page.controller ? page.controller.temporarySelectedMonsterFirstAddOn : false
                        secondAddOn: page.controller ? page.controller.temporarySelectedMonsterSecondAddOn : false
                    }
                    QuarnButton {
                        objectName: "bonusEffectAssign"
                        anchors.verticalCenter: parent.verticalCenter
                        enabled: page.controller ? page.controller.canAssignMoreBonusEffects
                            && page.controller.temporarySelectedMonsterRaceID !== 0 : false
                        text: qsTrId("monster_bonus_effects_select_monster")
                        onClicked: page.controller.assignBonusEffectToMonster(page.selected.id,
                            page.controller.temporarySelectedMonsterRaceID)
                    }
                }
            }

            // An assigned charm: the race it is on, and clearing it for gold.
            Row {
                spacing: QuarnStyle.marginRelated
                visible: page.selected !== null && page.selected.assigned
                QuarnText {
                    objectName: "bonusEffectAssignedRace"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: page.selected ? page.controller.findMonsterNameByRaceID(page.selected.assignedMonsterRaceID) : ""
                }
                QuarnButton {
                    objectName: "bonusEffectClear"
                    enabled: page.selected !== null && !page.selected.notEnoughResource
                    text: qsTrId("monster_bonus_effects_clear_effect")
                    onClicked: page.controller.clearBonusEffect(page.selected.id)
                }
            }

            QuarnIconButton {
                objectName: "bonusEffectStore"
                width: 32
                iconSource: "/images/icon-store-16x10.png"
                ToolTip.visible: hovered && page.controller !== null && page.controller.showStoreButtonTooltip
                ToolTip.text: page.controller ? page.controller.storeButtonTooltip : ""
                onClicked: page.controller.onStoreButtonClicked()
            }
        }
    }
}
