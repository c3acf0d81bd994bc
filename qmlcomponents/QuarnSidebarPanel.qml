import QtQuick 2.15
import "qrc:/qmlcomponents"

// The frame of every fixed sidebar panel in a column's upper pane: a grip strip on top by which the
// player drags the panel above or below the other panels, and the panel's content below it. Its
// controller (set as `panelController`) hears of the new order through `positionInSidebarChanged`.
Item {
    id: panel

    // Written by the controllers.
    property QtObject panelController: null
    property int identifier: -1

    default property alias content: contentArea.data
    readonly property int gripHeight: 6

    signal positionInSidebarChanged()

    width: parent ? parent.width : implicitWidth
    implicitWidth: 176
    implicitHeight: gripHeight + contentArea.childrenRect.height
    height: implicitHeight
    onYChanged: positionInSidebarChanged()

    QuarnFrame2PixelUpFilled {
        anchors.fill: parent
    }

    MouseArea {
        id: grip
        objectName: "sidebarPanelGrip"
        width: parent.width
        height: panel.gripHeight
        cursorShape: Qt.SizeVerCursor

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            color: grip.pressed ? QuarnStyle.highlightColor : QuarnStyle.captionBarColor
        }

        // Moves the panel past the farthest panel whose middle the pointer has crossed; the pane lays
        // its panels out in their sibling order.
        onPositionChanged: {
            const pane = panel.parent;
            if (!pressed || !pane)
                return;
            const pointerY = mapToItem(pane, mouse.x, mouse.y).y;
            const siblings = pane.children;
            const index = Array.prototype.indexOf.call(siblings, panel);
            for (let i = 0; i < index; ++i) {
                const above = siblings[i];
                if (above.visible && pointerY < above.y + above.height / 2) {
                    panel.stackBefore(above);
                    return;
                }
            }
            for (let i = siblings.length - 1; i > index; --i) {
                const below = siblings[i];
                if (below.visible && pointerY > below.y + below.height / 2) {
                    panel.stackAfter(below);
                    return;
                }
            }
        }
    }

    Item {
        id: contentArea
        y: panel.gripHeight
        width: parent.width
        height: childrenRect.height
    }
}
