import QtQuick 2.15
import "qrc:/qmlcomponents"

// The status bar at the right edge of the game screen, between the map and the sidebars.
StatusBarContent {
    objectName: "statusBarRight"
    vertical: true
}
