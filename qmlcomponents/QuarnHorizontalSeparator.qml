import QtQuick 2.15
import "qrc:/qmlcomponents"

// A sunk line between two groups of a dialog: dark above, light below.
Item {
    implicitWidth: 100
    implicitHeight: 2

    Rectangle {
        width: parent.width
        height: 1
        color: QuarnStyle.frameDarkColor
    }
    Rectangle {
        y: 1
        width: parent.width
        height: 1
        color: QuarnStyle.frameLightColor
    }
}
