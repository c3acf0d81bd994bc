import QtQuick 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Object types to choose from, one slot each, drawn by the object renderer from an item list model's
// roles ("typeID", "cumulativeCount", "typeCount", "countString", "upgradeTier"): the tier as pips along the
// top, the count (when above one) in the corner as in a container. A click chooses the slot's type
// and tier (`selectedTypeID`, `selectedUpgradeTier`, 0 and 0 for none) and emits `clicked`; the pointer
// entering and leaving a slot emit `slotEntered` and `slotExited` with the slot's type and tier.
QuarnFrame1PixelDown {
    id: grid

    property var model: null
    property int slotSize: 34
    property int selectedTypeID: 0
    property int selectedUpgradeTier: 0
    readonly property int count: slots.count

    signal clicked(int typeID, int upgradeTier)
    signal slotEntered(int typeID, int upgradeTier)
    signal slotExited(int typeID, int upgradeTier)

    implicitWidth: 5 * slotSize + 2
    implicitHeight: 3 * slotSize + 2
    fillColor: QuarnStyle.panelFillColor

    GridView {
        id: slots
        objectName: "itemSlots"
        anchors.fill: parent
        clip: true
        cellWidth: grid.slotSize
        cellHeight: grid.slotSize
        model: grid.model
        boundsBehavior: Flickable.StopAtBounds

        delegate: QuarnFrame1PixelDown {
            id: slot
            readonly property int slotTypeID: model.typeID !== undefined ? model.typeID : 0
            readonly property int slotUpgradeTier: model.upgradeTier !== undefined ? model.upgradeTier : 0
            readonly property bool selected: slotTypeID === grid.selectedTypeID
                && slotUpgradeTier === grid.selectedUpgradeTier && slotTypeID !== 0
            width: grid.slotSize
            height: grid.slotSize
            fillColor: selected ? QuarnStyle.selectedRowColor : "transparent"

            SingleObjecAppearanceInstanceRenderer {
                anchors.fill: parent
                anchors.margins: 1
                typeid: slot.slotTypeID
                cumulativeCount: model.cumulativeCount !== undefined ? model.cumulativeCount : 1
            }
            Row {
                objectName: "slotTierPips"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: 3
                spacing: 1
                Repeater {
                    model: slot.slotTypeID !== 0 ? slot.slotUpgradeTier : 0
                    Rectangle {
                        objectName: "slotTierPip"
                        width: 4
                        height: 4
                        rotation: 45
                        color: QuarnStyle.highlightColor
                        border.color: QuarnStyle.frameDarkColor
                    }
                }
            }
            QuarnText {
                objectName: "slotCount"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 2
                text: model.typeCount > 1 && model.countString !== undefined ? model.countString : ""
            }
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.color: QuarnStyle.highlightColor
                visible: slot.selected
            }
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    grid.selectedTypeID = slot.slotTypeID;
                    grid.selectedUpgradeTier = slot.slotUpgradeTier;
                    grid.clicked(slot.slotTypeID, slot.slotUpgradeTier);
                }
                onEntered: grid.slotEntered(slot.slotTypeID, slot.slotUpgradeTier)
                onExited: grid.slotExited(slot.slotTypeID, slot.slotUpgradeTier)
            }
        }
    }
}
