import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One sidebar column: the fixed panels in the upper pane, the movable widgets below them in the
// lower pane, one under the other in the order they were placed. While its controller accepts drops, a widget dragged over the
// column can be dropped into it. Widgets that do not fit even at their smallest scroll: by the scroll bar or the
// mouse wheel over a part of them that does not scroll by itself.
Item {
    id: sidebar

    // Written by the controller.
    property QtObject controller: null

    // The height the shown widgets take, summed at once rather than after the column's next layout
    // pass, so that several widgets placed in one go each see the room the others left.
    readonly property int usedHeight: {
        let sum = 0;
        const widgets = lowerPane.children;
        for (let i = 0; i < widgets.length; ++i)
            sum += widgets[i].visible ? widgets[i].height : 0;
        return sum;
    }
    // The free height below the last widget.
    readonly property int remainingHeight: Math.max(0, lowerView.height - usedHeight)

    // Fits the widgets into the column, unless the pointer rests on them: then the column fits them once it leaves,
    // so that nothing moves under the pointer.
    property bool fitWaiting: false
    function onApplyWindowBounds() {
        fitWaiting = controller !== null && controller.pointerOnWidgets;
        if (!fitWaiting)
            fitWidgets();
    }
    // While the widgets are higher than the view, the tallest maximised widget gives up height, down to the least the
    // column leaves a widget (a few rows), so that no widget is squeezed while another keeps more than it. The widget
    // just placed gives up height only after the others, and keeps enough to show what the player opened it for. What
    // still does not fit scrolls.
    function fitWidgets() {
        let overflow = usedHeight - lowerView.height;
        const fits = function(widget) {
            return widget.visible && widget.maximized && widget.leastFittedContentHeight !== undefined;
        };
        const widgets = [];
        for (let i = 0; i < lowerPane.children.length; ++i) {
            const widget = lowerPane.children[i];
            if (fits(widget) && widget !== openedWidget)
                widgets.push(widget);
        }
        while (overflow > 0) {
            let tallest = null;
            let nextHeight = 0;
            for (const widget of widgets) {
                const height = widget.maximizedContentHeight;
                if (height <= widget.leastFittedContentHeight)
                    continue;
                if (tallest && height <= tallest.maximizedContentHeight) {
                    nextHeight = Math.max(nextHeight, height);
                    continue;
                }
                if (tallest)
                    nextHeight = Math.max(nextHeight, tallest.maximizedContentHeight);
                tallest = widget;
            }
            if (!tallest)
                break;
            // Down to the next tallest one's height, so that the others give up their share after it; widgets of one
            // height take turns, a pixel at a time.
            const level = Math.max(tallest.leastFittedContentHeight, nextHeight);
            const shrink = Math.min(overflow, Math.max(1, tallest.maximizedContentHeight - level));
            tallest.maximizedContentHeight -= shrink;
            overflow -= shrink;
        }
        if (overflow > 0 && openedWidget && fits(openedWidget)) {
            const shrink = Math.min(overflow,
                openedWidget.maximizedContentHeight - openedWidget.leastOpenedContentHeight);
            if (shrink > 0)
                openedWidget.maximizedContentHeight -= shrink;
        }
    }

    // A widget placed in the column comes last. When the column is full, the widgets make room for it as far as they
    // fit (fitWidgets), and the column scrolls to it when that is not enough, so the player sees where it
    // went; it keeps it in view while it takes its height (its top first when it is taller than the view), until the
    // player scrolls or a second passes. While the pointer rests on the column's widgets (the player opened it from
    // one of them, the analyser selector say) and the new widget lies out of view, the column waits, since room made
    // or scrolling would move the next button away from under the pointer: a sign at the column's lower end names the
    // waiting widget and shows it when clicked, and the column shows it by itself once the pointer leaves the widgets.
    // Widgets placed while the column's controller restores the player's layout are fitted, never scrolled to: the
    // column shows its first widget, and while the restored widgets do not all fit, until the player scrolls, the sign
    // names the first one whose caption bar lies below the view, so that the player knows it is there.
    property Item newestWidget: null
    // The widget the player placed last, from its placing until a second after the column showed it: the fitting
    // spares it (fitWidgets). A change of the window's height fits every widget alike.
    property Item openedWidget: null
    property Item waitingWidget: null
    property bool showsRestoredLayout: false
    readonly property Item firstWidgetBelowView: {
        if (!showsRestoredLayout)
            return null;
        const widgets = lowerPane.children;
        for (let i = 0; i < widgets.length; ++i) {
            const widget = widgets[i];
            if (widget.visible && widget.headerHeight !== undefined
                    && widget.y + widget.headerHeight > lowerView.contentY + lowerView.height - waitingSign.height)
                return widget;
        }
        return null;
    }
    // The widget the sign names.
    readonly property Item signedWidget: waitingWidget !== null ? waitingWidget : firstWidgetBelowView
    // The sign goes as soon as the waiting widget's caption bar shows above it, however it came into view: scrolled
    // there by the player, or moved up by a widget above it that shrank or closed.
    readonly property bool waitingWidgetCaptionShown: waitingWidget !== null
        && waitingWidget.y >= lowerView.contentY
        && waitingWidget.y + waitingWidget.headerHeight <= lowerView.contentY + lowerView.height - waitingSign.height
    onWaitingWidgetCaptionShownChanged: if (waitingWidgetCaptionShown) waitingWidget = null
    function showNewestWidget() {
        const widgets = lowerPane.children;
        const newest = widgets.length > 0 ? widgets[widgets.length - 1] : null;
        if (!newest)
            return;
        if (controller && controller.pointerOnWidgets) {
            // The column makes room for it once the pointer leaves, even when the widget has come into view by then
            // and its sign has gone.
            fitWaiting = true;
            if (!isInView(newest))
                waitingWidget = newest;
        } else {
            reveal(newest);
        }
    }
    function reveal(widget) {
        waitingWidget = null;
        showsRestoredLayout = false;
        newestWidget = widget;
        revealTime.restart();
        fitWidgets();
        keepInView(widget, false);
    }
    // After the player's layout was restored.
    function showFirstWidget() {
        newestWidget = null;
        openedWidget = null;
        onApplyWindowBounds();
        lowerView.contentY = 0;
        showsRestoredLayout = true;
    }
    // While the newest widget takes its height.
    function revealNewestWidget() {
        if (!newestWidget)
            return;
        // A widget the player resizes keeps its handle in view by itself, and the others keep their heights.
        if (!newestWidget.resizing)
            onApplyWindowBounds();
        keepInView(newestWidget, false);
    }
    function isInView(widget) {
        lowerPane.forceLayout();
        return widget.y >= lowerView.contentY && widget.y + widget.height <= lowerView.contentY + lowerView.height;
    }
    // Scrolls the column as little as shows the whole widget; when it is taller than the view, its top, or its lower
    // end when `lowerEndFirst`.
    function keepInView(widget, lowerEndFirst) {
        lowerPane.forceLayout();
        const top = widget.y;
        const bottom = top + widget.height;
        let contentY = lowerView.contentY;
        if (bottom > contentY + lowerView.height)
            contentY = bottom - lowerView.height;
        if (top < contentY && !lowerEndFirst)
            contentY = top;
        const most = Math.max(0, lowerView.contentHeight - lowerView.height);
        lowerView.contentY = Math.max(0, Math.min(most, contentY));
    }
    Connections {
        target: sidebar.newestWidget
        function onHeightChanged() { Qt.callLater(sidebar.revealNewestWidget); }
        function onYChanged() { Qt.callLater(sidebar.revealNewestWidget); }
    }
    Connections {
        target: sidebar.controller
        function onPointerOnWidgetsChanged() {
            if (sidebar.controller.pointerOnWidgets)
                return;
            if (sidebar.fitWaiting)
                sidebar.onApplyWindowBounds();
            if (sidebar.waitingWidget)
                sidebar.reveal(sidebar.waitingWidget);
        }
        function onRestoringLayoutChanged() {
            if (!sidebar.controller.restoringLayout)
                Qt.callLater(sidebar.showFirstWidget);
        }
    }
    Timer {
        id: revealTime
        interval: 1000
        onTriggered: {
            if (sidebar.openedWidget === sidebar.newestWidget)
                sidebar.openedWidget = null;
            sidebar.newestWidget = null;
        }
    }

    width: 176 + 2 * margin
    height: parent ? parent.height : 0
    readonly property int margin: 2
    onHeightChanged: {
        openedWidget = null;
        Qt.callLater(onApplyWindowBounds);
    }

    Image {
        anchors.fill: parent
        fillMode: Image.Tile
        source: "/images/background.png"
    }

    // The fixed panels, top to bottom in the order of their "identifier", which the panels manager
    // gives them in the player's stored order; each panel takes its place through panelOffset.
    Item {
        id: upperPane
        objectName: "sidebarUpperPane"
        x: sidebar.margin
        y: sidebar.margin
        width: parent.width - 2 * sidebar.margin
        height: panelOffset(null)

        readonly property var orderedPanels: {
            const panels = [];
            for (let i = 0; i < children.length; ++i)
                panels.push(children[i]);
            return panels.sort((first, second) => first.identifier - second.identifier);
        }

        // The height of the shown panels above `panel`; all of them for null.
        function panelOffset(panel) {
            let offset = 0;
            for (const other of orderedPanels) {
                if (other === panel)
                    break;
                offset += other.visible ? other.height : 0;
            }
            return offset;
        }
    }

    Flickable {
        id: lowerView
        objectName: "sidebarLowerView"
        x: sidebar.margin
        anchors.top: upperPane.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: sidebar.margin
        width: parent.width - 2 * sidebar.margin
        clip: true
        // Dragging belongs to the widgets (their captions, resize handles and objects), never to the column.
        interactive: false
        contentWidth: width
        contentHeight: lowerPane.height
        // Keeps the view within the widgets when they shrink or close.
        onContentHeightChanged: contentY = Math.max(0, Math.min(contentY, contentHeight - height))
        // Narrower than a list's bar: it lies over the widgets' right edge, where their close buttons are.
        ScrollBar.vertical: QuarnScrollBar {
            objectName: "sidebarLowerScrollBar"
            needed: lowerView.contentHeight > lowerView.height
            width: 6
        }

        // Under the widgets: the wheel over a part of them that does not take it scrolls the column.
        MouseArea {
            width: lowerView.width
            height: lowerPane.height
            acceptedButtons: Qt.NoButton
            onWheel: {
                sidebar.newestWidget = null;
                sidebar.waitingWidget = null;
                sidebar.showsRestoredLayout = false;
                const most = Math.max(0, lowerView.contentHeight - lowerView.height);
                lowerView.contentY = Math.max(0, Math.min(most, lowerView.contentY - wheel.angleDelta.y / 2));
            }
        }

        // At least as high as the view: the pane is the column's room for widgets, scrolled once they need more.
        Column {
            id: lowerPane
            objectName: "sidebarLowerPane"
            width: lowerView.width
            height: Math.max(lowerView.height, implicitHeight)
            property int placedWidgets: 0
            // A widget growing by its handle at the column's end keeps the handle in view.
            function keepLowerEndInView(widget) { sidebar.keepInView(widget, true); }
            onChildrenChanged: {
                const placedByPlayer = children.length > placedWidgets
                    && !(sidebar.controller && sidebar.controller.restoringLayout);
                if (placedByPlayer)
                    sidebar.openedWidget = children[children.length - 1];
                Qt.callLater(placedByPlayer ? sidebar.showNewestWidget : sidebar.onApplyWindowBounds);
                placedWidgets = children.length;
            }
        }
    }

    // The sign of a widget placed out of view while the pointer rests on the column's widgets, or of the first restored
    // widget below the view. Its height does not follow its text, which follows what lies below it.
    Rectangle {
        id: waitingSign
        objectName: "sidebarWaitingWidgetSign"
        visible: sidebar.signedWidget !== null
        x: lowerView.x
        width: lowerView.width
        height: Math.ceil(captionMetrics.height) + 6
        y: lowerView.y + lowerView.height - height
        color: QuarnStyle.captionBarColor
        border.color: QuarnStyle.highlightColor
        border.width: 1

        QuarnText {
            id: waitingCaption
            objectName: "sidebarWaitingWidgetCaption"
            anchors.fill: parent
            anchors.margins: 3
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font: QuarnStyle.captionFont
            color: QuarnStyle.highlightColor
            text: sidebar.signedWidget ? "\u25bc " + sidebar.signedWidget.caption + " \u25bc" : ""
        }
        FontMetrics {
            id: captionMetrics
            font: QuarnStyle.captionFont
        }
        MouseArea {
            anchors.fill: parent
            onClicked: sidebar.reveal(sidebar.signedWidget)
        }
    }

    DropArea {
        id: dropArea
        objectName: "sidebarDropArea"
        anchors.fill: parent
        keys: [ "quarnSidebarWidget" ]
        enabled: sidebar.controller !== null && sidebar.controller.acceptsWidgetDrops
        // Read by the dragged widget to name its new column.
        readonly property int sidebarId: sidebar.controller ? sidebar.controller.sidebarId : -1

        Rectangle {
            anchors.fill: parent
            visible: dropArea.enabled
            color: "transparent"
            border.width: 2
            border.color: dropArea.containsDrag ? QuarnStyle.highlightColor : QuarnStyle.frameLightColor
        }
    }
}
