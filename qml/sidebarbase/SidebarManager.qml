import QtQuick 2.15
import QtQuick.Controls 2.15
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

        // A disabled button hears no hovering: the area around each button shows its tooltip in both states, so
        // that a greyed button says why it is greyed.
        MouseArea {
            id: openArea
            width: 14
            height: 14
            acceptedButtons: Qt.NoButton
            hoverEnabled: true
            ToolTip.visible: containsMouse
            ToolTip.delay: QuarnStyle.tooltipDelay
            ToolTip.text: openButton.enabled ? qsTrId("sidebar_open_column_tooltip")
                : qsTrId("sidebar_open_column_no_room_tooltip")

            QuarnButton {
                id: openButton
                objectName: "openSidebarButton"
                anchors.fill: parent
                text: "+"
                ToolTip.text: ""
                enabled: manager.controller !== null && manager.controller.canOpenSidebar
                onClicked: manager.controller.openAdditionalSidebar(manager.position)
            }
        }
        MouseArea {
            id: closeArea
            width: 14
            height: 14
            acceptedButtons: Qt.NoButton
            hoverEnabled: true
            ToolTip.visible: containsMouse
            ToolTip.delay: QuarnStyle.tooltipDelay
            ToolTip.text: closeButton.enabled ? qsTrId("sidebar_close_column_tooltip")
                : qsTrId("sidebar_close_column_last_tooltip")

            QuarnButton {
                id: closeButton
                objectName: "closeSidebarButton"
                anchors.fill: parent
                text: "\u2212"
                ToolTip.text: ""
                enabled: manager.canClose
                onClicked: manager.controller.closeSidebarClosestToGamewindow(manager.position)
            }
        }
    }
}
