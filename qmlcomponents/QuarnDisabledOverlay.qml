import QtQuick 2.15
import "qrc:/qmlcomponents"

// Darkens what lies below it and takes every mouse event (clicks, hovering, the wheel) while it is
// visible, so that a part of a dialog that is not available cannot be used.
Rectangle {
    anchors.fill: parent
    color: QuarnStyle.disabledOverlayColor

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onWheel: wheel.accepted = true
    }
}
