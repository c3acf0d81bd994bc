import QtQuick 2.15
import "qrc:/qmlcomponents"

// A sunk bar filled from the left by `value` of `maximum`, with an optional text on top.
QuarnFrame1PixelDown {
    id: bar

    property real value: 0
    property real maximum: 100
    property color barColor: QuarnStyle.gaugeFillColor
    property alias text: label.text
    readonly property real fraction: maximum > 0 ? Math.max(0, Math.min(1, value / maximum)) : 0

    implicitWidth: 120
    implicitHeight: 14
    fillColor: QuarnStyle.panelFillColor

    Rectangle {
        objectName: "progressFill"
        height: parent.height
        width: parent.width * bar.fraction
        color: bar.barColor
    }
    QuarnText {
        id: label
        anchors.centerIn: parent
    }
}
