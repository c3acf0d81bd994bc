import QtQuick 2.15
import "qrc:/qmlcomponents"

// The frame of every fixed sidebar panel in a column's upper pane: a grip strip on top by which the
// player drags the panel above or below the other panels, and the panel's content below it. The
// pane orders its panels by `identifier`; a drag passes the numbers on, and the controller (set as
// `panelController`) hears of the new place through `positionInSidebarChanged`.
Item {
    id: panel

    // Written by the controllers.
    property QtObject panelController: null
    property int identifier: -1

    default property alias content: contentArea.data
    readonly property int gripHeight: 6

    signal positionInSidebarChanged()

    width: parent ? parent.width : implicitWidth
    // A column's upper pane places its panels in the order of their numbers.
    y: parent && parent.panelOffset !== undefined ? parent.panelOffset(panel) : 0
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

        // Moves the panel past the farthest shown panel whose middle the pointer has crossed: the panels
        // from there to this one pass their numbers on, so the pane shows them in the new order and
        // the panels manager stores it.
        onPositionChanged: {
            const pane = panel.parent;
            if (!pressed || !pane || pane.orderedPanels === undefined)
                return;
            const pointerY = mapToItem(pane, mouse.x, mouse.y).y;
            const panels = pane.orderedPanels.filter(other => other.visible);
            const from = panels.indexOf(panel);
            let to = from;
            for (let i = 0; i < from && to === from; ++i) {
                if (pointerY < panels[i].y + panels[i].height / 2)
                    to = i;
            }
            for (let i = panels.length - 1; i > from && to === from; --i) {
                if (pointerY > panels[i].y + panels[i].height / 2)
                    to = i;
            }
            if (from < 0 || to === from)
                return;
            const first = Math.min(from, to);
            const last = Math.max(from, to);
            const numbers = panels.slice(first, last + 1).map(other => other.identifier);
            panels.splice(to, 0, panels.splice(from, 1)[0]);
            for (let i = first; i <= last; ++i)
                panels[i].identifier = numbers[i - first];
        }
    }

    Item {
        id: contentArea
        y: panel.gripHeight
        width: parent.width
        height: childrenRect.height
    }
}
