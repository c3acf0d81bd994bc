import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The minimap's compass rose: a click on one of its eight arrows reports the direction as offsets of -1, 0 or 1
// (both 0 for the middle, which centres the map on the player); the dial behind it turns with the time of day.
Item {
    id: rose

    // 0 midnight, 0.5 noon.
    property real timeOfDay: 0
    property string state_: "idle"

    signal mouseButtonClicked(int offsetX, int offsetY)

    implicitWidth: 44
    implicitHeight: 44

    function offsetOf(position, size) {
        return position < size / 3 ? -1 : position >= size * 2 / 3 ? 1 : 0
    }

    function stateOf(offsetX, offsetY) {
        const names = [["nw", "n", "ne"], ["w", "idle", "e"], ["sw", "s", "se"]]
        return names[offsetY + 1][offsetX + 1]
    }

    Item {
        id: timeDisplay
        objectName: "timedisplay"
        anchors.centerIn: parent
        width: 32
        height: 32
        clip: true

        Image {
            objectName: "timeDisplayScroll"
            anchors.centerIn: parent
            source: "/images/timedisplay-scroll.png"
            rotation: rose.timeOfDay * 360
        }
        Image {
            anchors.centerIn: parent
            source: "/images/timedisplay-glass.png"
        }
    }

    Image {
        objectName: "roseImage"
        anchors.fill: parent
        source: "/images/automap-rose-" + rose.state_ + ".png"
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onPressed: rose.state_ = rose.stateOf(rose.offsetOf(mouse.x, width), rose.offsetOf(mouse.y, height))
        onReleased: rose.state_ = "idle"
        onClicked: rose.mouseButtonClicked(rose.offsetOf(mouse.x, width), rose.offsetOf(mouse.y, height))

        ToolTip.visible: containsMouse
        ToolTip.delay: QuarnStyle.tooltipDelay
        ToolTip.text: qsTrId("minimap_scroll_tooltip")
    }
}
