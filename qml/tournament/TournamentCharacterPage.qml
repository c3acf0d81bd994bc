import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The character tab of the tournament dialog: the regular and the restricted-store tournament character side by side
// with their statistics, rewards and reward items, or the full character information of one of them. Names and the
// rank detail come from the server and are shown as plain text.
Item {
    id: page
    objectName: "tournamentCharacterPage"
    property QtObject controller: null
    readonly property bool showingOverview: controller === null || controller.showOverview

    // One character's panel; it sees nothing of the page but what is handed to it.
    component CharacterPanel: QuarnPanel2PixelUpFilledWithCaption {
        id: panel
        property QtObject controller: null
        property QtObject character: null
        property string emptyText: ""
        // The reward item grid always shows this many slots.
        readonly property int rewardSlots: 12
        // The ids of the unclaimed items the player picked in the grid, in the order they were picked: those are
        // claimed. A new character record (after every claim) starts with none picked.
        property var pickedItemIds: []

        function togglePicked(itemId) {
            const picked = pickedItemIds.slice();
            const at = picked.indexOf(itemId);
            if (at >= 0)
                picked.splice(at, 1);
            else
                picked.push(itemId);
            pickedItemIds = picked;
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: QuarnStyle.marginRelated
            spacing: QuarnStyle.marginRelated
            visible: panel.character !== null

            RowLayout {
                Layout.fillWidth: true
                spacing: QuarnStyle.marginRelated

                AppearanceInstanceRenderer {
                    Layout.preferredWidth: 64
                    Layout.preferredHeight: 64
                    shrinkToFit: true
                    center: true
                    appearanceInstances: panel.character && panel.character.outfit.outfitID !== 0 ? [ outfitInstance ] : []
                    OutfitAppearanceInstance {
                        id: outfitInstance
                        typeid: panel.character ? panel.character.outfit.outfitID : 0
                        headColor: panel.character ? panel.character.outfit.colors.headColor : "black"
                        torsoColor: panel.character ? panel.character.outfit.colors.torsoColor : "black"
                        legsColor: panel.character ? panel.character.outfit.colors.legsColor : "black"
                        detailColor: panel.character ? panel.character.outfit.colors.detailColor : "black"
                        firstAddOn: panel.character ? panel.character.outfit.firstAddOn : false
                        secondAddOn: panel.character ? panel.character.outfit.secondAddOn : false
                    }
                }
                QuarnText {
                    objectName: "tournamentCharacterName"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: QuarnStyle.captionFont
                    text: panel.character ? panel.character.name : ""
                }
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: QuarnStyle.marginRelated
                rowSpacing: 2

                QuarnText { text: qsTrId("tournament_character_completed_tournaments") }
                QuarnText { text: panel.character ? panel.character.completedTournaments : "" }
                QuarnText { text: qsTrId("tournament_character_highest_rank_caption") }
                QuarnText {
                    objectName: "tournamentCharacterHighestRank"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    text: panel.character ? panel.character.highestRank : ""
                }
                QuarnText { text: qsTrId("tournament_character_total_playtime") }
                QuarnText { text: panel.character ? panel.character.totalPlaytime : "" }
                QuarnText { text: qsTrId("tournament_character_total_deaths") }
                QuarnText { text: panel.character ? panel.character.totalDeaths : "" }
            }

            QuarnText { text: qsTrId("tournament_character_total_rewards") }
            RowLayout {
                Layout.fillWidth: true
                spacing: QuarnStyle.marginRelated
                QuarnCurrencyView {
                    iconKey: "coins"
                    value: panel.character ? panel.character.totalRewards.quarncoins : 0
                }
                QuarnText {
                    text: qsTrId("tournament_dialog_tournament_coins_balance")
                        .arg(panel.character ? panel.character.totalRewards.tournamentcoins : 0)
                }
                QuarnText {
                    text: qsTrId("tournament_dialog_ticket_vouchers_balance")
                        .arg(panel.character ? panel.character.totalRewards.vouchers : 0)
                }
            }

            QuarnText { text: qsTrId("tournament_character_reward_items") }
            Grid {
                id: rewardGrid
                objectName: "tournamentCharacterRewardItems"
                columns: 6
                spacing: 2
                // Unclaimed items are shown as they are, claimed ones with their amount, the rest as empty slots. A
                // click picks an unclaimed item for claiming, or leaves it again; a picked one is framed.
                Repeater {
                    model: panel.character ? panel.character.itemRewardsModel : null
                    delegate: QuarnFrame1PixelDown {
                        id: slot
                        objectName: "tournamentCharacterRewardSlot"
                        // Only an item still to claim has an id; a claimed one shows its amount.
                        readonly property bool claimable: model.itemid !== 0
                        readonly property bool picked: claimable && panel.pickedItemIds.indexOf(model.itemid) >= 0
                        width: 36
                        height: 36
                        SingleObjecAppearanceInstanceRenderer {
                            anchors.fill: parent
                            anchors.margins: 2
                            visible: model.appearancetypeid !== 0
                            opacity: model.itemid !== 0 ? 1.0 : 0.5
                            typeid: model.appearancetypeid
                        }
                        QuarnText {
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.margins: 2
                            visible: model.amount > 1
                            text: model.amount
                        }
                        Rectangle {
                            anchors.fill: parent
                            visible: slot.picked
                            color: "transparent"
                            border.color: QuarnStyle.highlightColor
                            border.width: 2
                        }
                        // Every item tells what it is for: one still to claim is picked by a click, a claimed one
                        // says so; an empty slot says nothing.
                        MouseArea {
                            id: slotArea
                            anchors.fill: parent
                            enabled: model.appearancetypeid !== 0
                            hoverEnabled: true
                            onClicked: if (slot.claimable) panel.togglePicked(model.itemid)
                        }
                        ToolTip.visible: slotArea.containsMouse
                        ToolTip.delay: QuarnStyle.tooltipDelay
                        ToolTip.text: slot.claimable ? qsTrId("tournament_character_reward_item_tooltip")
                            : qsTrId("tournament_character_reward_item_claimed_tooltip")
                    }
                }
            }

            Item { Layout.fillHeight: true }

            RowLayout {
                Layout.fillWidth: true
                spacing: QuarnStyle.marginRelated
                QuarnButton {
                    objectName: "tournamentCharacterClaimButton"
                    text: qsTrId("tournament_character_claim_button")
                    enabled: panel.controller !== null && panel.pickedItemIds.length > 0
                    onClicked: panel.controller.claimItems(panel.pickedItemIds)
                }
                Item { Layout.fillWidth: true }
                QuarnButton {
                    objectName: "tournamentCharacterDetailsButton"
                    text: qsTrId("tournament_character_details_button")
                    enabled: panel.controller !== null
                    onClicked: panel.controller.showCharacterInfoForTournamentCharacter(panel.character.characterID)
                }
            }
        }

        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 2 * QuarnStyle.marginRelated
            spacing: QuarnStyle.marginRelated
            visible: panel.character === null

            QuarnText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: panel.emptyText
            }
            QuarnButton {
                objectName: "tournamentCharacterCreateButton"
                Layout.alignment: Qt.AlignHCenter
                text: qsTrId("tournament_character_create_button")
                enabled: panel.controller !== null
                onClicked: panel.controller.createTournamentCharacter()
            }
        }

        // Once the grid is shown it always has its full number of slots.
        onCharacterChanged: {
            pickedItemIds = [];
            if (character)
                character.itemRewardsModel.minimumItemCount = panel.rewardSlots;
        }
        Component.onCompleted: {
            if (character)
                character.itemRewardsModel.minimumItemCount = panel.rewardSlots;
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: QuarnStyle.marginRelated
        visible: page.showingOverview

        CharacterPanel {
            objectName: "tournamentRegularCharacterPanel"
            Layout.fillWidth: true
            Layout.fillHeight: true
            caption: qsTrId("tournament_character_regular_caption")
            controller: page.controller
            character: page.controller ? page.controller.regularCharacter : null
            emptyText: qsTrId("tournament_character_no_regular_character")
        }
        CharacterPanel {
            objectName: "tournamentRestrictedCharacterPanel"
            Layout.fillWidth: true
            Layout.fillHeight: true
            caption: qsTrId("tournament_character_restricted_caption")
            controller: page.controller
            character: page.controller ? page.controller.restrictedCharacter : null
            emptyText: qsTrId("tournament_character_no_restricted_character")
        }
    }

    Loader {
        objectName: "tournamentCharacterInfoView"
        anchors.fill: parent
        active: !page.showingOverview
        source: "qrc:/qml/CharacterInfoDialog.qml"
        onLoaded: item.controller = Qt.binding(function() {
            return page.controller ? page.controller.characterInfoController : null;
        })
    }
}
