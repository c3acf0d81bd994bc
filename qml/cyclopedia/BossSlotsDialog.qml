import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The cyclopedia's boss slots tab: the boss points with the loot bonus they give, the two slots (locked, a choice of
// bosses, or the chosen boss with its figures and the price to clear it) and the boosted boss on its pedestal.
// Nothing is called while "controller" is null.
Item {
    id: page
    objectName: "bossSlotsPage"

    property QtObject controller: null
    readonly property real playerGoldBalance: controller ? controller.playerGold : 0

    implicitWidth: 760
    implicitHeight: 480

    component BossPicture: RacePicture {
        objectName: "bossPicture"
    }

    component BossSlotNotActive: Column {
        property int slotNumber: 0
        property int unlockBosspoints: 0
        spacing: QuarnStyle.marginRelated
        QuarnText {
            text: qsTrId("bosstiary_caption_slot_not_active")
            font.bold: true
        }
        QuarnText {
            objectName: "bossSlotNotActiveText"
            width: 230
            wrapMode: Text.Wrap
            text: slotNumber === 1 ? qsTrId("bosstiary_slot_not_active_text_first_slot").arg(unlockBosspoints)
                                   : qsTrId("bosstiary_slot_not_active_text").arg(unlockBosspoints)
        }
    }

    component SelectBossView: Column {
        id: selection
        property QtObject controller: null
        property QtObject selectionModel: null
        property int slotNumber: 0
        property int chosenRaceId: 0
        spacing: QuarnStyle.marginRelated
        QuarnText {
            text: qsTrId("bosstiary_caption_selection_slot")
            font.bold: true
        }
        TextField {
            objectName: "bossSlotSearch"
            width: 230
            selectByMouse: true
            placeholderText: qsTrId("type_to_search_placeholder")
            text: selection.selectionModel ? selection.selectionModel.nameFilter : ""
            onTextEdited: if (selection.selectionModel) selection.selectionModel.nameFilter = text
        }
        FontMetrics {
            id: nameMetrics
            font: QuarnStyle.defaultTextFont
        }
        // Whole rows of whole cells, each with room for the boss's figure and two lines of its name; the scroll bar
        // shows when there are more bosses than rows.
        GridView {
            id: bossGrid
            objectName: "bossSlotChoices"
            width: 248
            height: 3 * cellHeight
            cellWidth: Math.floor((width - QuarnStyle.scrollBarWidth - 2) / 3)
            cellHeight: 4 + 64 + 2 + 2 * Math.ceil(nameMetrics.height) + 4 + 4
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: QuarnScrollBar {}
            model: selection.selectionModel
            delegate: Rectangle {
                objectName: "bossSlotChoice"
                width: bossGrid.cellWidth - 4
                height: bossGrid.cellHeight - 4
                color: selection.chosenRaceId === model.bossRaceId ? "#404858" : "transparent"
                border.color: "#606060"
                BossPicture {
                    x: 2
                    y: 4
                    width: parent.width - 4
                    height: 64
                    raceId: model.bossRaceId
                }
                Image {
                    anchors.top: parent.top
                    anchors.right: parent.right
                    source: model.bossRaritySource
                    ToolTip.visible: choiceArea.containsMouse
                    ToolTip.text: model.bossRarityTooltip
                }
                // A name of two words takes two lines rather than losing its end.
                QuarnText {
                    objectName: "bossSlotChoiceName"
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 3
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: model.name
                }
                MouseArea {
                    id: choiceArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: selection.chosenRaceId = model.bossRaceId
                }
            }
        }
        QuarnButton {
            objectName: "bossSlotSelect"
            text: qsTrId("bosstiary_caption_selection_button")
            enabled: selection.chosenRaceId !== 0
            onClicked: if (selection.controller) selection.controller.onSelectClicked(selection.slotNumber,
                selection.chosenRaceId)
        }
    }

    component ConfiguredBossSlot: Column {
        id: configured
        property QtObject controller: null
        property int selectedRaceID: 0
        property int numberOfKills: 0
        property int numberOfKillsForProwess: 0
        property int numberOfKillsForExpertise: 0
        property int numberOfKillsForMastery: 0
        property int currentLootBonus: 0
        property string priceForReset: ""
        property int resetPriceNumber: 0
        property string bossRaritySource: ""
        property string bossRarityTooltip: ""
        property string bossName: ""
        property bool isInBoostedSlot: false
        property real playerGold: 0
        property int slotNumber: 0
        readonly property bool tooExpensive: resetPriceNumber > playerGold
        spacing: QuarnStyle.marginRelated
        QuarnText {
            text: qsTrId("bosstiary_caption_configured_slot")
            font.bold: true
        }
        BossPicture {
            width: 230
            height: 64
            raceId: configured.selectedRaceID
        }
        Row {
            spacing: QuarnStyle.marginRelated
            Image {
                source: configured.bossRaritySource
                ToolTip.visible: rarityArea.containsMouse
                ToolTip.text: configured.bossRarityTooltip
                MouseArea {
                    id: rarityArea
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                }
            }
            QuarnText {
                objectName: "configuredBossName"
                text: configured.bossName
                textFormat: Text.PlainText
                font.bold: true
            }
        }
        QuarnText {
            visible: configured.isInBoostedSlot
            text: qsTrId("bosstiary_configured_slot_boosted")
        }
        BosstiaryUnlockProgress {
            kills: configured.numberOfKills
            killsForProwess: configured.numberOfKillsForProwess
            killsForExpertise: configured.numberOfKillsForExpertise
            killsForMastery: configured.numberOfKillsForMastery
        }
        QuarnText {
            text: qsTrId("bosstiary_configured_slot_lootbonus_text").arg(configured.currentLootBonus)
        }
        Row {
            spacing: QuarnStyle.marginRelated
            QuarnButton {
                objectName: "bossSlotClear"
                text: qsTrId("bosstiary_configured_slot_clear_button")
                enabled: !configured.tooExpensive
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("bosstiary_configured_slot_clear_button_tooltip")
                onClicked: if (configured.controller) configured.controller.onClearClicked(configured.slotNumber)
            }
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: "/images/icon-currency-gold.png"
            }
            QuarnText {
                objectName: "bossSlotResetPrice"
                anchors.verticalCenter: parent.verticalCenter
                text: configured.priceForReset
                color: configured.tooExpensive ? QuarnStyle.tooLowBalanceTextColor : QuarnStyle.textColor
            }
        }
    }

    // One of the two slots: which view it loads follows from the slot's state. The slot objects stay the same while
    // their values change, so every binding reads them through the controller, whose dataChanged announces a change.
    component SlotPanel: Loader {
        id: panel
        property QtObject controller: null
        property string slotProperty
        property QtObject bossList: null
        property int slotNumber: 0
        property real playerGold: 0
        function slot() { return panel.controller ? panel.controller[panel.slotProperty] : null; }
        width: 250
        sourceComponent: !slot() || !slot().unlocked ? notActive : slot().raceID === 0 ? selectBoss : configuredBoss

        Component {
            id: notActive
            BossSlotNotActive {
                slotNumber: panel.slotNumber
                unlockBosspoints: panel.slot() ? panel.slot().unlockBosspoints : 0
            }
        }
        Component {
            id: selectBoss
            SelectBossView {
                controller: panel.controller
                selectionModel: panel.bossList
                slotNumber: panel.slotNumber
            }
        }
        Component {
            id: configuredBoss
            ConfiguredBossSlot {
                controller: panel.controller
                selectedRaceID: panel.slot() ? panel.slot().raceID : 0
                numberOfKills: panel.slot() ? panel.slot().numberOfKills : 0
                numberOfKillsForProwess: panel.slot() ? panel.slot().killsForProwess : 0
                numberOfKillsForExpertise: panel.slot() ? panel.slot().killsForExpertise : 0
                numberOfKillsForMastery: panel.slot() ? panel.slot().killsForMastery : 0
                currentLootBonus: panel.slot() ? panel.slot().currentLootBonus : 0
                priceForReset: panel.slot() ? panel.slot().priceForReset : ""
                resetPriceNumber: panel.slot() ? panel.slot().resetPriceNumber : 0
                bossRaritySource: panel.slot() ? panel.slot().bossRaritySource : ""
                bossRarityTooltip: panel.slot() ? panel.slot().bossRarityTooltip : ""
                bossName: panel.slot() ? panel.slot().name : ""
                isInBoostedSlot: panel.slot() ? panel.slot().isInBoostedSlot : false
                playerGold: panel.playerGold
                slotNumber: panel.slotNumber
            }
        }
    }

    Column {
        anchors.fill: parent
        spacing: QuarnStyle.marginRelated

        QuarnText {
            text: qsTrId("bosstiary_bosspoints_progress_caption")
            font.bold: true
        }
        Row {
            spacing: 2 * QuarnStyle.marginRelated
            SlimProgressbar {
                objectName: "bossPointsProgress"
                anchors.verticalCenter: parent.verticalCenter
                width: 300
                height: 10
                percent: page.controller && page.controller.maximumBosspoints > 0
                    ? page.controller.currentBosspoints / page.controller.maximumBosspoints : 0
                barColor: QuarnStyle.highlightColor
            }
            QuarnText {
                objectName: "bossPointsText"
                text: qsTrId("bosstiary_bosspoints_text").arg(page.controller ? page.controller.currentBosspoints : 0)
                    .arg(page.controller ? page.controller.maximumBosspoints : 0)
            }
        }
        Row {
            spacing: 2 * QuarnStyle.marginRelated
            QuarnText {
                objectName: "bossPointsLootBonus"
                text: qsTrId("bosstiary_bosspoints_current_lootbonus_text")
                    .arg(page.controller ? page.controller.currentLootBonus : 0)
            }
            QuarnText {
                text: qsTrId("bosstiary_bosspoints_unlock_lootbonus_text")
                    .arg(page.controller ? page.controller.nextLootBonus : 0)
                ToolTip.visible: nextBonusArea.containsMouse
                ToolTip.text: qsTrId("bosstiary_bosspoints_unlock_lootbonus_tooltip")
                MouseArea {
                    id: nextBonusArea
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                }
            }
        }

        Row {
            spacing: QuarnStyle.marginRelated

            SlotPanel {
                objectName: "bossSlotFirst"
                controller: page.controller
                slotProperty: "firstSlot"
                bossList: page.controller ? page.controller.firstSlotBossList : null
                slotNumber: 1
                playerGold: page.playerGoldBalance
            }
            SlotPanel {
                objectName: "bossSlotSecond"
                controller: page.controller
                slotProperty: "secondSlot"
                bossList: page.controller ? page.controller.secondSlotBossList : null
                slotNumber: 2
                playerGold: page.playerGoldBalance
            }
            Column {
                id: boosted
                objectName: "bossSlotBoosted"
                function slot() { return page.controller ? page.controller.boostedSlot : null; }
                width: 240
                spacing: QuarnStyle.marginRelated
                QuarnText {
                    text: qsTrId("bosstiary_bosspoints_boosted_boss_text")
                    font.bold: true
                }
                Image {
                    source: "/images/boostedbosspodestal.png"
                    width: 96
                    height: 96
                    BossPicture {
                        anchors.fill: parent
                        anchors.bottomMargin: 16
                        raceId: boosted.slot() ? boosted.slot().raceID : 0
                    }
                }
                QuarnText {
                    objectName: "boostedBossName"
                    text: boosted.slot() ? boosted.slot().name : ""
                    textFormat: Text.PlainText
                }
                QuarnText {
                    text: qsTrId("bosstiary_bosspoints_current_killbonus_text").arg(boosted.slot() ? boosted.slot().killBonus : 0)
                }
            }
        }
    }
}
