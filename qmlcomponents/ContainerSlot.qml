import QtQuick 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One object slot of a container window or the inventory: the object, its stack count or its charges and time
// left, the loot value pictures, and the pointer's clicks, hovers, drags and drops, each told with the slot's number.
Item {
    id: containerSlot

    property int slotId: -1
    property int typeID: 0
    property int upgradeTier: 0
    property int cumulativeCount: 1
    property int liquideType: 0
    property int hookDirection: 0
    property string alternativeSlotString: ""
    property string lootContainerTooltip: ""
    property string lootvalueImageSourceUnderItem: ""
    property string lootvalueImageSourceOverItem: ""
    property int tutorialMarkerId: 0
    // The picture of an empty slot (the inventory shows what belongs there).
    property string emptySlotImage: ""

    signal slotClicked(int slot, int button, int modifiers)
    signal slotEntered(int slot)
    signal slotExited(int slot)
    signal slotStartDrag(int slot, QtObject source)
    signal slotDragDropped(int slot)

    // Of the text variants (longest first, separated by U+009C) the longest that fits the slot.
    function fittingText(variants) {
        const texts = variants.split("\u009c");
        // Measured by a function: the text's binding calls this, and writing a text to measure into a shared item
        // would change what the binding reads while it runs (a binding loop, logged at every change of the text).
        for (let i = 0; i < texts.length; ++i) {
            if (metrics.advanceWidth(texts[i]) <= width - 2)
                return texts[i];
        }
        return texts[texts.length - 1];
    }

    implicitWidth: 34
    implicitHeight: 34

    FontMetrics {
        id: metrics
        font.pixelSize: 9
    }
    Rectangle {
        anchors.fill: parent
        color: "#262626"
        border.color: "#4a4a4a"
    }
    Image {
        anchors.fill: parent
        anchors.margins: 1
        visible: containerSlot.typeID === 0 && source != ""
        source: containerSlot.emptySlotImage
    }
    Image {
        anchors.fill: parent
        visible: source != ""
        source: containerSlot.lootvalueImageSourceUnderItem
    }
    SingleObjecAppearanceInstanceRenderer {
        objectName: "containerSlotObject"
        anchors.fill: parent
        anchors.margins: 1
        visible: containerSlot.typeID !== 0
        typeid: containerSlot.typeID
        cumulativeCount: containerSlot.cumulativeCount
        liquidType: containerSlot.liquideType
        hookDirection: containerSlot.hookDirection
    }
    Image {
        anchors.fill: parent
        visible: source != ""
        source: containerSlot.lootvalueImageSourceOverItem
    }
    Text {
        objectName: "containerSlotText"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 1
        font.pixelSize: 9
        color: "#f0f0f0"
        style: Text.Outline
        text: containerSlot.alternativeSlotString !== "" ? containerSlot.fittingText(containerSlot.alternativeSlotString)
            : containerSlot.typeID !== 0 && containerSlot.cumulativeCount > 1 ? containerSlot.cumulativeCount : ""
    }
    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
        property point pressPosition
        property bool dragStarted: false

        onPressed: {
            pressPosition = Qt.point(mouse.x, mouse.y);
            dragStarted = false;
        }
        // A left drag of a few pixels carries the slot's object away; its release is no click.
        onPositionChanged: {
            if (dragStarted || pressedButtons !== Qt.LeftButton || containerSlot.typeID === 0)
                return;
            var dx = mouse.x - pressPosition.x;
            var dy = mouse.y - pressPosition.y;
            if (Math.sqrt(dx * dx + dy * dy) >= 4) {
                dragStarted = true;
                containerSlot.slotStartDrag(containerSlot.slotId, pointer);
            }
        }
        onClicked: if (!dragStarted) containerSlot.slotClicked(containerSlot.slotId, mouse.button, mouse.modifiers)
        onEntered: containerSlot.slotEntered(containerSlot.slotId)
        onExited: containerSlot.slotExited(containerSlot.slotId)
    }
    QuarnObjectDropArea {
        objectName: "containerSlotDropArea"
        anchors.fill: parent
        onDropped: {
            drop.accept();
            containerSlot.slotDragDropped(containerSlot.slotId);
        }
    }
}
