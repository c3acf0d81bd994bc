import QtQuick 2.15
import "qrc:/qmlcomponents"

// The status bar along the top or bottom edge of the game screen.
StatusBarContent {
    objectName: "statusBar"
    vertical: false
}
