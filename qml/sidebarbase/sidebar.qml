import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One sidebar column: the fixed panels in the upper pane, the movable widgets below them in the
// lower pane, one under the other in the order they were placed. While its controller accepts drops, a widget dragged over the
// column can be dropped into it. Widgets that do not fit even at their smallest scroll: by the scroll bar, the mouse
// wheel over a part of them that does not scroll by itself, or the signs at the view's ends, which name the widgets
// whose caption bars lie beyond them. A sign takes a strip of the column at its end of the view, so that it never lies
// over a widget; the scroll bar has a strip of its own at the widgets' right edge, so that it never lies over their
// buttons and the widgets keep their width whether it shows or not.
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
    // The room below the panels that the view of the widgets shares with the signs at its ends.
    readonly property real areaTop: upperPane.y + upperPane.height
    readonly property real areaHeight: Math.max(0, height - margin - areaTop)
    // The free height below the last widget.
    readonly property int remainingHeight: Math.max(0, areaHeight - usedHeight)

    // Fits the widgets into the column, unless the pointer rests on them: then the column fits them once it leaves,
    // so that nothing moves under the pointer. A widget that holds the keys as it opens is the exception.
    property bool fitWaiting: false
    function onApplyWindowBounds() {
        fitWaiting = controller !== null && controller.pointerOnWidgets && !openedHoldsKeys();
        if (fitWaiting)
            return;
        growOpenedWidget();
        fitWidgets();
        if (settlingPending && openedWidget) {
            settlingPending = false;
            settling.restart();
        }
        if (openedWidget && settling.running)
            scrollTo(openedWidget);
    }
    // Whether the widget the player opened holds the keys (the depot search, opened to type a name into): the column
    // shows it at once, also under the pointer, since what the player types goes into it.
    function openedHoldsKeys() {
        return openedWidget !== null && (settlingPending || settling.running) && openedWidget.widgetController !== null
            && openedWidget.widgetController.hasFocus === true;
    }

    // The widget the player opened at its first height, which shows less than all it has, takes the column's free room
    // up to all of it as its own height, as it opens and while what it shows arrives. The others keep their heights.
    function growOpenedWidget() {
        const widget = openedWidget;
        if (!widget || !(settlingPending || settling.running) || !widget.visible || !widget.maximized
                || !widget.atFirstHeight || widget.wholeContentHeight === undefined || widget.resizing)
            return;
        const own = widget.clampedContentHeight(widget.maximizedContentHeight);
        const grown = Math.min(widget.clampedContentHeight(widget.wholeContentHeight), own + remainingHeight);
        if (grown > own)
            widget.maximizedContentHeight = grown;
    }

    // The widgets of the lower pane that the column lays out, top to bottom.
    function shownWidgets() {
        const shown = [];
        for (let i = 0; i < lowerPane.children.length; ++i) {
            const widget = lowerPane.children[i];
            if (widget.visible && widget.headerHeight !== undefined)
                shown.push(widget);
        }
        return shown;
    }

    // Fits the widgets into the column, from their own heights each time, so that a widget gets back what it gave as
    // soon as there is room. While the widgets are higher than the column's room, the tallest maximised widget gives
    // up height, down to the least the column leaves a widget (a few rows), so that no widget is squeezed while another
    // keeps more than it. To make room for the widget the player opened last, the others then give up height down to
    // their smallest, as far as that brings it into view whole with what it was opened for; it never gives up more than
    // that. Where that is not enough, the column scrolls to the opened widget, which gives up what keeps it from
    // showing whole there, down to what it was opened for. The widgets' own heights, which they keep and store, stay as
    // they are.
    function fitWidgets() {
        const shown = shownWidgets();
        let overflow = -areaHeight;
        const records = [];
        for (const widget of shown) {
            overflow += widget.height;
            if (!widget.maximized || widget.leastFittedContentHeight === undefined) {
                if (widget.fittedContentHeight !== undefined)
                    widget.fittedContentHeight = -1;
                continue;
            }
            const own = widget.clampedContentHeight(widget.maximizedContentHeight);
            overflow += own - widget.shownContentHeight;
            records.push({ widget: widget, own: own, height: own });
        }
        const others = records.filter(record => record.widget !== openedWidget);
        const opened = records.filter(record => record.widget === openedWidget);
        overflow = giveUpHeight(others, overflow, widget => widget.leastFittedContentHeight);
        // Beyond a few rows only where that brings the opened widget into view whole: else the others keep their few
        // rows, and the column scrolls to it.
        const room = (records, least) => records.reduce(
            (sum, record) => sum + Math.max(0, record.height - least(record.widget)), 0);
        const leastOpened = widget => widget.leastOpenedContentHeight;
        const smallest = widget => widget.minContentHeight;
        if (opened.length > 0 && overflow <= room(others, smallest) + room(opened, leastOpened)) {
            overflow = giveUpHeight(others, overflow, smallest);
            overflow = giveUpHeight(opened, overflow, leastOpened);
        } else if (opened.length > 0) {
            // The column scrolls to it: it gives up what keeps it from showing whole below the sign that names the
            // widgets before it, down to what shows what it was opened for.
            const widget = opened[0].widget;
            const frame = widget.height - widget.shownContentHeight;
            const before = shown.slice(0, shown.indexOf(widget));
            const fitsBelow = areaHeight - signHeightFor(before) - frame;
            opened[0].height = Math.min(opened[0].height, Math.max(leastOpened(widget), fitsBelow));
        }
        for (const record of records)
            record.widget.fittedContentHeight = record.height < record.own ? record.height : -1;
    }
    // Takes up to `overflow` pixels from the records' heights, tallest first, none below its `least`; returns what is
    // left to take.
    function giveUpHeight(records, overflow, least) {
        while (overflow > 0) {
            let tallest = null;
            let nextHeight = 0;
            for (const record of records) {
                if (record.height <= least(record.widget))
                    continue;
                if (tallest && record.height <= tallest.height) {
                    nextHeight = Math.max(nextHeight, record.height);
                    continue;
                }
                if (tallest)
                    nextHeight = Math.max(nextHeight, tallest.height);
                tallest = record;
            }
            if (!tallest)
                break;
            // Down to the next tallest one's height, so that the others give up their share after it; widgets of one
            // height take turns, a pixel at a time.
            const level = Math.max(least(tallest.widget), nextHeight);
            const shrink = Math.min(overflow, Math.max(1, tallest.height - level));
            tallest.height -= shrink;
            overflow -= shrink;
        }
        return overflow;
    }

    // A widget the player places in the column comes last, and the others make room for it (fitWidgets), also while
    // it takes its height in the second after it was fitted in (what it shows arrives). So the column need not scroll,
    // and every caption bar stays in view. Only where the others cannot make room enough does the column scroll, as
    // little as shows the new widget whole (its top when it is taller than the view), until the player scrolls or the
    // second has passed; the sign at the view's upper end then names the widgets that left it. While the pointer rests
    // on the column's widgets (the player opened the widget from one of them, the analyser selector say), the column
    // waits until it leaves, since room made or scrolling would move the next button away from under the pointer;
    // meanwhile the sign at the view's lower end names the new widget and shows it when clicked. A widget that holds
    // the keys as it opens does not wait. Widgets placed while the column's controller restores the player's layout are
    // fitted alike, never scrolled to: the column shows its first widget.
    property Item openedWidget: null
    property bool settlingPending: false
    // After the player's layout was restored.
    function showFirstWidget() {
        openedWidget = null;
        settlingPending = false;
        settling.stop();
        endRoom = 0;
        onApplyWindowBounds();
        lowerView.contentY = 0;
    }
    function refitOpenedWidget() {
        // A widget the player resizes keeps its handle in view by itself, and the others keep their heights.
        if (openedWidget && settling.running && !openedWidget.resizing)
            onApplyWindowBounds();
    }
    Connections {
        target: sidebar.openedWidget
        function onHeightChanged() { Qt.callLater(sidebar.refitOpenedWidget); }
        function onWholeContentHeightChanged() { Qt.callLater(sidebar.refitOpenedWidget); }
    }
    Connections {
        target: sidebar.controller
        function onPointerOnWidgetsChanged() {
            if (!sidebar.controller.pointerOnWidgets && sidebar.fitWaiting)
                sidebar.onApplyWindowBounds();
        }
        function onRestoringLayoutChanged() {
            if (!sidebar.controller.restoringLayout)
                Qt.callLater(sidebar.showFirstWidget);
        }
    }
    Timer {
        id: settling
        interval: 1000
    }

    // The view's height while the column shows `widget`: the room less the signs that name the widgets before and
    // after it.
    function viewHeightShowing(widget) {
        const shown = shownWidgets();
        const index = shown.indexOf(widget);
        return areaHeight - signHeightFor(shown.slice(0, index)) - signHeightFor(shown.slice(index + 1));
    }
    // The farthest the view scrolls: the end of the widgets, and of the room the column added after them, at its lower
    // end, below the sign that then names the first widgets.
    function maxContentY() {
        const content = lowerPane.implicitHeight + endRoom;
        return content <= areaHeight ? 0 : content - (areaHeight - signHeight);
    }
    // The room the column adds below the last widget, so that the view can stand where it scrolled to.
    property real endRoom: 0
    // Scrolls the column as little as shows the whole widget between the signs that name the widgets before and after
    // it; a widget taller than that shows its top. The view's upper edge never cuts a caption bar in two: it passes
    // the bar, which the sign then names.
    function scrollTo(widget) {
        lowerPane.forceLayout();
        const shown = shownWidgets();
        // Where it shows whole at the column's start, the column goes there, and no sign names the widgets before it.
        let contentY = 0;
        if (widget.y + widget.height > areaHeight - signHeightFor(shown.slice(shown.indexOf(widget) + 1))) {
            const viewHeight = viewHeightShowing(widget);
            contentY = lowerView.contentY;
            if (widget.y + widget.height > contentY + viewHeight)
                contentY = widget.y + widget.height - viewHeight;
            if (widget.y < contentY)
                contentY = widget.y;
            for (const other of shown)
                if (other !== widget && other.y < contentY && contentY < other.y + other.headerHeight)
                    contentY = other.y + other.headerHeight;
        }
        endRoom = 0;
        endRoom = Math.max(0, contentY - maxContentY());
        lowerView.contentY = Math.max(0, Math.min(maxContentY(), contentY));
    }
    // The player scrolls the column: it no longer scrolls to the widget the player opened, also not once the pointer
    // has left.
    function playerScrolls() {
        settling.stop();
        settlingPending = false;
    }
    // What a click on a sign's name does.
    function showWidget(widget) {
        playerScrolls();
        scrollTo(widget);
    }
    // Scrolls the column as little as shows the whole widget; when it is taller than the view, its top, or its lower
    // end when `lowerEndFirst`.
    function keepInView(widget, lowerEndFirst) {
        lowerPane.forceLayout();
        const viewHeight = viewHeightShowing(widget);
        const top = widget.y;
        const bottom = top + widget.height;
        let contentY = lowerView.contentY;
        if (bottom > contentY + viewHeight)
            contentY = bottom - viewHeight;
        if (top < contentY && !lowerEndFirst)
            contentY = top;
        lowerView.contentY = Math.max(0, Math.min(maxContentY(), contentY));
    }

    // The signs at the view's ends name the widgets whose caption bars lie beyond the view, top to bottom, as many as
    // their one line holds, and count the others: a sign takes as little of the column as it can.
    readonly property int signPadding: 3
    readonly property int signSpacing: 4
    readonly property int signLineHeight: Math.ceil(captionMetrics.height)
    // The room of a sign's names, right of its arrow.
    readonly property int signArrowWidth: Math.ceil(captionMetrics.advanceWidth(signArrowBelow)) + 1
    readonly property int signNamesWidth: lowerPane.width - 2 * signPadding - signArrowWidth - signSpacing
    // The width a sign's entry takes: its text, or the count of the names left out; a name wider than the sign is cut.
    function signEntryWidth(text) {
        return Math.min(Math.ceil(captionMetrics.advanceWidth(text)) + 1, signNamesWidth);
    }
    function signEntryText(widgets, index) {
        return widgets[index].caption + (index + 1 < widgets.length ? "," : "");
    }
    // How many of the widgets' names the sign's line shows beside its arrow, keeping room for the count of the names
    // that do not fit; the first name always shows, cut where it is wider than the line.
    function signShownNames(widgets) {
        let x = 0;
        for (let i = 0; i < widgets.length; ++i) {
            const width = signEntryWidth(signEntryText(widgets, i));
            const reserve = i + 1 < widgets.length ? signSpacing + signEntryWidth("+" + (widgets.length - i - 1)) : 0;
            if (i > 0 && x + width + reserve > signNamesWidth)
                return i;
            x += width + signSpacing;
        }
        return widgets.length;
    }
    readonly property int signHeight: signLineHeight + 2 * signPadding
    function signHeightFor(widgets) {
        return widgets.length === 0 ? 0 : signHeight;
    }
    // The widgets whose caption bars lie beyond `edge`, a place in the lower pane: above it, or below it.
    function widgetsBeyond(upper, edge) {
        const beyond = [];
        const widgets = lowerPane.children;
        for (let i = 0; i < widgets.length; ++i) {
            const widget = widgets[i];
            if (!widget.visible || widget.headerHeight === undefined)
                continue;
            if (upper ? widget.y < edge : widget.y + widget.headerHeight > edge)
                beyond.push(widget);
        }
        return beyond;
    }
    // A sign shows only while a caption bar lies beyond the view's end, wholly or in part. The sign at the lower end
    // takes its strip from the view: it also names the widgets whose caption bars the strip takes from the view.
    function signFor(upper) {
        const top = lowerView.contentY;
        if (upper) {
            const widgets = widgetsBeyond(true, top - 0.5);
            return { widgets: widgets, height: signHeightFor(widgets) };
        }
        const end = top + areaHeight - signAbove.height;
        if (widgetsBeyond(false, end + 0.5).length === 0)
            return { widgets: [], height: 0 };
        const widgets = widgetsBeyond(false, end - signHeight + 0.5);
        return { widgets: widgets, height: signHeightFor(widgets) };
    }
    readonly property var signAbove: signFor(true)
    readonly property var signBelow: signFor(false)
    // The strips the signs take from the view, which follow the signs a turn of the event loop later: the view keeps
    // its scroll position within its content as its height changes, and that position decides the signs.
    property real stripAbove: 0
    property real stripBelow: 0
    function applySignStrips() {
        stripAbove = signAbove.height;
        stripBelow = signBelow.height;
    }
    onSignAboveChanged: Qt.callLater(applySignStrips)
    onSignBelowChanged: Qt.callLater(applySignStrips)
    readonly property string signArrowAbove: "\u25b2"
    readonly property string signArrowBelow: "\u25bc"

    width: 176 + 2 * margin
    height: parent ? parent.height : 0
    readonly property int margin: 2
    // A change of the window's height fits every widget alike.
    onHeightChanged: {
        openedWidget = null;
        settlingPending = false;
        settling.stop();
        endRoom = 0;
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

    // The room of the widgets, the signs at the view's ends with it: the pointer rests on the column's widgets while it
    // lies here.
    Item {
        objectName: "sidebarLowerArea"
        x: sidebar.margin
        y: sidebar.areaTop
        width: parent.width - sidebar.margin
        height: sidebar.areaHeight
    }

    // Between the signs, out to the column's right edge, where the scroll bar's strip takes the margin.
    Flickable {
        id: lowerView
        objectName: "sidebarLowerView"
        x: sidebar.margin
        y: sidebar.areaTop + sidebar.stripAbove
        width: parent.width - sidebar.margin
        height: Math.max(0, sidebar.areaHeight - sidebar.stripAbove - sidebar.stripBelow)
        clip: true
        // Dragging belongs to the widgets (their captions, resize handles and objects), never to the column.
        interactive: false
        contentWidth: width
        contentHeight: lowerPane.height
        // Keeps the view within the widgets when they shrink or close.
        onContentHeightChanged: contentY = Math.max(0, Math.min(contentY, sidebar.maxContentY()))

        // Under the widgets: the wheel over a part of them that does not take it scrolls the column.
        MouseArea {
            width: lowerView.width
            height: lowerPane.height
            acceptedButtons: Qt.NoButton
            onWheel: {
                sidebar.playerScrolls();
                const contentY = lowerView.contentY - wheel.angleDelta.y / 2;
                lowerView.contentY = Math.max(0, Math.min(sidebar.maxContentY(), contentY));
            }
        }

        // At least as high as the column's room: the pane is the room for widgets, scrolled once they need more. Its
        // widgets are as wide as it, which leaves the scroll bar its strip.
        Column {
            id: lowerPane
            objectName: "sidebarLowerPane"
            width: lowerView.width - scrollBar.width
            height: Math.max(sidebar.areaHeight, implicitHeight + sidebar.endRoom)
            property int placedWidgets: 0
            // A widget growing by its handle at the column's end keeps the handle in view.
            function keepLowerEndInView(widget) { sidebar.keepInView(widget, true); }
            function widgetMaximizedChanged() { Qt.callLater(sidebar.onApplyWindowBounds); }
            // A widget that shows other contents in its place (a container window that shows another container) is
            // opened anew: the column makes room for it and shows it as it does the widget the player opened last.
            function widgetShownAnew(widget) {
                if (sidebar.controller && sidebar.controller.restoringLayout)
                    return;
                sidebar.openedWidget = widget;
                sidebar.settlingPending = true;
                Qt.callLater(sidebar.onApplyWindowBounds);
            }
            onChildrenChanged: {
                for (let i = 0; i < children.length; ++i)
                    children[i].width = Qt.binding(function() { return lowerPane.width; });
                const placedByPlayer = children.length > placedWidgets
                    && !(sidebar.controller && sidebar.controller.restoringLayout);
                if (placedByPlayer) {
                    sidebar.openedWidget = children[children.length - 1];
                    sidebar.settlingPending = true;
                }
                sidebar.endRoom = 0;
                Qt.callLater(sidebar.onApplyWindowBounds);
                placedWidgets = children.length;
            }
        }
    }
    // Beside the widgets, over the column's whole room: it stays where it is while the signs come and go.
    QuarnScrollBar {
        id: scrollBar
        objectName: "sidebarLowerScrollBar"
        x: lowerView.x + lowerView.width - width
        y: sidebar.areaTop
        height: sidebar.areaHeight
        orientation: Qt.Vertical
        needed: lowerView.contentHeight > sidebar.areaHeight
        // Narrower than a list's bar.
        width: 6
        size: lowerView.visibleArea.heightRatio
        position: lowerView.visibleArea.yPosition
        onPositionChanged: {
            if (pressed) {
                const contentY = Math.round(position * lowerView.contentHeight);
                lowerView.contentY = Math.max(0, Math.min(sidebar.maxContentY(), contentY));
            }
        }
        onPressedChanged: if (pressed) sidebar.playerScrolls()
    }

    // A sign at an end of the view: its arrow and the names of the widgets beyond it; a click on a name shows that
    // widget, one elsewhere on the sign the nearest of them.
    component WidgetsSign: Rectangle {
        id: sign
        property var widgets: []
        property string arrow: ""
        property int shownCount: 0
        signal widgetClicked(Item widget)
        signal clicked()
        visible: widgets.length > 0
        color: QuarnStyle.captionBarColor
        border.color: QuarnStyle.highlightColor
        border.width: 1

        MouseArea {
            anchors.fill: parent
            onClicked: sign.clicked()
        }
        QuarnText {
            x: sidebar.signPadding
            y: sidebar.signPadding
            width: sidebar.signArrowWidth
            height: sidebar.signLineHeight
            font: QuarnStyle.captionFont
            color: QuarnStyle.highlightColor
            text: sign.arrow
        }
        Flow {
            x: sidebar.signPadding + sidebar.signArrowWidth + sidebar.signSpacing
            y: sidebar.signPadding
            width: sidebar.signNamesWidth
            height: parent.height - 2 * sidebar.signPadding
            spacing: sidebar.signSpacing
            clip: true

            Repeater {
                model: sign.shownCount
                QuarnElidedText {
                    objectName: "sidebarSignName"
                    width: sidebar.signEntryWidth(text)
                    height: sidebar.signLineHeight
                    font: QuarnStyle.captionFont
                    color: QuarnStyle.highlightColor
                    text: sidebar.signEntryText(sign.widgets, index)
                    MouseArea {
                        anchors.fill: parent
                        onClicked: sign.widgetClicked(sign.widgets[index])
                    }
                }
            }
            QuarnText {
                objectName: "sidebarSignMore"
                visible: sign.shownCount < sign.widgets.length
                width: sidebar.signEntryWidth(text)
                height: sidebar.signLineHeight
                font: QuarnStyle.captionFont
                color: QuarnStyle.highlightColor
                text: "+" + (sign.widgets.length - sign.shownCount)
            }
        }
    }
    WidgetsSign {
        objectName: "sidebarWidgetsAboveSign"
        x: lowerView.x
        y: sidebar.areaTop
        width: lowerPane.width
        height: sidebar.signAbove.height
        widgets: sidebar.signAbove.widgets
        shownCount: sidebar.signShownNames(widgets)
        arrow: sidebar.signArrowAbove
        onWidgetClicked: sidebar.showWidget(widget)
        onClicked: sidebar.showWidget(widgets[widgets.length - 1])
    }
    WidgetsSign {
        objectName: "sidebarWidgetsBelowSign"
        x: lowerView.x
        y: sidebar.areaTop + sidebar.areaHeight - height
        width: lowerPane.width
        height: sidebar.signBelow.height
        widgets: sidebar.signBelow.widgets
        shownCount: sidebar.signShownNames(widgets)
        arrow: sidebar.signArrowBelow
        onWidgetClicked: sidebar.showWidget(widget)
        onClicked: sidebar.showWidget(widgets[0])
    }
    FontMetrics {
        id: captionMetrics
        font: QuarnStyle.captionFont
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
