import QtQuick 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// What every status bar shows, in a row or, at the sides, in a column: hit points, mana and mana
// shield as bars, the state icons, the experience row and the chosen skills. A right click offers
// the bar's settings.
Item {
    id: content

    property QtObject statusController: null
    property bool vertical: false
    readonly property bool compact: statusController ? statusController.dialogStyle === StatusBarController.Compact : false
    readonly property bool large: statusController ? statusController.dialogStyle === StatusBarController.Large : false
    readonly property int barLength: large ? 180 : (compact ? 90 : 130)
    readonly property int barThickness: large ? 14 : 10

    implicitWidth: vertical ? barLength + 8 : flow.implicitWidth + 8
    implicitHeight: vertical ? flow.implicitHeight + 8 : flow.implicitHeight + 4

    Rectangle {
        anchors.fill: parent
        color: "#202020"
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: if (content.statusController) content.statusController.requestContextMenu()
        Tooltip {
            anchors.fill: parent
            text: qsTrId("right_click_for_more_options_tooltip")
        }
    }

    Component {
        id: valueBar
        Item {
            property string name
            property real percent
            property color barColor
            property string valueText
            property string tooltipText
            width: content.barLength
            height: content.barThickness + 2
            objectName: name
            SlimProgressbar {
                anchors.fill: parent
                percent: parent.percent
                barColor: parent.barColor
            }
            QuarnText {
                anchors.centerIn: parent
                font.pixelSize: content.barThickness - 1
                text: parent.valueText
            }
            Tooltip {
                anchors.fill: parent
                text: parent.tooltipText
            }
        }
    }

    Component {
        id: skillRow
        Item {
            property QtObject entry: null
            objectName: "statusBarSkillRow"
            width: content.barLength
            height: content.barThickness + 6
            visible: entry !== null
            Image {
                id: icon
                objectName: "statusBarSkillIcon"
                anchors.verticalCenter: parent.verticalCenter
                source: entry ? entry.iconSource : ""
                Tooltip {
                    anchors.fill: parent
                    text: entry ? entry.iconTooltip : ""
                }
            }
            // The figures stand on the bar's background and the progress runs as a strip beneath them, so that no
            // text is drawn over the strip's fill.
            SlimProgressbar {
                id: progress
                objectName: "statusBarSkillProgress"
                anchors.left: icon.right
                anchors.leftMargin: 2
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 4
                percent: entry ? entry.progressBarValue : 0
                barColor: entry ? entry.progressBarColor : "red"
            }
            QuarnText {
                objectName: "statusBarSkillValue"
                anchors.horizontalCenter: progress.horizontalCenter
                anchors.bottom: progress.top
                font.pixelSize: content.barThickness - 1
                text: entry ? (entry.additionalValueString !== "" ? entry.additionalValueString + "  " : "")
                    + entry.valueString : ""
                color: !entry || entry.valueStringColor === SkillsWidgetEntryData.DEFAULT ? "white"
                    : entry.valueStringColor === SkillsWidgetEntryData.MODIFIER_POSITIVE ? "#44ff44"
                    : entry.valueStringColor === SkillsWidgetEntryData.MODIFIER_NEGATIVE ? "#ff6060" : "#ff2020"
            }
            // The experience row's figures are the level and the experience points: the tooltip says so before what
            // the row tells of the next level. The icon beside them keeps its own tooltip.
            Tooltip {
                anchors.left: icon.right
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                text: !entry ? "" : entry.additionalValueString === "" ? entry.tooltip
                    : qsTrId("statusbar_level_tooltip").arg(entry.additionalValueString).arg(entry.valueString)
                        + (entry.tooltip !== "" ? "\n" + entry.tooltip : "")
            }
        }
    }

    Grid {
        id: flow
        x: 4
        y: content.vertical ? 4 : 2
        // One row along the top or bottom edge (more columns than the bar has parts), one column at the sides.
        columns: content.vertical ? 1 : 64
        spacing: 4
        verticalItemAlignment: Grid.AlignVCenter

        Loader {
            sourceComponent: valueBar
            onLoaded: {
                item.name = "statusBarHitpoints";
                item.barColor = "#c00000";
                item.percent = Qt.binding(() => content.statusController ? content.statusController.hitpointsPercent : 0);
                item.valueText = Qt.binding(() => content.statusController
                    ? content.statusController.currentHitpoints + " / " + content.statusController.maxHitpoints : "");
                item.tooltipText = Qt.binding(() => content.statusController
                    ? qsTrId("statusbar_hitpoints_tooltip").arg(content.statusController.currentHitpoints).arg(content.statusController.maxHitpoints) : "");
            }
        }
        Loader {
            sourceComponent: valueBar
            onLoaded: {
                item.name = "statusBarMana";
                item.barColor = "#2040d0";
                item.percent = Qt.binding(() => content.statusController ? content.statusController.manaPercent : 0);
                item.valueText = Qt.binding(() => content.statusController
                    ? content.statusController.currentMana + " / " + content.statusController.maxMana : "");
                item.tooltipText = Qt.binding(() => content.statusController
                    ? qsTrId("statusbar_mana_tooltip").arg(content.statusController.currentMana).arg(content.statusController.maxMana) : "");
            }
        }
        Loader {
            active: content.statusController ? content.statusController.showManaShield : false
            sourceComponent: valueBar
            onLoaded: {
                item.name = "statusBarManaShield";
                item.barColor = "#40c0ff";
                item.percent = Qt.binding(() => content.statusController ? content.statusController.manaShieldPercent : 0);
                item.valueText = Qt.binding(() => content.statusController
                    ? content.statusController.manaShield + " / " + content.statusController.maxManaShield : "");
                item.tooltipText = Qt.binding(() => content.statusController
                    ? qsTrId("statusbar_manashield_tooltip").arg(content.statusController.manaShield).arg(content.statusController.maxManaShield) : "");
            }
        }
        Row {
            objectName: "statusBarStates"
            spacing: 1
            Repeater {
                model: content.statusController ? content.statusController.playerStates : []
                Image {
                    objectName: "statusBarStateIcon"
                    source: modelData.imageSource
                    Tooltip {
                        anchors.fill: parent
                        text: modelData.tooltip
                    }
                }
            }
        }
        Loader {
            objectName: "statusBarExperience"
            active: content.statusController && content.statusController.xpSkill !== null
            sourceComponent: skillRow
            onLoaded: item.entry = Qt.binding(() => content.statusController ? content.statusController.xpSkill : null)
        }
        Repeater {
            objectName: "statusBarSkills"
            model: content.statusController ? content.statusController.skillList : []
            Loader {
                sourceComponent: skillRow
                onLoaded: item.entry = modelData
            }
        }
        Loader {
            objectName: "statusBarRemainingSkill"
            active: content.statusController && content.statusController.remainingSkill !== null
            sourceComponent: skillRow
            onLoaded: item.entry = Qt.binding(() => content.statusController ? content.statusController.remainingSkill : null)
        }
        QuarnButton {
            objectName: "statusBarStoreButton"
            text: "+"
            width: content.barThickness + 6
            height: content.barThickness + 6
            onClicked: if (content.statusController) content.statusController.onClickedOpenStoreXPBoost()
            Tooltip {
                anchors.fill: parent
                text: qsTrId("store_xp_boost_tooltip")
            }
        }
    }
}
