import QtQuick 2.15
import "qrc:/qmlcomponents"

// The buttons beside one side's sidebar columns: "+" opens another column while the map leaves
// room for it, "-" closes the column next to the map.
Item {
    id: manager

    // Written by the sidebar manager.
    property QtObject controller: null
    // "left" or "right".
    property string position: "right"

    readonly property bool canClose: controller !== null
        && (position === "left" ? controller.canCloseLeftSidebar : controller.canCloseRightSidebar)

    visible: controller !== null
    implicitWidth: visible ? buttons.width + 4 : 0
    width: implicitWidth

    Image {
        anchors.fill: parent
        fillMode: Image.Tile
        source: "/images/background.png"
    }

    Column {
        id: buttons
        x: 2
        y: 4
        spacing: 2

        QuarnButton {
            objectName: "openSidebarButton"
            implicitWidth: 14
            implicitHeight: 14
            text: "+"
            enabled: manager.controller !== null && manager.controller.canOpenSidebar
            onClicked: manager.controller.openAdditionalSidebar(manager.position)
        }
        QuarnButton {
            objectName: "closeSidebarButton"
            implicitWidth: 14
            implicitHeight: 14
            text: "\u2212"
            enabled: manager.canClose
            onClicked: manager.controller.closeSidebarClosestToGamewindow(manager.position)
        }
    }
}
