import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The cyclopedia's bestiary tab: the classifications, the races of one classification or of a name search, and a
// single race with its kill progress, figures, sensitivities, locations, loot and charm. Texts from the server are
// shown as plain text. Nothing is called while "controller" is null.
Item {
    id: page
    objectName: "monstersPage"

    property QtObject controller: null
    readonly property int dialogState: controller ? controller.dialogState : MonsterDialogController.MonsterClassification
    readonly property QtObject race: controller ? controller.singleMonster : null

    implicitWidth: 760
    implicitHeight: 480

    Row {
        id: header
        width: parent.width
        spacing: QuarnStyle.marginRelated

        QuarnIconButton {
            objectName: "monstersBack"
            enabled: page.dialogState !== MonsterDialogController.MonsterClassification
            iconSource: !enabled ? "/images/skin/classic/button-back-inactive.png"
                : pressed ? "/images/skin/classic/button-back-down.png" : "/images/skin/classic/button-back-up.png"
            onClicked: {
                if (page.dialogState === MonsterDialogController.MonsterRaces)
                    page.controller.requestSwitchBackToClassificationSummary();
                else
                    page.controller.requestSwitchBackToRaceSummary();
            }
        }
        TextField {
            id: searchField
            objectName: "monstersSearch"
            width: 240
            selectByMouse: true
            placeholderText: qsTrId("type_to_search_placeholder")
            // The races follow the typed name once the player pauses, as the stash's and the depot search's lists
            // do; Return searches at once (an empty name too, which lists every race).
            onTextEdited: {
                if (text.length > 0)
                    searchDelay.restart();
                else
                    searchDelay.stop();
            }
            onAccepted: {
                searchDelay.stop();
                if (page.controller)
                    page.controller.requestMonsterSearch(text);
            }
            Timer {
                id: searchDelay
                interval: 300
                onTriggered: if (page.controller) page.controller.requestMonsterSearch(searchField.text)
            }
        }
    }

    Loader {
        objectName: "monstersView"
        anchors.top: header.bottom
        anchors.topMargin: QuarnStyle.marginRelated
        width: parent.width
        anchors.bottom: parent.bottom
        sourceComponent: page.dialogState === MonsterDialogController.SingleMonster ? singleMonsterView
            : page.dialogState === MonsterDialogController.MonsterRaces ? racesView : classificationsView
    }

    // Page n of m with arrows; `switchTo` is called with the wanted page.
    component PageSwitch: Row {
        property int current: 0
        property int total: 0
        signal switchTo(int newPage)

        spacing: QuarnStyle.marginRelated
        QuarnIconButton {
            objectName: "monstersPreviousPage"
            enabled: parent.current > 1
            iconSource: enabled ? "/images/icon-arrow.png" : "/images/icon-arrow-disabled.png"
            rotation: 180
            onClicked: parent.switchTo(parent.current - 1)
        }
        QuarnText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("count_slash_total").arg(parent.current).arg(parent.total)
        }
        QuarnIconButton {
            objectName: "monstersNextPage"
            enabled: parent.current < parent.total
            iconSource: enabled ? "/images/icon-arrow.png" : "/images/icon-arrow-disabled.png"
            onClicked: parent.switchTo(parent.current + 1)
        }
    }

    Component {
        id: classificationsView
        Column {
            spacing: QuarnStyle.marginRelated
            Grid {
                columns: 5
                spacing: QuarnStyle.marginRelated
                Repeater {
                    model: page.controller ? page.controller.monsterClassificationSummary : []
                    Rectangle {
                        objectName: "monstersClassification"
                        property string name: modelData.name
                        width: 146
                        height: 118
                        color: "#262626"
                        border.color: "#4a4a4a"
                        Column {
                            anchors.centerIn: parent
                            spacing: 2
                            Image {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 64
                                height: 64
                                source: modelData.imageSource
                            }
                            QuarnText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                textFormat: Text.PlainText
                                text: modelData.name
                            }
                            QuarnText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: qsTrId("monsters_classification_count").arg(modelData.knownMonsters)
                                    .arg(modelData.totalMonsters)
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: page.controller.requestClassificationSelection(modelData.name)
                        }
                    }
                }
            }
            PageSwitch {
                anchors.horizontalCenter: parent.horizontalCenter
                current: page.controller ? page.controller.monsterClassificationCurrentPage : 0
                total: page.controller ? page.controller.monsterClassificationTotalPages : 0
                onSwitchTo: page.controller.requestClassificationPageSwitch(newPage)
            }
        }
    }

    Component {
        id: racesView
        Column {
            spacing: QuarnStyle.marginRelated
            Grid {
                columns: 5
                spacing: QuarnStyle.marginRelated
                Repeater {
                    model: page.controller ? page.controller.monsterRaceSummary : []
                    Rectangle {
                        objectName: "monstersRace"
                        property int raceID: modelData.raceID
                        width: 146
                        height: 118
                        color: "#262626"
                        border.color: "#4a4a4a"
                        Column {
                            anchors.centerIn: parent
                            width: parent.width - 8
                            spacing: 2
                            Item {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 64
                                height: 64
                                BestiaryRacePicture {
                                    anchors.fill: parent
                                    visible: !modelData.isUnknown
                                    smooth: page.controller.clientSettingSmoothFiltering
                                    outfitId: modelData.creatureOutfitId
                                    isObject: modelData.creatureOutfitIsObject
                                    headColor: modelData.creatureHeadColor
                                    torsoColor: modelData.creatureTorsoColor
                                    legsColor: modelData.creatureLegsColor
                                    detailColor: modelData.creatureDetailColor
                                    firstAddOn: modelData.creatureFirstAddOn
                                    secondAddOn: modelData.creatureSecondAddOn
                                }
                                Image {
                                    anchors.centerIn: parent
                                    visible: modelData.isUnknown
                                    source: "/images/icon-questionmark.png"
                                }
                                Image {
                                    anchors.right: parent.right
                                    anchors.top: parent.top
                                    visible: modelData.isFullyUnlocked
                                    source: "/images/icon-yes.png"
                                    ToolTip.text: qsTrId("monsters_unlocked_tooltip")
                                }
                            }
                            QuarnText {
                                objectName: "monstersRaceName"
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                text: modelData.isUnknown ? qsTrId("dummy_unknown") : modelData.name
                            }
                            // The races list tells each race's stage but not its kills: the cell names the
                            // stage where it has no kills to draw the bar from.
                            BestiaryUnlockProgress {
                                width: parent.width
                                visible: modelData.details3Kills > 0
                                currentKills: modelData.totalKills
                                killsToUnlockDetails1: modelData.details1Kills
                                killsToUnlockDetails2: modelData.details2Kills
                                killsToFullUnlock: modelData.details3Kills
                                isFullyUnlocked: modelData.isFullyUnlocked
                            }
                            QuarnText {
                                objectName: "monstersRaceStage"
                                width: parent.width
                                visible: modelData.details3Kills === 0 && !modelData.isUnknown
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                text: modelData.isFullyUnlocked ? qsTrId("monsters_fully_unlocked")
                                                                : modelData.unlockState
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: page.controller.onMonsterRaceClicked(modelData.raceID)
                        }
                    }
                }
            }
            PageSwitch {
                anchors.horizontalCenter: parent.horizontalCenter
                current: page.controller ? page.controller.monsterRacesCurrentPage : 0
                total: page.controller ? page.controller.monsterRacesTotalPages : 0
                onSwitchTo: page.controller.requestMonsterPageSwitch(newPage)
            }
        }
    }

    // A caption and a value in one line of the figures.
    component Figure: Row {
        property string icon
        property string caption
        property string value
        spacing: 4
        Image { width: 12; height: 12; source: parent.icon }
        QuarnText { width: 90; text: parent.caption }
        QuarnText { objectName: "monstersFigure"; text: parent.value }
    }

    Component {
        id: singleMonsterView
        Row {
            spacing: 2 * QuarnStyle.marginRelated
            visible: page.race !== null

            Column {
                width: 220
                spacing: QuarnStyle.marginRelated

                BestiaryRacePicture {
                    objectName: "monstersSinglePicture"
                    width: 64
                    height: 64
                    smooth: page.controller.clientSettingSmoothFiltering
                    outfitId: page.race ? page.race.creatureOutfitId : 0
                    isObject: page.race ? page.race.creatureOutfitIsObject : false
                    headColor: page.race ? page.race.creatureHeadColor : "black"
                    torsoColor: page.race ? page.race.creatureTorsoColor : "black"
                    legsColor: page.race ? page.race.creatureLegsColor : "black"
                    detailColor: page.race ? page.race.creatureDetailColor : "black"
                    firstAddOn: page.race ? page.race.creatureFirstAddOn : false
                    secondAddOn: page.race ? page.race.creatureSecondAddOn : false
                }
                QuarnText {
                    objectName: "monstersSingleName"
                    textFormat: Text.PlainText
                    font.bold: true
                    text: page.race ? page.race.name : ""
                }
                BestiaryUnlockProgress {
                    width: parent.width
                    currentKills: page.race ? page.race.totalKills : 0
                    killsToUnlockDetails1: page.race ? page.race.details1Kills : 0
                    killsToUnlockDetails2: page.race ? page.race.details2Kills : 0
                    killsToFullUnlock: page.race ? page.race.details3Kills : 0
                    isFullyUnlocked: page.race ? page.race.isFullyUnlocked : false
                }
                QuarnText {
                    text: qsTrId("monsters_total_kills").arg(page.race ? page.race.totalKills : 0)
                }
                QuarnMenuOptionCheckBox {
                    objectName: "monstersTrack"
                    text: qsTrId("monsters_track_monster")
                    checked: page.controller.isMonsterTracked
                    enabled: checked || page.controller.canTrackMoreMonsters
                    ToolTip.visible: hovered
                    ToolTip.text: !enabled ? qsTrId("monsters_maximum_tracked_monster")
                        : checked ? qsTrId("monsters_untrack_monster_tooltip") : qsTrId("monsters_track_monster_tooltip")
                    // The box follows the server's tracker list, not the click.
                    onClicked: {
                        checked = Qt.binding(function() { return page.controller.isMonsterTracked; });
                        page.controller.requestToggleBestiaryTracking();
                    }
                }
                Row {
                    spacing: 2
                    Repeater {
                        model: 5
                        Image {
                            source: page.race && index < page.race.monsterDifficulty
                                ? "/images/icon-star-active.png" : "/images/icon-star-inactive.png"
                        }
                    }
                    HoverHandler { id: difficultyHover }
                    ToolTip.visible: difficultyHover.hovered
                    ToolTip.text: page.race ? page.race.monsterDifficultyString : ""
                }
                Row {
                    spacing: 2
                    Repeater {
                        model: 4
                        Image {
                            source: page.race && index <= page.race.monsterRarity
                                ? "/images/monster-icon-diamond-active.png" : "/images/monster-icon-diamond-inactive.png"
                        }
                    }
                    HoverHandler { id: rarityHover }
                    ToolTip.visible: rarityHover.hovered
                    ToolTip.text: page.race ? page.race.monsterRarityString : ""
                }
                Row {
                    spacing: 4
                    Image {
                        source: !page.race || !page.race.hasDetails1 ? "/images/icon-questionmark.png"
                            : page.race.isMeleeAttacker ? "/images/monster-icon-melee.png"
                            : page.race.isRangedAttacker ? "/images/monster-icon-ranged.png"
                            : "/images/monster-icon-noattack.png"
                    }
                    Image {
                        visible: page.race ? page.race.isSpellcaster : false
                        source: "/images/monster-icon-spellcaster.png"
                    }
                    QuarnText {
                        text: !page.race || !page.race.hasDetails1 ? qsTrId("monsters_unknown_range")
                            : page.race.isMeleeAttacker ? qsTrId("monsters_melee_fighter")
                            : page.race.isRangedAttacker ? qsTrId("monsters_ranged_fighter")
                            : page.race.doesNotAttack ? qsTrId("monsters_does_not_attack") : qsTrId("monsters_unknown_data")
                    }
                    QuarnText {
                        visible: page.race ? page.race.isSpellcaster : false
                        text: qsTrId("monsters_spellcaster")
                    }
                }
                Figure { icon: "/images/monster-icon-bonuspoints.png"; caption: qsTrId("monsters_bonus_points_on_unlock"); value: page.race ? page.race.bonusPointsOnUnlockString : "" }
                Figure { icon: "/images/monster-icon-hitpoints.png"; caption: qsTrId("monsters_hitpoints"); value: page.race ? page.race.hitpointsString : "" }
                Figure { icon: "/images/monster-icon-experience.png"; caption: qsTrId("monsters_experience"); value: page.race ? page.race.experienceString : "" }
                Figure { icon: "/images/monster-icon-speed.png"; caption: qsTrId("monsters_speed"); value: page.race ? page.race.speedString : "" }
                Figure { icon: "/images/monster-icon-armor.png"; caption: qsTrId("monsters_armor"); value: page.race ? page.race.armorString : "" }
                Figure { icon: "/images/monster-icon-mitigation.png"; caption: qsTrId("charinfo_mitigation_percent"); value: page.race ? page.race.mitigationString : "" }
            }

            Column {
                width: 520
                spacing: QuarnStyle.marginRelated

                Grid {
                    columns: 4
                    columnSpacing: 8
                    rowSpacing: 2
                    Repeater {
                        model: page.race ? page.race.monsterSensitivities : []
                        Row {
                            objectName: "monstersSensitivity"
                            spacing: 2
                            Image {
                                width: 12
                                height: 12
                                source: "/images/monster-icon-" + modelData.elementName.toLowerCase().replace(/ /g, "")
                                    + "-resist.png"
                            }
                            SlimProgressbar {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 100
                                height: 8
                                percent: modelData.fillPercentage
                                barColor: "#d08020"
                            }
                            // The bar alone gives no figure, and nothing at all for an element not yet known: its
                            // text tells both while the pointer rests on it.
                            HoverHandler { id: sensitivityHover }
                            ToolTip.visible: sensitivityHover.hovered
                            ToolTip.text: modelData.readableSensitivity
                        }
                    }
                }
                QuarnText {
                    objectName: "monstersLocations"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: qsTrId("monsters_locations") + " " + (page.race ? page.race.monsterLocations : "")
                }
                Flickable {
                    width: parent.width
                    height: 200
                    clip: true
                    contentHeight: lootColumn.height
                    Column {
                        id: lootColumn
                        spacing: 2
                        Repeater {
                            model: page.race ? page.race.monsterLoot : []
                            Column {
                                objectName: "monstersLootGroup"
                                readonly property QtObject group: modelData
                                QuarnText { text: group.rarityString; ToolTip.text: group.rarityTooltip }
                                Grid {
                                    columns: group.lootColumns
                                    Repeater {
                                        model: group.lootItems
                                        ContainerSlot {
                                            objectName: "monstersLootSlot"
                                            width: 32
                                            height: 32
                                            typeID: modelData.appearanceTypeID
                                            liquideType: modelData.liquidType
                                            hookDirection: modelData.hookDirection
                                            lootvalueImageSourceUnderItem: modelData.lootvalueImageSourceUnderItem
                                            lootvalueImageSourceOverItem: modelData.lootvalueImageSourceOverItem
                                            emptySlotImage: !modelData.isEmpty && modelData.isSecretOrUnknown
                                                ? "/images/ditherpattern.png" : ""
                                            ToolTip.text: modelData.isEmpty ? ""
                                                : modelData.isSecretOrUnknown
                                                ? qsTrId(modelData.isSpecialEventOnly ? "monsters_item_secret_event_tooltip"
                                                                                      : "monsters_item_secret_tooltip")
                                                : modelData.name + " (" + modelData.dropCountString + ")"
                                                    + (modelData.isSpecialEventOnly ? " " + qsTrId("monsters_item_special_event") : "")
                                            onSlotClicked: {
                                                if (modelData.isEmpty || modelData.isSecretOrUnknown)
                                                    return;
                                                if (button === Qt.RightButton)
                                                    page.controller.requestContextMenuForItem(modelData.appearanceTypeID);
                                                else
                                                    page.controller.requestSwitchToItemInfo(modelData.appearanceTypeID);
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                Column {
                    objectName: "monstersBonusEffectArea"
                    spacing: 2
                    QuarnText { text: qsTrId("monsters_bonus_effect_area_caption"); ToolTip.text: qsTrId("monsters_bonus_effect_area_tooltip") }
                    Row {
                        spacing: QuarnStyle.marginRelated
                        Image {
                            width: 32
                            height: 32
                            source: page.race ? page.race.bonusEffectIcon : ""
                            ToolTip.text: qsTrId("monsters_bonus_effect_icon_tooltip")
                        }
                        QuarnComboBox {
                            objectName: "monstersBonusEffectSelector"
                            width: 180
                            model: page.race ? page.race.availableBonusEffects : []
                            enabled: page.race ? page.race.bonusEffectSelectionEnabled : false
                            onCurrentIndexChanged: page.controller.requestBonusEffectSwitch(currentIndex)
                            onModelChanged: page.controller.requestBonusEffectSwitch(currentIndex)
                        }
                        QuarnButton {
                            objectName: "monstersAssignBonusEffect"
                            visible: page.race ? !page.race.bonusEffectAssigned : false
                            enabled: page.race ? page.race.canAssignAnotherEffect && page.race.bonusEffectSelectionEnabled : false
                            text: qsTrId("monsters_assign_effect")
                            ToolTip.text: qsTrId("monsters_assign_effect_tooltip")
                            onClicked: page.controller.requestAssignBonusEffect()
                        }
                        QuarnButton {
                            objectName: "monstersUnassignBonusEffect"
                            visible: page.race ? page.race.bonusEffectAssigned : false
                            enabled: page.race ? page.race.canAffordCurrentlySelectedEffectUnassignment : false
                            text: qsTrId("monsters_unassign_effect")
                            ToolTip.text: qsTrId("monsters_unassign_effect_tooltip")
                            onClicked: page.controller.requestUnassignBonusEffect()
                        }
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: page.race ? page.race.bonusEffectAssigned : false
                            spacing: 3
                            ToolTip.text: qsTrId("monsters_unassign_cost_tooltip")
                            Image { width: 12; height: 12; source: "/images/icon-currency-gold.png" }
                            QuarnText {
                                objectName: "monstersUnassignCost"
                                text: page.race ? page.race.unassignCostString : ""
                                color: page.race && !page.race.canAffordCurrentlySelectedEffectUnassignment
                                    ? QuarnStyle.tooLowBalanceTextColor : QuarnStyle.textColor
                            }
                        }
                    }
                    QuarnText {
                        objectName: "monstersBonusEffectDescription"
                        width: 500
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: page.race ? page.race.bonusEffectName + (page.race.bonusEffectName ? ": " : "")
                            + page.race.bonusEffectDescription : ""
                    }
                }
                QuarnButton {
                    objectName: "monstersOpenTracker"
                    text: qsTrId("bestiary_tracker_caption")
                    onClicked: page.controller.requestOpenBestiaryTrackerWidget()
                }
            }
        }
    }
}
