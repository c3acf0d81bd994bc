import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The experience progress widget: gains in this hunt and per hour, the time to the next level with the level bar,
// and for premium accounts the rate gauge and the graph of the last hour. Every value is a property of the
// controller (`widgetController`). The number texts hold their variants from long to short; the text shows the
// longest that fits.
QuarnSidebarWidget {
    id: progressWidget

    readonly property var controller: widgetController

    // A caption on the left and its value on the right, with a tooltip of its own.
    component ValueRow: Item {
        property string captionId: ""
        property string value: ""
        property string tooltip: ""
        width: parent ? parent.width : 0
        implicitHeight: valueText.implicitHeight
        QuarnText {
            id: captionText
            anchors.left: parent.left
            text: qsTrId(parent.captionId)
        }
        QuarnText {
            id: valueText
            anchors.left: captionText.right
            anchors.leftMargin: 4
            anchors.right: parent.right
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            text: parent.value
        }
        MouseArea {
            id: rowHover
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }
        ToolTip.visible: rowHover.containsMouse && tooltip !== ""
        ToolTip.text: tooltip
    }

    caption: qsTrId("progress_caption")
    iconSource: "/images/skin/classic/icon-progressanalyser-widget.png"
    minContentHeight: 30
    initialContentHeight: Math.min(rows.implicitHeight, 200)

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("progress_lenshelp_caption")
        content: qsTrId("progress_lenshelp")
    }

    Item {
        anchors.fill: parent

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: if (progressWidget.controller) progressWidget.controller.onShowContextMenu()
        }

        QuarnIconButton {
            id: optionsButton
            objectName: "progressOptionsButton"
            anchors.right: parent.right
            anchors.top: parent.top
            width: 12
            height: 12
            z: 1
            padding: 0
            iconSource: pressed ? "/images/skin/classic/button-contextmenu-12x12-pressed.png"
                                : "/images/skin/classic/button-contextmenu-12x12-idle.png"
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("progress_options_tooltip")
            onClicked: if (progressWidget.controller) progressWidget.controller.onShowContextMenu()
        }

        Flickable {
            anchors.fill: parent
            anchors.leftMargin: 2
            anchors.rightMargin: optionsButton.width + 2
            contentHeight: rows.implicitHeight
            clip: true

            Column {
                id: rows
                objectName: "progressRows"
                width: parent.width
                spacing: 1

                ValueRow {
                    visible: !!progressWidget.controller && progressWidget.controller.showBaseXp
                    captionId: QT_TRID_NOOP("progress_base_xp_gain")
                    value: progressWidget.controller ? progressWidget.controller.baseAccumulatedXpString : ""
                }
                ValueRow {
                    visible: !!progressWidget.controller && progressWidget.controller.showBaseXp
                    captionId: QT_TRID_NOOP("progress_base_xp_per_hour_short")
                    value: progressWidget.controller ? progressWidget.controller.baseXpPerHourString : ""
                    tooltip: qsTrId("progress_base_xp_per_hour_current").arg(value)
                }
                ValueRow {
                    captionId: QT_TRID_NOOP("progress_xp_gain")
                    value: progressWidget.controller ? progressWidget.controller.accumulatedXpString : ""
                }
                ValueRow {
                    captionId: QT_TRID_NOOP("progress_xp_per_hour_short")
                    value: progressWidget.controller ? progressWidget.controller.xpPerHourString : ""
                    tooltip: qsTrId("progress_xp_per_hour_current").arg(value)
                }
                ValueRow {
                    captionId: QT_TRID_NOOP("progress_time_to_next_level")
                    value: progressWidget.controller ? progressWidget.controller.timeToNextLevel : ""
                    tooltip: progressWidget.controller
                             ? qsTrId("progress_xp_needed_for_next_level")
                                   .arg(progressWidget.controller.experiencePointsNeededForNextLevel)
                             : ""
                }

                Rectangle {
                    objectName: "progressLevelBar"
                    width: parent.width
                    height: 4
                    color: "transparent"
                    Rectangle {
                        height: parent.height
                        width: parent.width * (progressWidget.controller
                                               ? Math.max(0, Math.min(1, progressWidget.controller.playerLevelProgress)) : 0)
                        color: "#30b030"
                    }
                    MouseArea {
                        id: levelHover
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                    }
                    ToolTip.visible: levelHover.containsMouse && !!progressWidget.controller
                    ToolTip.text: progressWidget.controller
                                  ? qsTrId("progress_percent_to_next_level")
                                        .arg(Math.floor(progressWidget.controller.playerLevelProgress * 100))
                                  : ""
                }

                QuarnGauge {
                    objectName: "progressGauge"
                    width: parent.width
                    visible: !!progressWidget.controller && progressWidget.controller.isGaugeVisible
                    current: progressWidget.controller ? progressWidget.controller.xpGaugeValue : 0
                    target: progressWidget.controller ? progressWidget.controller.xpGaugeTargetValue : 0
                    text: progressWidget.controller
                          ? qsTrId("progress_xp_per_hour_target").arg(progressWidget.controller.xpGaugeTargetValueString)
                          : ""
                    onContextMenuRequested: {
                        if (progressWidget.controller)
                            progressWidget.controller.onShowXPGaugeContextMenu()
                    }
                    // The bar is the experience per hour now, filled towards the target: its tooltip says so.
                    MouseArea {
                        id: gaugeHover
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                    }
                    ToolTip.visible: gaugeHover.containsMouse && !!progressWidget.controller
                    ToolTip.text: progressWidget.controller
                                  ? qsTrId("progress_xp_per_hour_current")
                                        .arg(Number(progressWidget.controller.xpGaugeValue)
                                                 .toLocaleString(Qt.locale("en_GB"), "f", 0))
                                    + "\n" + text
                                  : ""
                }

                QuarnGraph {
                    objectName: "progressGraph"
                    width: parent.width
                    height: 60
                    visible: !!progressWidget.controller && progressWidget.controller.isGraphVisible
                    values: progressWidget.controller ? progressWidget.controller.xpHistory : []
                    maximumY: progressWidget.controller ? progressWidget.controller.xpGraphMaxY : 1
                    leftLabel: qsTrId("progress_xp_graph_x")
                    rightLabel: qsTrId("progress_xp_graph_y")
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.RightButton
                        onClicked: {
                            if (progressWidget.controller)
                                progressWidget.controller.onShowXPGraphContextMenu()
                        }
                    }
                }
            }
        }
    }
}
