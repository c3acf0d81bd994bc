import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The character's state icons in a row, each with its hover text.
Row {
    id: statesBar

    // `TStateQMLInfo` objects: `imageSource` and `tooltip`.
    property var playerStates: []

    height: 12
    spacing: 1

    Repeater {
        model: statesBar.playerStates
        delegate: Image {
            objectName: "playerStateIcon"
            width: 11
            height: 11
            source: modelData.imageSource
            MouseArea {
                id: stateHover
                anchors.fill: parent
                hoverEnabled: true
            }
            ToolTip.visible: stateHover.containsMouse && modelData.tooltip !== ""
            ToolTip.text: modelData.tooltip
        }
    }
}
