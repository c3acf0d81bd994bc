import QtQuick 2.15
import QtQuick.Window 2.15

// The one top-level window of the client; every screen lives inside it.
Window {
    id: clientWindow

    // Set by the application from the game window's layout.
    property int numberOfSidebars: 0
    property int leftAndRightStatusActionBarWidth: 0

    width: 1280
    height: 800
    minimumWidth: 800
    minimumHeight: 600
    color: "#041020"
    title: placeholder.windowTitleExtension.length > 0
           ? placeholder.windowTitle + " - " + placeholder.windowTitleExtension
           : placeholder.windowTitle

    // The game window is created inside this item; the game client sets the title texts on it.
    Item {
        id: placeholder
        objectName: "placeholder"
        anchors.fill: parent

        property string windowTitle: "Quarn"
        property string windowTitleExtension: ""
    }
}
