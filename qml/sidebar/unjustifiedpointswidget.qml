import QtQuick 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The unjustified points widget: a bar each for the last day, week and month towards the next skull, the skull
// carried now and the one that comes next, and the open PvP situations. Every value is a property of the
// controller (`widgetController`), re-read whenever it announces `displayDataChanged`.
QuarnSidebarWidget {
    id: unjustifiedWidget

    readonly property int barHeight: 10

    // A hover text over its owner: the program's tooltip, above everything in the window on its own background.
    component ToolTipText: Tooltip {
        anchors.fill: parent
    }

    // One period's progress towards the next skull; the colour warns as the skull comes near.
    component QuarnUnjustifiedPointsProgressBar: Item {
        property real progress: 0
        property int killsLeft: 0
        property string tooltipId: ""
        property string tooltipPluralId: ""
        implicitHeight: unjustifiedWidget.barHeight
        Rectangle {
            anchors.fill: parent
            color: "#202020"
            border.color: "#505050"
        }
        Rectangle {
            objectName: "unjustifiedPointsBarFill"
            x: 1
            y: 1
            height: parent.height - 2
            width: Math.max(0, Math.min(1, parent.progress)) * (parent.width - 2)
            color: parent.progress < 0.5 ? "#3c9a3c" : parent.progress < 0.8 ? "#c8b432" : "#c83232"
        }
        ToolTipText {
            text: parent.tooltipId === "" ? ""
                : qsTrId(parent.killsLeft === 1 ? parent.tooltipId : parent.tooltipPluralId).arg(parent.killsLeft)
        }
    }

    // A skull in its dent, or the empty dent.
    component QuarnUnjustifiedPointsSkull: Rectangle {
        property string source: ""
        property string tooltip: ""
        implicitWidth: 20
        implicitHeight: 20
        color: "#181818"
        border.color: "#404040"
        Image {
            anchors.centerIn: parent
            source: parent.source
            visible: parent.source !== ""
        }
        ToolTipText {
            text: parent.tooltip
        }
    }

    caption: qsTrId("unjustified_caption")
    iconSource: "/images/button-unjustpoints-up.png"
    minContentHeight: content.implicitHeight
    maxContentHeight: content.implicitHeight
    initialContentHeight: content.implicitHeight

    Row {
        id: content
        objectName: "unjustifiedPointsContent"
        x: 2
        y: 2
        spacing: 4
        readonly property var controller: unjustifiedWidget.widgetController

        Column {
            id: currentColumn
            spacing: 2
            QuarnUnjustifiedPointsSkull {
                objectName: "unjustifiedPointsCurrentSkull"
                source: content.controller ? content.controller.currentSkullSource : ""
                tooltip: source === "" ? qsTrId("no_skull_tooltip")
                    : qsTrId("current_skull_tooltip") + " "
                        + qsTrId(content.controller.skullDuration === 1 ? "skull_time_left" : "skull_time_left_plural")
                            .arg(content.controller.skullDuration)
            }
            QuarnText {
                objectName: "unjustifiedPointsOpenPvp"
                text: content.controller ? qsTrId("open_pvp_situations").arg(content.controller.openPvpSituationCount) : ""
                ToolTipText {
                    text: qsTrId("open_pvp_situations_tooltip")
                }
            }
        }

        // The bars take what the current skull's column and the next skull leave of the widget's width.
        Column {
            spacing: 3
            width: Math.max(40, unjustifiedWidget.width - 2 * content.x - currentColumn.width - nextSkull.width
                                - 2 * content.spacing)
            QuarnUnjustifiedPointsProgressBar {
                objectName: "unjustifiedPointsDay"
                width: parent.width
                progress: content.controller ? content.controller.progressDay : 0
                killsLeft: content.controller ? content.controller.fullKillsToNextSkullDay : 0
                tooltipId: QT_TRID_NOOP("unjustified_point_24h_tooltip")
                tooltipPluralId: QT_TRID_NOOP("unjustified_point_24h_tooltip_plural")
            }
            QuarnUnjustifiedPointsProgressBar {
                objectName: "unjustifiedPointsWeek"
                width: parent.width
                progress: content.controller ? content.controller.progressWeek : 0
                killsLeft: content.controller ? content.controller.fullKillsToNextSkullWeek : 0
                tooltipId: QT_TRID_NOOP("unjustified_point_7days_tooltip")
                tooltipPluralId: QT_TRID_NOOP("unjustified_point_7days_tooltip_plural")
            }
            QuarnUnjustifiedPointsProgressBar {
                objectName: "unjustifiedPointsMonth"
                width: parent.width
                progress: content.controller ? content.controller.progressMonth : 0
                killsLeft: content.controller ? content.controller.fullKillsToNextSkullMonth : 0
                tooltipId: QT_TRID_NOOP("unjustified_point_30days_tooltip")
                tooltipPluralId: QT_TRID_NOOP("unjustified_point_30days_tooltip_plural")
            }
        }

        QuarnUnjustifiedPointsSkull {
            id: nextSkull
            objectName: "unjustifiedPointsNextSkull"
            source: content.controller ? content.controller.nextSkullSource : ""
        }
    }
}
