import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// One action bar: scroll buttons at both ends and between them the bar's buttons, as many
// as fit. The first visible button follows the controller and is written back on scrolling.
GridLayout {
    id: root
    objectName: "actionBar"

    property QtObject controller: null
    readonly property bool vertical: controller ? controller.vertical : false
    readonly property int slotStep: QuarnStyle.actionBarSlotSize + QuarnStyle.actionBarSlotMargin
    readonly property int buttonCount: controller ? controller.actionButtonModel.length : 0
    readonly property int visibleSlots: Math.max(1, Math.floor(
        ((vertical ? buttonListView.height : buttonListView.width) + QuarnStyle.actionBarSlotMargin) / slotStep))
    readonly property bool canScroll: buttonCount > visibleSlots
    // The controller's first visible button as a list index (buttons count from 1).
    readonly property int controllerFirstVisibleIndex: controller ? Math.max(0, controller.firstVisibleButtonId - 1) : 0

    Layout.row: controller ? (vertical ? 0 : (controller.actionBarId - 1) % 3) : 0
    Layout.column: controller ? (vertical ? (controller.actionBarId - 1) % 3 : 0) : 0
    Layout.fillWidth: !vertical
    Layout.fillHeight: vertical
    flow: vertical ? GridLayout.TopToBottom : GridLayout.LeftToRight
    rows: vertical ? 5 : 1
    columns: vertical ? 1 : 5
    rowSpacing: 0
    columnSpacing: 0

    function scrollTo(index) {
        var last = Math.max(0, buttonCount - visibleSlots)
        var target = Math.max(0, Math.min(index, last))
        buttonListView.positionViewAtIndex(target, ListView.Beginning)
        buttonListView.currentIndex = target
        if (controller)
            controller.firstVisibleButtonId = target + 1
    }
    function scrollOneLeft() { scrollTo(buttonListView.currentIndex - 1) }
    function scrollOneRight() { scrollTo(buttonListView.currentIndex + 1) }
    function scrollLeftEnd() { scrollTo(0) }
    function scrollRightEnd() { scrollTo(buttonCount) }

    onControllerFirstVisibleIndexChanged: followControllerTimer.restart()
    onVisibleSlotsChanged: followControllerTimer.restart()

    // Waits for the list's size to settle before following the controller.
    Timer {
        id: followControllerTimer
        interval: 0
        onTriggered: {
            buttonListView.positionViewAtIndex(root.controllerFirstVisibleIndex, ListView.Beginning)
            buttonListView.currentIndex = root.controllerFirstVisibleIndex
        }
    }

    component ScrollButton: AbstractButton {
        property string picture
        property string tooltipId
        Layout.preferredWidth: 12
        Layout.preferredHeight: 12
        Layout.alignment: Qt.AlignCenter
        autoRepeat: true
        enabled: root.canScroll
        ToolTip.visible: hovered
        ToolTip.delay: QuarnStyle.tooltipDelay
        ToolTip.text: root.canScroll ? qsTrId(tooltipId) : qsTrId("actionbar_button_no_scroll")
        contentItem: Image {
            source: "/images/" + parent.picture + (parent.enabled ? "" : "-disabled") + ".png"
        }
    }

    ScrollButton {
        objectName: "beginButton"
        picture: root.vertical ? "icon-uparrowskip" : "icon-arrowskip"
        tooltipId: QT_TRID_NOOP("actionbar_button_begin_tooltip")
        rotation: root.vertical ? 0 : 180
        onClicked: root.scrollLeftEnd()
    }

    ScrollButton {
        objectName: "leftButton"
        picture: root.vertical ? "icon-uparrow" : "icon-arrow"
        tooltipId: QT_TRID_NOOP("actionbar_button_left_tooltip")
        rotation: root.vertical ? 0 : 180
        onClicked: root.scrollOneLeft()
    }

    ListView {
        id: buttonListView
        objectName: "buttonListView"
        Layout.fillWidth: !root.vertical
        Layout.fillHeight: root.vertical
        Layout.preferredWidth: root.vertical ? QuarnStyle.actionBarSlotSize : root.slotStep * 10
        Layout.preferredHeight: root.vertical ? root.slotStep * 10 : QuarnStyle.actionBarSlotSize
        clip: true
        interactive: false
        orientation: root.vertical ? ListView.Vertical : ListView.Horizontal
        spacing: QuarnStyle.actionBarSlotMargin
        highlightRangeMode: ListView.ApplyRange
        boundsBehavior: Flickable.StopAtBounds
        model: root.controller ? root.controller.actionButtonModel : []

        delegate: ActionBarButton {
            button: modelData
            bar: root.controller
        }

        // The wheel scrolls one button at a time and tells the controller.
        WheelHandler {
            onWheel: event.angleDelta.y > 0 ? root.scrollOneLeft() : root.scrollOneRight()
        }
    }

    ScrollButton {
        objectName: "rightButton"
        picture: root.vertical ? "icon-downarrow" : "icon-arrow"
        tooltipId: QT_TRID_NOOP("actionbar_button_right_tooltip")
        onClicked: root.scrollOneRight()
    }

    ScrollButton {
        objectName: "endButton"
        picture: root.vertical ? "icon-downarrowskip" : "icon-arrowskip"
        tooltipId: QT_TRID_NOOP("actionbar_button_end_tooltip")
        onClicked: root.scrollRightEnd()
    }
}
