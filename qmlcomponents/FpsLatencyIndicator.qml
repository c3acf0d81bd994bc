import QtQuick 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The small overlay in the map pane's corner: frames per second, the connection's latency with its
// rating, and a mark while the connection-stability optimisation is on. The player shows and
// hides it with a hotkey.
Item {
    id: indicator

    // Written by the controller.
    property QtObject controller: null

    visible: controller ? controller.visible : false
    implicitWidth: content.implicitWidth + 8
    implicitHeight: content.implicitHeight + 4
    width: implicitWidth
    height: implicitHeight

    Rectangle {
        anchors.fill: parent
        color: "#a0000000"
        radius: 2
    }

    Row {
        id: content
        x: 4
        y: 2
        spacing: 6

        QuarnText {
            objectName: "fpsText"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("fps_text").arg(indicator.controller ? indicator.controller.currentFrameRate : "0.00")
        }
        QuarnText {
            objectName: "latencyText"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("latency_text").arg(indicator.controller ? indicator.controller.currentLatency : 0)
        }
        Image {
            id: latencyIcon
            objectName: "latencyIcon"
            anchors.verticalCenter: parent.verticalCenter
            readonly property string state: indicator.controller ? indicator.controller.currentLatencyState : "measuring"
            source: "/images/latency/latency-" + (state === "measuring" ? "low" : state) + ".png"

            Tooltip {
                anchors.fill: parent
                text: latencyIcon.state === "measuring" ? qsTrId("latency_measuring")
                    : latencyIcon.state === "medium" ? qsTrId("latency_medium")
                    : latencyIcon.state === "high" ? qsTrId("latency_high") : qsTrId("latency_low")
            }
        }
        Image {
            objectName: "optimizedConnectionIcon"
            anchors.verticalCenter: parent.verticalCenter
            visible: indicator.controller ? indicator.controller.optimizedConnectionStability : false
            source: "/images/latency/optimized-connection-stability.png"
        }
    }
}
