import QtQuick 2.15
import "qrc:/qmlcomponents"

// One quarter's large perk beside the board: its picture, its stage and the progress towards the next one.
Rectangle {
    id: corner

    property QtObject controller: null
    property QtObject quarter: null

    objectName: "skillWheelCorner" + (quarter ? quarter.id : 0)
    implicitWidth: 96
    implicitHeight: 36
    color: cornerMouse.containsMouse ? QuarnStyle.buttonHoveredColor : QuarnStyle.panelFillColor
    border.width: 1
    border.color: QuarnStyle.frameLightColor

    Image {
        objectName: "skillWheelCornerLargePerk"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 3
        source: quarter ? "image://icons-skillwheel-largeperks/" + quarter.largePerkId : ""
    }
    QuarnText {
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 3
        text: quarter ? quarter.level + " / 3" : ""
    }
    Rectangle {
        objectName: "skillWheelCornerProgress"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 3
        height: 6
        width: quarter ? (parent.width - 6) * quarter.fillPercent : 0
        color: QuarnStyle.textColor
    }
    MouseArea {
        id: cornerMouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: if (corner.quarter) corner.controller.onLargePerkSelected(corner.quarter.id)
        onContainsMouseChanged: {
            if (corner.quarter && corner.controller)
                corner.controller.onLargePerkHovered(containsMouse ? corner.quarter.id : -1);
        }
    }
}
