import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The frame of every movable sidebar widget: a caption bar with icon, minimise/maximise and close
// buttons, the widget's content and a handle below it to resize the content. Its controller (set as
// `widgetController`) sizes it through the properties and `applyInitialContentHeight`, and hears of
// the player's requests through its slots. Dragging the caption bar onto a sidebar column moves the
// widget there: a column is a DropArea with the key "quarnSidebarWidget" and a property `sidebarId`.
Item {
    id: widget

    // Written by the controllers.
    property QtObject widgetController: null
    property int identifier: -1
    property int minContentHeight: 20
    property int maxContentHeight: 10000
    property int initialContentHeight: 100
    property bool maximized: true

    property alias caption: captionText.text
    property url iconSource
    property bool showLevelUpButton: false
    default property alias content: contentArea.data

    // The widget's own content height while maximised: what it opened with, its stored height, or what the player
    // gave it by the handle. Read by the controllers as the size to keep; the column's fitting never changes it.
    property int maximizedContentHeight: initialContentHeight
    // The content height that shows all the widget has, where its first height may show less; -1 for a widget without
    // one. The widget the player opens at its first height grows towards it while its column has free room.
    property int wholeContentHeight: -1
    // Whether the widget still has its first height, not one it was given: its stored one, the one it brought from
    // another column, or one the player set by the handle.
    property bool atFirstHeight: true
    // Less than that while the column cannot hold every widget at its own height, else -1: written by the column
    // alone, which gives the height back once there is room again.
    property int fittedContentHeight: -1
    // The content height shown, always within the widget's bounds, also when they change after the height was set.
    readonly property int shownContentHeight: clampedContentHeight(fittedContentHeight >= 0
        ? Math.min(fittedContentHeight, maximizedContentHeight) : maximizedContentHeight)
    readonly property int headerHeight: QuarnStyle.captionBarHeight + 4
    readonly property int resizeHandleHeight: 6
    // The handle also takes the pointer this far into the content's lower end, so that it need not be hit to the pixel.
    readonly property int resizeHandleReach: 4
    // The least content height the column gives the widget when it fits its widgets into its height: a few rows,
    // or less when the widget is smaller; the player may make it smaller still by the handle. Only to make room for
    // the widget the player opened last does the column take more, down to the widget's smallest height.
    readonly property int leastFittedContentHeight: Math.max(minContentHeight, Math.min(initialContentHeight, 80))
    // The least content height the column gives the widget the player opened last, once the others have given all
    // they can: enough to show what it was opened for (about four rows), or all of it when it is smaller.
    readonly property int leastOpenedContentHeight: Math.max(leastFittedContentHeight,
        Math.min(initialContentHeight, 136))
    readonly property int initialHeight: headerHeight + (maximized ? initialContentHeight + resizeHandleHeight : 0)
    readonly property int minHeight: headerHeight + (maximized ? minContentHeight + resizeHandleHeight : 0)

    // Whether the player holds the resize handle.
    readonly property bool resizing: resizeHandle.pressed

    signal manuallyResizing()
    signal positionInSidebarChanged()

    function clampedContentHeight(height) {
        return Math.max(minContentHeight, Math.min(maxContentHeight, height));
    }
    function applyInitialContentHeight() {
        maximizedContentHeight = clampedContentHeight(initialContentHeight);
        atFirstHeight = false;
    }

    implicitWidth: 176
    height: headerHeight + (maximized ? shownContentHeight + resizeHandleHeight : 0)
    onYChanged: positionInSidebarChanged()
    // The column gives the others their height back, or takes some for this one.
    onMaximizedChanged: if (parent && parent.widgetMaximizedChanged) parent.widgetMaximizedChanged()

    QuarnFrame2PixelUpFilled {
        anchors.fill: parent
    }

    Item {
        id: header
        objectName: "sidebarWidgetHeader"
        width: parent.width
        height: widget.headerHeight

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            color: QuarnStyle.captionBarColor
        }
        // Close to the frame and to each other, the icon, the caption and the buttons leave the caption its room: the
        // longest of the widgets' names shows whole beside the column's scroll bar.
        Image {
            id: icon
            x: 3
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            source: widget.iconSource
            visible: source != ""
        }
        QuarnText {
            id: captionText
            objectName: "sidebarWidgetCaption"
            anchors.left: icon.visible ? icon.right : parent.left
            anchors.leftMargin: 3
            anchors.right: buttons.left
            anchors.verticalCenter: parent.verticalCenter
            font: QuarnStyle.captionFont
            elide: Text.ElideRight
        }
        MouseArea {
            id: dragArea
            objectName: "sidebarWidgetDragArea"
            anchors.fill: parent
            anchors.rightMargin: buttons.width + 4
            // Where the caption bar was grabbed: the proxy keeps this point under the pointer.
            property point grabPoint
            drag.target: dragProxy
            drag.threshold: 4
            onPressed: grabPoint = Qt.point(mouse.x, mouse.y)
            onReleased: {
                if (!dragProxy.Drag.active)
                    return;
                const column = dragProxy.Drag.target;
                dragProxy.Drag.drop();
                if (widget.widgetController) {
                    if (column && column.sidebarId !== undefined)
                        widget.widgetController.onRequestMoveToSidebar(column.sidebarId);
                    else
                        widget.widgetController.onSetDragActive(false);
                }
                dragProxy.x = 0;
                dragProxy.y = 0;
            }
        }
        Connections {
            target: dragArea.drag
            function onActiveChanged() {
                if (dragArea.drag.active && widget.widgetController)
                    widget.widgetController.onSetDragActive(true);
            }
        }
        Item {
            id: dragProxy
            width: header.width
            height: header.height
            Drag.active: dragArea.drag.active
            Drag.keys: [ "quarnSidebarWidget" ]
            Drag.hotSpot.x: dragArea.grabPoint.x
            Drag.hotSpot.y: dragArea.grabPoint.y
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 2
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1

            QuarnButton {
                objectName: "sidebarWidgetLevelUpButton"
                visible: widget.showLevelUpButton
                implicitWidth: 14
                implicitHeight: 14
                text: "\u2191"
                ToolTip.text: qsTrId("back")
                onClicked: if (widget.widgetController) widget.widgetController.onLevelUpClicked()
            }
            QuarnButton {
                objectName: "sidebarWidgetMinimiseButton"
                implicitWidth: 14
                implicitHeight: 14
                text: widget.maximized ? "\u2212" : "+"
                onClicked: widget.maximized = !widget.maximized
            }
            QuarnButton {
                objectName: "sidebarWidgetCloseButton"
                implicitWidth: 14
                implicitHeight: 14
                text: "\u00d7"
                // Named in words: its sign, cut at this size, would otherwise be its tooltip.
                ToolTip.text: qsTrId("close")
                onClicked: if (widget.widgetController) widget.widgetController.onCloseClicked()
            }
        }
    }

    Item {
        id: contentArea
        y: widget.headerHeight
        width: parent.width
        height: widget.shownContentHeight
        visible: widget.maximized
        clip: true
    }

    // The handle's grip: two short raised lines across the middle of the strip below the content, lit while the
    // pointer is on the handle.
    Column {
        objectName: "sidebarWidgetResizeGrip"
        visible: widget.maximized
        anchors.horizontalCenter: parent.horizontalCenter
        y: contentArea.y + contentArea.height + 1
        spacing: 1
        Repeater {
            model: 2
            Rectangle {
                width: 28
                height: 1
                color: resizeHandle.containsMouse || resizeHandle.pressed ? QuarnStyle.highlightColor
                    : QuarnStyle.frameLightColor
            }
        }
    }

    MouseArea {
        id: resizeHandle
        objectName: "sidebarWidgetResizeHandle"
        visible: widget.maximized
        y: contentArea.y + contentArea.height - widget.resizeHandleReach
        width: parent.width
        height: widget.resizeHandleHeight + widget.resizeHandleReach
        hoverEnabled: true
        property real pressY: 0
        property int pressHeight: 0
        property real pressSceneY: 0
        property real pointerSceneY: 0

        function setResizeCursor(enabled) {
            if (widget.widgetController)
                widget.widgetController.setCursorToResizeVertical(enabled);
        }
        // What the player gives the widget by the handle becomes its own height, also where the column had fitted it.
        function resizeTo(height) {
            height = widget.clampedContentHeight(height);
            if (height !== widget.shownContentHeight || widget.fittedContentHeight >= 0) {
                widget.fittedContentHeight = -1;
                widget.atFirstHeight = false;
                widget.maximizedContentHeight = height;
                widget.manuallyResizing();
            }
        }
        onEntered: setResizeCursor(true)
        onExited: if (!pressed) setResizeCursor(false)
        onPressed: {
            pressY = mapToItem(widget, mouse.x, mouse.y).y;
            pressHeight = widget.shownContentHeight;
            pressSceneY = mapToItem(null, mouse.x, mouse.y).y;
            pointerSceneY = pressSceneY;
        }
        onReleased: if (!containsMouse) setResizeCursor(false)
        onPositionChanged: {
            if (!pressed)
                return;
            pointerSceneY = mapToItem(null, mouse.x, mouse.y).y;
            resizeTo(pressHeight + mapToItem(widget, mouse.x, mouse.y).y - pressY);
        }

        // The pointer cannot pass the window's lower edge, where a full column's last widget ends. Drawn down to that
        // edge, the handle keeps growing the widget, and the column scrolls along so that the handle stays under the
        // pointer.
        Timer {
            objectName: "sidebarWidgetEdgeGrowth"
            interval: 40
            repeat: true
            running: resizeHandle.pressed && resizeHandle.pointerSceneY > resizeHandle.pressSceneY
                && resizeHandle.pointerSceneY >= widget.Window.height - 2
            onTriggered: {
                resizeHandle.resizeTo(widget.shownContentHeight + 4);
                if (widget.parent && widget.parent.keepLowerEndInView)
                    widget.parent.keepLowerEndInView(widget);
                // The next move of the pointer resizes from here.
                resizeHandle.pressHeight = widget.shownContentHeight;
                resizeHandle.pressY = resizeHandle.pointerSceneY - widget.mapToItem(null, 0, 0).y;
            }
        }
    }
}
