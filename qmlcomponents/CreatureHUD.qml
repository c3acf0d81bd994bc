import QtQuick 2.15
import QtGraphicalEffects 1.12
import "qrc:/qmlcomponents"

// The head-up display over one creature: its name, health (and for the player mana and mana
// shield) bars or arcs, its marks and its other icons with their numbers. The overlay places the
// item over the creature's field and feeds it through `creatureHUDInfo`.
Item {
    id: creatureHUDItem

    property var creatureHUDInfo: null
    property real healthPercent: creatureHUDInfo ? creatureHUDInfo.healthPercent : 0.8
    property real manaPercent: creatureHUDInfo ? creatureHUDInfo.manaPercent : 0.6
    property color healthColor: creatureHUDInfo ? creatureHUDInfo.healthColor : "#ffffff"
    property real scaleFactor: creatureHUDInfo ? creatureHUDInfo.scaleFactor : 1.0
    property bool showHealthBar: creatureHUDInfo ? creatureHUDInfo.showHealthBar : false
    property bool showManaBar: creatureHUDInfo ? creatureHUDInfo.showManaBar : false
    property bool showManaShieldBar: creatureHUDInfo ? creatureHUDInfo.showManaShieldBar : false
    property bool showBars: creatureHUDInfo ? creatureHUDInfo.showBars : false
    property bool showArcs: creatureHUDInfo ? creatureHUDInfo.showArcs : false
    property real manaShieldPercent: creatureHUDInfo ? creatureHUDInfo.manaShieldPercent : 0.0
    property real arcBarsOpacity: creatureHUDInfo ? creatureHUDInfo.arcOpacity : 0.5
    property real horizontalArcDistancePercent: creatureHUDInfo ? creatureHUDInfo.arcDistance : 1.0
    property real arcBarsHeightPercentage: creatureHUDInfo ? creatureHUDInfo.arcHeight : 1.0
    property int arcBaseWidth: creatureHUDInfo ? creatureHUDInfo.arcWidth : 10
    property bool isFiendishMonster: creatureHUDInfo ? creatureHUDInfo.isFiendishMonster : false
    property var horizontalCreatureIconsDataModel: creatureHUDInfo ? creatureHUDInfo.horizontalCreatureIcons : []
    property var verticalCreatureIconsDataModel: creatureHUDInfo ? creatureHUDInfo.verticalCreatureIcons : []
    property var creatureOtherIconsModel: creatureHUDInfo ? creatureHUDInfo.creatureOtherIcons : null
    readonly property int barWidth: 27
    readonly property int barHeight: 4
    property int mapWindowMinHeight: 0
    property int mapWindowMinWidth: 0
    readonly property int upperMargins: 1
    property int worldmapWidth: parent ? parent.width : 0
    property int worldmapHeight: parent ? parent.height : 0
    property point anchorPoint: Qt.point(16, 0)
    readonly property bool barsShown: showBars && (showHealthBar || showManaBar)

    width: 32
    height: 32

    QuarnText {
        id: creatureName
        objectName: "creatureName"
        visible: creatureHUDInfo ? creatureHUDInfo.showCreatureName : false
        text: creatureHUDInfo ? creatureHUDInfo.name : ""
        color: creatureHUDItem.healthColor
        style: Text.Outline
        styleColor: "black"
        font.bold: true
        // Placed by the overlay: centred over the creature, kept inside the map and clear of the texts over the map
        // and of the names of the creatures beside it.

        Loader {
            anchors.fill: parent
            z: -1
            visible: active
            // The software scene graph cannot run shader effects: the glow is left out there.
            active: creatureHUDItem.isFiendishMonster && creatureName.visible
                && GraphicsInfo.api !== GraphicsInfo.Software
            sourceComponent: glowComponent
        }
    }

    Component {
        id: glowComponent
        Glow {
            source: creatureName
            radius: 6
            samples: 13
            spread: 0.3
            color: "#c03020"
            cached: true
        }
    }

    Item {
        id: bars
        objectName: "creatureHUDBars"
        visible: creatureHUDItem.barsShown
        width: creatureHUDItem.barWidth
        height: childrenRect.height
        x: creatureHUDItem.anchorPoint.x - width / 2
        y: creatureHUDItem.anchorPoint.y - height - creatureHUDItem.upperMargins

        Loader {
            id: healthProgressbar
            asynchronous: true
            active: creatureHUDItem.showHealthBar
            visible: active
            width: parent.width
            height: active ? creatureHUDItem.barHeight : 0
            sourceComponent: progressbarComponent
            onLoaded: {
                item.percent = Qt.binding(function() { return creatureHUDItem.healthPercent })
                item.barColor = Qt.binding(function() { return creatureHUDItem.healthColor })
            }
        }
        Loader {
            id: manaShieldProgressbar
            asynchronous: true
            active: creatureHUDItem.showManaShieldBar
            visible: active
            y: healthProgressbar.height
            width: parent.width
            height: active ? 1 : 0
            sourceComponent: manaShieldBarComponent
        }
        Loader {
            id: manaProgressbar
            asynchronous: true
            active: creatureHUDItem.showManaBar
            visible: active
            y: manaShieldProgressbar.y + manaShieldProgressbar.height
            width: parent.width
            height: active ? creatureHUDItem.barHeight : 0
            sourceComponent: progressbarComponent
            onLoaded: {
                item.percent = Qt.binding(function() { return creatureHUDItem.manaPercent })
                item.barColor = "#2050ff"
            }
        }
    }

    Component {
        id: progressbarComponent
        SlimProgressbar { }
    }

    Component {
        id: manaShieldBarComponent
        Rectangle {
            color: "black"
            height: 1
            Rectangle {
                anchors.left: parent.left
                anchors.leftMargin: 1
                anchors.top: parent.top
                height: 1
                width: Math.max(0, parent.width - 2) * creatureHUDItem.manaShieldPercent
                color: "#40c0ff"
            }
        }
    }

    // Parts without content stay out of the scene: every moved display walks the parts it shows.
    Column {
        spacing: 2
        x: bars.x + bars.width + 2
        y: bars.y - 2
        visible: symbols.visible || otherIcons.visible

        Column {
            id: symbols
            spacing: 2
            visible: creatureHUDItem.horizontalCreatureIconsDataModel.length > 0
                || creatureHUDItem.verticalCreatureIconsDataModel.length > 0
            Row {
                spacing: 2
                Repeater {
                    model: creatureHUDItem.horizontalCreatureIconsDataModel
                    Image { source: modelData; smooth: false }
                }
            }
            Column {
                id: verticalIconsColumn
                anchors.horizontalCenter: parent.horizontalCenter
                Repeater {
                    model: creatureHUDItem.verticalCreatureIconsDataModel
                    Image { source: modelData; smooth: false }
                }
            }
        }

        Column {
            id: otherIcons
            spacing: 2
            visible: otherIconsRepeater.count > 0
            Repeater {
                id: otherIconsRepeater
                model: creatureHUDItem.creatureOtherIconsModel
                Row {
                    spacing: 2
                    Image { source: image; smooth: false }
                    QuarnText {
                        id: myText
                        visible: showValue
                        text: value
                        style: Text.Outline
                        styleColor: "black"
                    }
                }
            }
        }
    }

    Loader {
        id: hitpointsManaArcs
        z: -1
        asynchronous: false
        active: creatureHUDItem.showArcs && creatureHUDInfo !== null
        visible: active
        anchors.centerIn: parent
        width: 32 * 3 * creatureHUDItem.horizontalArcDistancePercent
        height: 32 * 1.5 * creatureHUDItem.arcBarsHeightPercentage
        opacity: creatureHUDItem.arcBarsOpacity
        source: "qrc:/qml/HitpointsManaArcHud.qml"
        onLoaded: {
            item.fillRateHitpoints = Qt.binding(function() { return creatureHUDItem.healthPercent })
            item.fillRateMana = Qt.binding(function() { return creatureHUDItem.manaPercent })
            item.fillRateManaShield = Qt.binding(function() { return creatureHUDItem.manaShieldPercent })
            item.hitpointsHudVisible = Qt.binding(function() { return creatureHUDItem.showHealthBar })
            item.manaHudVisible = Qt.binding(function() { return creatureHUDItem.showManaBar })
            item.manaShieldVisible = Qt.binding(function() { return creatureHUDItem.showManaShieldBar })
            item.arcBaseWidth = Qt.binding(function() { return creatureHUDItem.arcBaseWidth })
            item.scaleFactor = Qt.binding(function() { return creatureHUDItem.scaleFactor })
            item.horizontalArcDistancePercent = Qt.binding(function() { return creatureHUDItem.horizontalArcDistancePercent })
        }
    }
}
