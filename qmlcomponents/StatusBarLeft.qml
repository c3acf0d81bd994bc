import QtQuick 2.15
import "qrc:/qmlcomponents"

// The status bar at the left edge of the game screen, between the sidebars and the map.
StatusBarContent {
    objectName: "statusBarLeft"
    vertical: true
}
