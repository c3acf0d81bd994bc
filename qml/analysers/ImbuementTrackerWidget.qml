import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The imbuement tracker: each worn object with imbuement slots, and beside it each slot's imbuement with the time it
// has left. The list is the controller's filtered model; a click on an object asks the controller for its menu, the
// configuration button for the filter menu.
QuarnSidebarWidget {
    id: imbuementTracker

    readonly property var controller: widgetController

    caption: qsTrId("imbuement_tracker_widget_caption")
    iconSource: "/images/skin/classic/icon-imbuementtracker-widget.png"
    minContentHeight: 30
    initialContentHeight: Math.min(Math.max(objects.implicitHeight, 38), 200)

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("imbuementtrackerwidget_lenshelp_caption")
        content: qsTrId("imbuementtrackerwidget_lenshelp")
    }

    Item {
        anchors.fill: parent

        QuarnIconButton {
            id: optionsButton
            objectName: "imbuementTrackerOptionsButton"
            anchors.right: parent.right
            anchors.top: parent.top
            width: 12
            height: 12
            z: 1
            padding: 0
            iconSource: pressed ? "/images/skin/classic/button-contextmenu-12x12-pressed.png"
                                : "/images/skin/classic/button-contextmenu-12x12-idle.png"
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("imbuementtrackerwidget_configure_tooltip")
            onClicked: if (imbuementTracker.controller) imbuementTracker.controller.optionsContextMenu()
        }

        Flickable {
            anchors.fill: parent
            anchors.leftMargin: 2
            anchors.rightMargin: optionsButton.width + 2
            contentHeight: objects.implicitHeight
            clip: true

            Column {
                id: objects
                width: parent.width
                spacing: 2

                Repeater {
                    objectName: "imbuementTrackerObjects"
                    model: imbuementTracker.controller ? imbuementTracker.controller.imbuedObjectsModel : null
                    delegate: Row {
                        objectName: "imbuementTrackerObject"
                        width: objects.width
                        spacing: 4
                        ContainerSlot {
                            width: 34
                            height: 34
                            slotId: model.inventoryPosition
                            typeID: model.typeID
                            upgradeTier: model.upgradeTier
                            cumulativeCount: model.cumulativeCount
                            liquideType: model.liquideType
                            hookDirection: model.hookDirection
                            alternativeSlotString: model.alternativeSlotString
                            lootContainerTooltip: model.lootContainerTooltip
                            lootvalueImageSourceUnderItem: model.lootvalueImageSourceUnderItem
                            lootvalueImageSourceOverItem: model.lootvalueImageSourceOverItem
                            onSlotClicked: if (imbuementTracker.controller)
                                               imbuementTracker.controller.onObjectClicked(slot, button, modifiers)
                        }
                        Column {
                            width: parent.width - 38
                            anchors.verticalCenter: parent.verticalCenter
                            ImbuementInfoLayout {
                                width: parent.width
                                imbuementName: model.imbuement1Name
                                iconId: model.imbuement1IconID
                                remainingTimeString: model.imbuement1RemainingTimeString
                                visualization: model.imbuement1Visualization
                            }
                            ImbuementInfoLayout {
                                width: parent.width
                                visible: model.slotCount >= 2
                                imbuementName: model.imbuement2Name
                                iconId: model.imbuement2IconID
                                remainingTimeString: model.imbuement2RemainingTimeString
                                visualization: model.imbuement2Visualization
                            }
                            ImbuementInfoLayout {
                                width: parent.width
                                visible: model.slotCount >= 3
                                imbuementName: model.imbuement3Name
                                iconId: model.imbuement3IconID
                                remainingTimeString: model.imbuement3RemainingTimeString
                                visualization: model.imbuement3Visualization
                            }
                        }
                    }
                }
            }
        }
    }
}
