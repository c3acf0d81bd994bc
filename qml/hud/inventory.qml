import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The inventory panel: the equipment slots in three columns with soul points and capacity, the blessing, store
// inbox and expert-mode buttons, the combat controls, the state icons and the stop button. Minimised, only the
// controls and states remain. The controller (`panelController`) listens to the signals below.
QuarnSidebarPanel {
    id: inventoryPanel
    objectName: "inventoryPanel"

    // The slot objects 0 to 11 (0 stands for no slot), written by the controller.
    property var inventoryContainerSlotsModel: []
    readonly property bool minimized: panelController ? panelController.inventoryMinimized : false
    readonly property int slotSize: 34

    signal slotClicked(int slot, int button, int modifiers)
    signal slotEntered(int slot)
    signal slotExited(int slot)
    signal slotStartDrag(int slot, QtObject source)
    signal slotDragDropped(int slot)
    signal slotTargetSelected(int slot)
    signal stopClicked()

    state: minimized ? "MINIMIZED" : ""
    states: State {
        name: "MINIMIZED"
        PropertyChanges { target: equipment; visible: false }
        PropertyChanges { target: minimizedDropArea; visible: true }
    }

    // One equipment slot, bound to its slot object.
    component EquipmentSlot: ContainerSlot {
        property int equipmentSlot: 0
        readonly property QtObject slotObject: equipmentSlot < inventoryPanel.inventoryContainerSlotsModel.length
            ? inventoryPanel.inventoryContainerSlotsModel[equipmentSlot] : null
        objectName: "inventorySlot" + equipmentSlot
        width: inventoryPanel.slotSize
        height: inventoryPanel.slotSize
        slotId: equipmentSlot
        typeID: slotObject ? slotObject.objectID : 0
        cumulativeCount: slotObject ? slotObject.objectCount : 1
        upgradeTier: slotObject ? slotObject.upgradeTier : 0
        liquideType: slotObject ? slotObject.liquidType : 0
        hookDirection: slotObject ? slotObject.hookDirection : 0
        alternativeSlotString: slotObject ? slotObject.text : ""
        lootContainerTooltip: slotObject ? slotObject.lootContainerTooltip : ""
        tutorialMarkerId: slotObject ? slotObject.tutorialMarkerID : 0
        emptySlotImage: slotObject ? slotObject.backgroundImage : ""
        onSlotClicked: inventoryPanel.slotClicked(slot, button, modifiers)
        onSlotEntered: inventoryPanel.slotEntered(slot)
        onSlotExited: inventoryPanel.slotExited(slot)
        onSlotStartDrag: inventoryPanel.slotStartDrag(slot, source)
        onSlotDragDropped: inventoryPanel.slotDragDropped(slot)
    }

    // A small framed number with its hover text.
    component ValueBox: Rectangle {
        property string value: ""
        property string tooltip: ""
        width: inventoryPanel.slotSize
        height: 20
        color: "#202020"
        border.color: "#4a4a4a"
        QuarnText {
            anchors.centerIn: parent
            font.pixelSize: 9
            text: parent.value
            horizontalAlignment: Text.AlignHCenter
        }
        MouseArea {
            id: valueHover
            anchors.fill: parent
            hoverEnabled: true
        }
        ToolTip.visible: valueHover.containsMouse
        ToolTip.delay: QuarnStyle.tooltipDelay
        ToolTip.text: qsTrId(tooltip)
    }

    Column {
        width: parent.width
        spacing: 2

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 4
            spacing: 2

            QuarnIconButton {
                objectName: "inventoryMinimizeButton"
                visible: !inventoryPanel.minimized
                iconSource: "/images/skin/classic/min-button-small-up.png"
                implicitWidth: 14
                implicitHeight: 14
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("inventory_minimize_inventory_tooltip")
                onClicked: if (inventoryPanel.panelController) inventoryPanel.panelController.inventoryMinimized = true
            }
            QuarnIconButton {
                objectName: "inventoryMaximizeButton"
                visible: inventoryPanel.minimized
                iconSource: "/images/skin/classic/max-button-small-up.png"
                implicitWidth: 14
                implicitHeight: 14
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("inventory_maximize_inventory_tooltip")
                onClicked: if (inventoryPanel.panelController) inventoryPanel.panelController.inventoryMinimized = false
            }
        }

        Row {
            id: equipment
            objectName: "inventoryEquipment"
            x: 4
            spacing: 4

            Column {
                spacing: 2
                EquipmentSlot { equipmentSlot: 2 }
                EquipmentSlot { equipmentSlot: 6 }
                EquipmentSlot { equipmentSlot: 9 }
                ValueBox {
                    objectName: "inventorySoulPoints"
                    value: inventoryPanel.panelController ? inventoryPanel.panelController.soulpoints : 0
                    tooltip: QT_TRID_NOOP("inventory_soulpoints_tooltip")
                }
            }
            Column {
                spacing: 2
                EquipmentSlot { equipmentSlot: 1 }
                EquipmentSlot { equipmentSlot: 4 }
                EquipmentSlot { equipmentSlot: 7 }
                EquipmentSlot { equipmentSlot: 8 }
            }
            Column {
                spacing: 2
                EquipmentSlot { equipmentSlot: 3 }
                EquipmentSlot { equipmentSlot: 5 }
                EquipmentSlot { equipmentSlot: 10 }
                ValueBox {
                    objectName: "inventoryCapacity"
                    value: inventoryPanel.panelController ? inventoryPanel.panelController.capacity : 0
                    tooltip: QT_TRID_NOOP("inventory_capacity_tooltip")
                    color: inventoryPanel.panelController && inventoryPanel.panelController.hasZeroCapacity
                        ? "#501010" : "#202020"
                }
            }
            Column {
                spacing: 2
                EquipmentSlot { equipmentSlot: 11 }
                QuarnIconButton {
                    objectName: "inventoryStoreInboxButton"
                    iconSource: pressed ? "/images/button-store-inbox-down.png" : "/images/button-store-inbox-up.png"
                    ToolTip.visible: hovered
                    ToolTip.text: qsTrId("inventory_store_inbox_button_tooltip")
                    onClicked: if (inventoryPanel.panelController) inventoryPanel.panelController.onStoreInboxButtonClicked()
                }
                QuarnIconButton {
                    objectName: "inventoryBlessingButton"
                    iconSource: "/images/blessings/button-blessings-"
                        + (inventoryPanel.panelController ? inventoryPanel.panelController.blessingButtonColor : "grey")
                        + (pressed ? "-pressed.png" : "-idle.png")
                    ToolTip.visible: hovered
                    ToolTip.text: inventoryPanel.panelController ? inventoryPanel.panelController.blessings : ""
                    onClicked: if (inventoryPanel.panelController) inventoryPanel.panelController.onBlessingsButtonClicked()
                }
                // A disabled button hears no hovering: the area around it names the button in both states.
                MouseArea {
                    implicitWidth: inventoryPanel.slotSize
                    implicitHeight: 16
                    acceptedButtons: Qt.NoButton
                    hoverEnabled: true
                    ToolTip.visible: containsMouse
                    ToolTip.delay: QuarnStyle.tooltipDelay
                    ToolTip.text: qsTrId("inventory_expert_button_tooltip")

                    QuarnButton {
                        objectName: "inventoryExpertButton"
                        anchors.fill: parent
                        text: qsTrId("inventory_expert_button")
                        enabled: inventoryPanel.panelController ? inventoryPanel.panelController.exportModeButtonEnable
                                                                : false
                        // The area around shows the tooltip.
                        ToolTip.text: ""
                    }
                }
            }
        }

        // A drop on the minimised panel lets the server choose the slot.
        QuarnObjectDropArea {
            id: minimizedDropArea
            visible: false
            width: parent.width
            height: 8
            onDropped: {
                drop.accept();
                inventoryPanel.slotDragDropped(0);
            }
        }

        CombatControls {
            x: 4
            width: parent.width - 8
            availableWidth: width
            controller: inventoryPanel.panelController
        }

        StatesBar {
            x: 4
            width: parent.width - 8
            playerStates: inventoryPanel.panelController ? inventoryPanel.panelController.playerStates : []
        }

        QuarnButton {
            objectName: "inventoryStopButton"
            x: 4
            width: parent.width - 8
            text: qsTrId("inventory_stop_button")
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("inventory_stop_tooltip")
            onClicked: inventoryPanel.stopClicked()
        }
    }
}
