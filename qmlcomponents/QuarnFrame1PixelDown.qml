import QtQuick 2.15
import "qrc:/qmlcomponents"

// A bevelled frame around its content: sunk by one pixel (dark above and left, light below and right).
// The raised frames set `raised`, a wider `bevelWidth` and a fill colour.
Item {
    id: frame

    default property alias content: contentArea.data
    property int bevelWidth: 1
    property bool raised: false
    property color fillColor: "transparent"
    readonly property color upperLeftColor: raised ? QuarnStyle.frameLightColor : QuarnStyle.frameDarkColor
    readonly property color lowerRightColor: raised ? QuarnStyle.frameDarkColor : QuarnStyle.frameLightColor

    Rectangle {
        anchors.fill: parent
        color: frame.fillColor
    }
    Rectangle {
        width: parent.width
        height: frame.bevelWidth
        color: frame.upperLeftColor
    }
    Rectangle {
        width: frame.bevelWidth
        height: parent.height
        color: frame.upperLeftColor
    }
    Rectangle {
        y: parent.height - height
        width: parent.width
        height: frame.bevelWidth
        color: frame.lowerRightColor
    }
    Rectangle {
        x: parent.width - width
        width: frame.bevelWidth
        height: parent.height
        color: frame.lowerRightColor
    }
    Item {
        id: contentArea
        anchors.fill: parent
        anchors.margins: frame.bevelWidth
        clip: true
    }
}
