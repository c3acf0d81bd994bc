import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qml"

// One prey slot of the prey dialog, drawn from its `renderInfo`: the unlock offers of a locked slot, the grid of
// offered monsters or the bestiary's races while selecting, the monster with its bonus, stars and time while
// active; the buttons below reroll the list or the bonus, open the bestiary selection and set the extension.
QuarnFrame2PixelUpFilledWithCaption {
    id: view
    objectName: "singlePreyView"

    property QtObject renderInfo: null
    property string listRerollPrice: ""
    property bool listRerollTooExpensive: false
    property string bonusRerollPrice: ""
    property bool bonusRerollTooExpensive: false
    property string choosePreyPrice: ""
    property bool choosePreyTooExpensive: false
    property bool smoothFiltering: false
    property int selectedIndex: -1
    property int selectedRaceId: -1

    function firstVariant(text) { return text.split("\u009c")[0]; }

    caption: !renderInfo ? "" : renderInfo.isLocked ? qsTrId("prey_locked")
                                : renderInfo.isActive ? renderInfo.monsterName : qsTrId("prey_inactive")

    Connections {
        target: view.renderInfo
        function onStateChanged() { view.selectedIndex = -1; view.selectedRaceId = -1; }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 4
        spacing: QuarnStyle.marginRelated

        // Locked: the unlock offers.
        Column {
            Layout.alignment: Qt.AlignHCenter
            spacing: QuarnStyle.marginRelated
            visible: view.renderInfo !== null && view.renderInfo.isLocked

            Image { anchors.horizontalCenter: parent.horizontalCenter; source: "/images/prey-noprey.png" }
            QuarnButton {
                objectName: "preyUnlockPermanentlyButton"
                visible: view.renderInfo !== null && view.renderInfo.unlockOption !== PreyRenderInfo.UNLOCK_OPTION_NONE
                text: qsTrId("prey_unlock_permanently")
                onClicked: view.renderInfo.unlockPermanentlyClicked()
            }
            QuarnButton {
                objectName: "preyUnlockWithPremiumButton"
                visible: view.renderInfo !== null
                         && view.renderInfo.unlockOption === PreyRenderInfo.UNLOCK_OPTION_PREMIUM_OR_STORE
                text: qsTrId("prey_unlock_temporarily")
                onClicked: view.renderInfo.unlockWithPermiumClicked()
            }
        }

        // Grid selection: the offered monsters.
        GridView {
            id: grid
            objectName: "preyMonsterGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: view.renderInfo !== null && view.renderInfo.isGridSelecting
            clip: true
            cellWidth: 64
            cellHeight: 64 + nameHeight
            // Each creature is named below its picture, on up to two lines: the player picks by name, not only by
            // look.
            readonly property int nameHeight: 2 * QuarnStyle.controlHeight - 4
            model: view.renderInfo ? view.renderInfo.listRerollData : []
            delegate: Rectangle {
                objectName: "preyGridEntry"
                width: 62
                height: 62 + grid.nameHeight
                color: index === view.selectedIndex ? QuarnStyle.captionBarColor : "transparent"
                BestiaryRacePicture {
                    width: 62
                    height: 62
                    smooth: view.smoothFiltering
                    outfitId: modelData.monsterOutfitId
                    headColor: modelData.monsterHeadColor
                    torsoColor: modelData.monsterTorsoColor
                    legsColor: modelData.monsterLegsColor
                    detailColor: modelData.monsterDetailColor
                    firstAddOn: modelData.monsterFirstAddOn
                    secondAddOn: modelData.monsterSecondAddOn
                }
                QuarnText {
                    objectName: "preyGridEntryName"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: grid.nameHeight
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: modelData.monsterName
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: view.selectedIndex = index
                    onDoubleClicked: view.renderInfo.confirmGridPreyCreatureClicked(index)
                }
                TooltipArea {
                    anchors.fill: parent
                    delegate: Component { TooltipTemplate { text: modelData.monsterName } }
                }
            }
        }

        // Bestiary selection: the races, narrowed by a typed name.
        TextField {
            objectName: "preyRaceFilter"
            Layout.fillWidth: true
            visible: view.renderInfo !== null && view.renderInfo.isBestiarySelecting
            placeholderText: qsTrId("type_to_search_placeholder")
            onTextEdited: view.renderInfo.setMonsterRacesFilter(text)
        }
        ListView {
            objectName: "preyRaceList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: view.renderInfo !== null && view.renderInfo.isBestiarySelecting
            clip: true
            model: view.renderInfo ? view.renderInfo.bestiarySelectionModel : null
            delegate: Rectangle {
                width: ListView.view.width
                height: 18
                color: model.id === view.selectedRaceId ? QuarnStyle.captionBarColor : "transparent"
                QuarnElidedText {
                    anchors.fill: parent
                    anchors.leftMargin: 2
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    // A race that a running hunting task hunts says so in words.
                    text: model.isHuntingTaskSelected ? qsTrId("prey_race_hunting_task_running").arg(model.name)
                                                      : model.name
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: view.selectedRaceId = model.id
                    onDoubleClicked: view.renderInfo.confirmBestiaryPreyCreatureClicked(model.id)
                }
            }
        }

        // Active: the monster with its bonus and the time left.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: view.renderInfo !== null && view.renderInfo.isActive
            spacing: QuarnStyle.marginRelated

            BestiaryRacePicture {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 64
                Layout.preferredHeight: 64
                smooth: view.smoothFiltering
                outfitId: view.renderInfo ? view.renderInfo.monsterOutfitId : 0
                headColor: view.renderInfo ? view.renderInfo.monsterHeadColor : "black"
                torsoColor: view.renderInfo ? view.renderInfo.monsterTorsoColor : "black"
                legsColor: view.renderInfo ? view.renderInfo.monsterLegsColor : "black"
                detailColor: view.renderInfo ? view.renderInfo.monsterDetailColor : "black"
                firstAddOn: view.renderInfo ? view.renderInfo.monsterFirstAddOn : false
                secondAddOn: view.renderInfo ? view.renderInfo.monsterSecondAddOn : false
            }
            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 4
                Image { source: view.renderInfo ? view.renderInfo.bonusIcon : "" }
                QuarnText {
                    objectName: "preyBonusText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: view.renderInfo ? view.renderInfo.bonusTypeText + " " + view.renderInfo.bonusValueText : ""
                }
            }
            QuarnText {
                objectName: "preyBonusStars"
                Layout.alignment: Qt.AlignHCenter
                text: view.renderInfo ? view.renderInfo.bonusGradeText : ""
            }
            QuarnProgressBar {
                objectName: "preyTimeLeft"
                Layout.fillWidth: true
                value: view.renderInfo ? Math.min(1, view.renderInfo.timeLeftProgress) : 0
                maximum: 1
                text: view.renderInfo ? view.renderInfo.timeLeft : ""
            }
            QuarnText {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: view.renderInfo ? view.renderInfo.preyDescription : ""
            }
            QuarnText {
                objectName: "preyAutomaticExtension"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: view.renderInfo ? view.renderInfo.automaticExtendTypeText : ""
            }
        }

        Item {
            Layout.fillHeight: true
            visible: view.renderInfo === null || view.renderInfo.isInactive && !view.renderInfo.isSelecting
        }

        // The slot's requests.
        Flow {
            Layout.fillWidth: true
            spacing: QuarnStyle.marginRelated
            visible: view.renderInfo !== null && !view.renderInfo.isLocked

            QuarnButton {
                objectName: "preyListRerollButton"
                text: qsTrId("prey_list_reroll") + " " + (view.renderInfo && view.renderInfo.hasFreeListReroll
                                                         ? view.firstVariant(view.renderInfo.timeToFreeListReroll)
                                                         : view.firstVariant(view.listRerollPrice))
                enabled: view.renderInfo !== null && (view.renderInfo.hasFreeListReroll || !view.listRerollTooExpensive)
                onClicked: view.renderInfo.listRerollClicked()
            }
            QuarnButton {
                objectName: "preyChooseButton"
                visible: view.renderInfo !== null && (view.renderInfo.isSelecting || view.renderInfo.isInactive)
                         && !view.renderInfo.isBestiarySelecting
                enabled: !view.choosePreyTooExpensive
                text: qsTrId("prey_choose_prey") + " " + view.choosePreyPrice
                onClicked: view.renderInfo.choosePreyClicked()
            }
            QuarnButton {
                objectName: "preyConfirmButton"
                visible: view.renderInfo !== null && view.renderInfo.isSelecting
                enabled: view.renderInfo !== null && (view.renderInfo.isGridSelecting ? view.selectedIndex >= 0
                                                                                      : view.selectedRaceId >= 0)
                text: qsTrId("prey_select_prey")
                onClicked: view.renderInfo.isGridSelecting
                           ? view.renderInfo.confirmGridPreyCreatureClicked(view.selectedIndex)
                           : view.renderInfo.confirmBestiaryPreyCreatureClicked(view.selectedRaceId)
            }
            QuarnButton {
                objectName: "preyBonusRerollButton"
                visible: view.renderInfo !== null && view.renderInfo.isActive
                enabled: !view.bonusRerollTooExpensive
                text: qsTrId("prey_bonus_reroll") + " " + view.bonusRerollPrice
                onClicked: view.renderInfo.rerollPreyBonusClicked()
            }
            QuarnComboBox {
                objectName: "preyExtensionChoice"
                visible: view.renderInfo !== null && view.renderInfo.isActive
                // As wide as its longest choice, where the slot has the room.
                width: Math.min(implicitWidth, parent.width)
                model: [qsTrId("prey_auto_extend"), qsTrId("prey_auto_reroll"), qsTrId("prey_lock_prey")]
                currentIndex: view.renderInfo ? view.renderInfo.automaticPreyExtendType : 0
                onActivated: view.renderInfo.autoExtendPreydClicked(index)
            }
        }
    }
}
