import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// How far a value has come towards its target (the analysers' per-second gauges): the bar fills up to
// the target and changes colour beyond it. A right click asks for the gauge's menu.
QuarnFrame1PixelDown {
    id: gauge

    property real current: 0
    property real target: 100
    property alias text: label.text
    // Fills from the right (the waste analyser's gauge).
    property bool mirrored: false
    readonly property real fraction: target > 0 ? Math.max(0, Math.min(1, current / target)) : 0

    // What the bar stands for, shown while the pointer rests on it; none when empty.
    property string tooltip: ""

    signal contextMenuRequested()

    implicitWidth: 150
    implicitHeight: 16
    fillColor: QuarnStyle.panelFillColor

    Rectangle {
        objectName: "gaugeFill"
        x: gauge.mirrored ? parent.width - width : 0
        height: parent.height
        width: parent.width * gauge.fraction
        color: gauge.target > 0 && gauge.current >= gauge.target ? QuarnStyle.gaugeOverTargetColor
                                                               : QuarnStyle.gaugeFillColor
    }
    QuarnText {
        id: label
        anchors.centerIn: parent
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        hoverEnabled: gauge.tooltip !== ""
        onClicked: gauge.contextMenuRequested()
        ToolTip.visible: containsMouse && gauge.tooltip !== ""
        ToolTip.delay: QuarnStyle.tooltipDelay
        ToolTip.text: gauge.tooltip
    }
}
