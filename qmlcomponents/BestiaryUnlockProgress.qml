import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A race's kill progress towards its three bestiary stages: orange while the race is being unlocked, green once
// it is complete, with a mark at each stage and the stage reached as its tooltip.
Item {
    id: root

    property int currentKills: 0
    property int killsToUnlockDetails1: 0
    property int killsToUnlockDetails2: 0
    property int killsToFullUnlock: 0
    property bool isFullyUnlocked: false

    readonly property int stagesReached: (currentKills >= killsToUnlockDetails1 ? 1 : 0)
        + (currentKills >= killsToUnlockDetails2 ? 1 : 0) + (currentKills >= killsToFullUnlock ? 1 : 0)
    readonly property string stateText: isFullyUnlocked ? qsTrId("monsters_fully_unlocked")
                                                        : qsTrId("monsters_unlock_state").arg(stagesReached).arg(3).arg("")

    implicitHeight: 8
    implicitWidth: 100

    SlimProgressbar {
        id: bar
        objectName: "bestiaryUnlockProgressBar"
        anchors.fill: parent
        percent: root.isFullyUnlocked ? 1.0 : root.currentKills / Math.max(root.killsToFullUnlock, 1)
        barColor: root.isFullyUnlocked ? "#3c9a3c" : "#d08020"
    }

    // The first two stages as marks on the bar; the third is its end.
    Repeater {
        model: root.killsToFullUnlock > 0 ? [ root.killsToUnlockDetails1, root.killsToUnlockDetails2 ] : []
        Rectangle {
            x: 1 + Math.min(1, modelData / root.killsToFullUnlock) * (root.width - 2)
            y: 1
            width: 1
            height: root.height - 2
            color: "#404040"
        }
    }

    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    ToolTip.visible: hover.containsMouse
    ToolTip.text: stateText
}
