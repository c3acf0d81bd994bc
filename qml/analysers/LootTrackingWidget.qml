import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The loot tracker: each tracked item with its value, drop count and tracking start, and under it its recent
// drops with the monster in its outfit. Monster and item names come from the game server and are shown as plain
// text. The widget flashes on a tracked drop.
QuarnSidebarWidget {
    id: lootTracker

    readonly property var controller: widgetController

    // Called by the controller on every tracked drop.
    function highlightFlash() {
        flash.restart()
    }

    caption: qsTrId("loottracker_caption")
    iconSource: "/images/skin/classic/icon-loottracker-widget.png"
    minContentHeight: 30
    initialContentHeight: Math.min(rows.implicitHeight, 320)

    Item {
        anchors.fill: parent

        Rectangle {
            id: flashOverlay
            objectName: "lootTrackerFlash"
            anchors.fill: parent
            color: QuarnStyle.gaugeOverTargetColor
            opacity: 0
            z: 2
            SequentialAnimation {
                id: flash
                NumberAnimation { target: flashOverlay; property: "opacity"; to: 0.4; duration: 150 }
                NumberAnimation { target: flashOverlay; property: "opacity"; to: 0; duration: 450 }
            }
        }

        QuarnIconButton {
            id: optionsButton
            objectName: "lootTrackerOptionsButton"
            anchors.right: parent.right
            anchors.top: parent.top
            width: 12
            height: 12
            z: 1
            padding: 0
            iconSource: pressed ? "/images/skin/classic/button-contextmenu-12x12-pressed.png"
                                : "/images/skin/classic/button-contextmenu-12x12-idle.png"
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("loottracker_configure_tooltip")
            onClicked: if (lootTracker.controller) lootTracker.controller.requestConfigurationMenu()
        }

        Flickable {
            anchors.fill: parent
            anchors.leftMargin: 2
            anchors.rightMargin: optionsButton.width + 2
            contentHeight: rows.implicitHeight
            clip: true

            Column {
                id: rows
                width: parent.width
                spacing: 2

                Repeater {
                    objectName: "lootTrackerItems"
                    model: lootTracker.controller ? lootTracker.controller.trackedItems : []
                    Column {
                        readonly property var tracked: modelData
                        width: rows.width
                        spacing: 1
                        Row {
                            spacing: 4
                            ContainerSlot {
                                width: 34
                                height: 34
                                typeID: tracked.objectID
                                MouseArea {
                                    anchors.fill: parent
                                    acceptedButtons: Qt.RightButton
                                    onClicked: if (lootTracker.controller)
                                                   lootTracker.controller.requestContextMenu(tracked.appearanceTypeID)
                                }
                            }
                            Column {
                                QuarnText {
                                    objectName: "lootTrackerItemName"
                                    textFormat: Text.PlainText
                                    text: tracked.itemName
                                }
                                QuarnText { text: qsTrId("loottracker_item_value").arg(tracked.itemValueString) }
                                QuarnText { text: qsTrId("loottracker_drops").arg(tracked.dropCountString) }
                                QuarnText { text: qsTrId("loottracker_tracked_since").arg(tracked.trackingStartTime) }
                            }
                        }
                        Repeater {
                            model: tracked.lootDrops
                            Row {
                                spacing: 4
                                leftPadding: 8
                                BestiaryRacePicture {
                                    width: 24
                                    height: 24
                                    outfitId: modelData.creatureOutfitId
                                    headColor: modelData.creatureHeadColor
                                    torsoColor: modelData.creatureTorsoColor
                                    legsColor: modelData.creatureLegsColor
                                    detailColor: modelData.creatureDetailColor
                                    firstAddOn: modelData.creatureFirstAddOn
                                    secondAddOn: modelData.creatureSecondAddOn
                                }
                                Column {
                                    QuarnText {
                                        objectName: "lootTrackerMonster"
                                        textFormat: Text.PlainText
                                        text: qsTrId("loottracker_monster_loot").arg(modelData.dropCountString)
                                                  .arg(modelData.monsterName)
                                    }
                                    QuarnText { text: qsTrId("loottracker_drop_time").arg(modelData.dropTimestamp) }
                                }
                            }
                        }
                    }
                }
                QuarnButton {
                    objectName: "lootTrackerTrackNew"
                    text: qsTrId("loottracker_track_new")
                    onClicked: if (lootTracker.controller) lootTracker.controller.requestOpenItemInfoDialog()
                }
            }
        }
    }
}
