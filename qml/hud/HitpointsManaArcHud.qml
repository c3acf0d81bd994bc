import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The player's hit points (left) and mana with the mana shield (right) as two arcs around the
// player's own creature.
Item {
    id: hudRoot

    readonly property real fillColorAlpha: 0.75
    property real fillRateHitpoints: 1.0
    property real fillRateMana: 1.0
    property real fillRateManaShield: 1.0
    property color hitpointsBaseColor: "green"
    property color manaBaseColor: "blue"
    property color manaShieldBaseColor: "#40c0ff"
    property bool hitpointsHudVisible: true
    property bool manaHudVisible: true
    property bool manaShieldVisible: true
    property int arcBaseWidth: 10
    property real arcWidth: arcBaseWidth * scaleFactor
    property real arcBorderWidth: 1.25
    property real scaleFactor: 1.0
    property real horizontalArcDistancePercent: 1.0

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ArcProgressBar {
            id: hitpointsHud
            Layout.fillHeight: true
            Layout.preferredWidth: hudRoot.arcWidth * 2
            visible: hudRoot.hitpointsHudVisible
            percent: hudRoot.fillRateHitpoints
            fillColor: Qt.rgba(hudRoot.hitpointsBaseColor.r, hudRoot.hitpointsBaseColor.g,
                hudRoot.hitpointsBaseColor.b, hudRoot.fillColorAlpha)
            arcWidth: hudRoot.arcWidth
            borderWidth: hudRoot.arcBorderWidth
        }
        Item {
            id: arcSpacer
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        ArcProgressBar {
            id: manaHud
            Layout.fillHeight: true
            Layout.preferredWidth: hudRoot.arcWidth * 2
            visible: hudRoot.manaHudVisible
            mirrored: true
            percent: hudRoot.fillRateMana
            fillColor: Qt.rgba(hudRoot.manaBaseColor.r, hudRoot.manaBaseColor.g, hudRoot.manaBaseColor.b,
                hudRoot.fillColorAlpha)
            secondPercent: hudRoot.manaShieldVisible ? hudRoot.fillRateManaShield : 0
            secondFillColor: hudRoot.manaShieldBaseColor
            arcWidth: hudRoot.arcWidth
            borderWidth: hudRoot.arcBorderWidth
        }
    }
}
