import QtQuick 2.15

// Catches every mouse event over a part of the interface that is not a tutorial marker.
MouseArea {
    id: filter
    property bool showDebugOverlay: false

    z: 999
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true
    onPressed: mouse.accepted = true
    onReleased: mouse.accepted = true
    onClicked: mouse.accepted = true
    onDoubleClicked: mouse.accepted = true
    onPressAndHold: mouse.accepted = true
    onPositionChanged: mouse.accepted = true
    onWheel: wheel.accepted = true

    Rectangle {
        anchors.fill: parent
        visible: filter.showDebugOverlay
        color: "transparent"
        border.color: "white"
        opacity: 0.3
    }
}
