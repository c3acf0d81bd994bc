import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One open container: its caption and icon, the slots of the shown page, the page buttons, the level-up and
// depot search buttons. The controller (`widgetController`) listens to the signals below.
QuarnSidebarWidget {
    id: containerWindow
    objectName: "containerWindow"

    readonly property int slotSize: 34
    readonly property int slotSpacing: 2
    readonly property int slotsPerRow: Math.max(1, Math.floor((width - 8) / (slotSize + slotSpacing)))
    readonly property int slotCount: widgetController ? widgetController.numberOfContainerSlots : 0
    readonly property int rowCount: Math.ceil(slotCount / slotsPerRow)
    readonly property int footerHeight: footer.visible ? footer.height : 0
    // The container's own picture and the depot search button stand in a strip above the slots.
    readonly property int iconRowHeight: 16

    signal slotClicked(int slot, int button, int modifiers)
    signal slotEntered(int slot)
    signal slotExited(int slot)
    signal slotStartDrag(int slot, QtObject source)
    signal slotDragDropped(int slot)
    signal slotTargetSelected(int slot)
    signal nextPageClicked()
    signal previousPageClicked()
    signal searchButtonClicked()

    function resetScrollView() {
        slotView.contentY = 0;
    }

    caption: widgetController ? widgetController.caption : ""
    showLevelUpButton: widgetController ? widgetController.levelUpButtonVisible : false
    minContentHeight: iconRowHeight + slotSize + footerHeight
    maxContentHeight: Math.max(minContentHeight, iconRowHeight + rowCount * (slotSize + slotSpacing) + footerHeight)
    initialContentHeight: maxContentHeight
    // Another container shown in the window's place may need other room (more or fewer rows, a page bar): where the
    // window showed the whole of the last one, it shows the whole of the new one at once, and its column makes room
    // for it as for the widget the player opened last.
    property int keptMaxContentHeight: 0
    onMaxContentHeightChanged: {
        const showedAll = maximizedContentHeight >= keptMaxContentHeight;
        keptMaxContentHeight = maxContentHeight;
        if (!parent || !parent.widgetShownAnew)
            return;
        if (!atFirstHeight && showedAll)
            maximizedContentHeight = maxContentHeight;
        fittedContentHeight = -1;
        parent.widgetShownAnew(containerWindow);
    }
    state: widgetController && widgetController.numberOfPages > 1 ? "SHOW_FOOTER" : ""

    states: State {
        name: "SHOW_FOOTER"
        PropertyChanges { target: footer; visible: true }
    }

    SingleObjecAppearanceInstanceRenderer {
        objectName: "containerIcon"
        x: 4
        y: 1
        width: 12
        height: 12
        visible: containerWindow.widgetController !== null && containerWindow.widgetController.objectID !== 0
        typeid: containerWindow.widgetController ? containerWindow.widgetController.objectID : 0
        cumulativeCount: containerWindow.widgetController ? containerWindow.widgetController.objectCount : 1
        liquidType: containerWindow.widgetController ? containerWindow.widgetController.liquidType : 0
        hookDirection: containerWindow.widgetController ? containerWindow.widgetController.hookDirection : 0
    }

    QuarnIconButton {
        objectName: "containerSearchButton"
        x: parent.width - width - 4
        y: 1
        implicitWidth: 14
        implicitHeight: 14
        visible: containerWindow.widgetController ? containerWindow.widgetController.searchButtonVisible : false
        iconSource: "/images/icon-search-tiny.png"
        ToolTip.visible: hovered
        ToolTip.delay: QuarnStyle.tooltipDelay
        ToolTip.text: qsTrId("container_depot_search_tooltip")
        onClicked: containerWindow.searchButtonClicked()
    }

    // The free part of the window: a drop there lets the server choose the slot.
    QuarnObjectDropArea {
        objectName: "containerFreeAreaDropArea"
        anchors.fill: parent
        onDropped: {
            drop.accept();
            containerWindow.slotDragDropped(-1);
        }
    }

    GridView {
        id: slotView
        objectName: "containerSlotGrid"
        x: 4
        y: containerWindow.iconRowHeight
        width: parent.width - 8
        height: parent.height - containerWindow.footerHeight - y
        clip: true
        cellWidth: containerWindow.slotSize + containerWindow.slotSpacing
        cellHeight: containerWindow.slotSize + containerWindow.slotSpacing
        model: containerWindow.widgetController ? containerWindow.widgetController.appearanceTypeListModel : null
        delegate: ContainerSlot {
            width: containerWindow.slotSize
            height: containerWindow.slotSize
            slotId: index
            typeID: model.typeID
            upgradeTier: model.upgradeTier
            cumulativeCount: model.cumulativeCount
            liquideType: model.liquideType
            hookDirection: model.hookDirection
            alternativeSlotString: model.alternativeSlotString
            lootContainerTooltip: model.lootContainerTooltip
            lootvalueImageSourceUnderItem: model.lootvalueImageSourceUnderItem
            lootvalueImageSourceOverItem: model.lootvalueImageSourceOverItem
            tutorialMarkerId: {
                const markers = containerWindow.widgetController ? containerWindow.widgetController.tutorialMarkerIDs : [];
                return index < markers.length ? markers[index] : 0;
            }
            onSlotClicked: containerWindow.slotClicked(slot, button, modifiers)
            onSlotEntered: containerWindow.slotEntered(slot)
            onSlotExited: containerWindow.slotExited(slot)
            onSlotStartDrag: containerWindow.slotStartDrag(slot, source)
            onSlotDragDropped: containerWindow.slotDragDropped(slot)
        }
    }

    Item {
        id: footer
        objectName: "containerFooter"
        visible: false
        anchors.bottom: parent.bottom
        width: parent.width
        height: 16

        QuarnIconButton {
            objectName: "containerPreviousPageButton"
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            iconSource: pressed ? "/images/container-browse-left-down.png" : "/images/container-browse-left-up.png"
            enabled: containerWindow.widgetController !== null && containerWindow.widgetController.currentPage > 1
            onClicked: containerWindow.previousPageClicked()
        }
        QuarnText {
            objectName: "containerPageText"
            anchors.centerIn: parent
            text: footer.visible && containerWindow.widgetController
                ? qsTrId("container_page_information").arg(containerWindow.widgetController.currentPage)
                    .arg(containerWindow.widgetController.numberOfPages) : ""
        }
        QuarnIconButton {
            objectName: "containerNextPageButton"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            iconSource: pressed ? "/images/container-browse-right-down.png" : "/images/container-browse-right-up.png"
            // A server that does not tell the last page may still have more.
            enabled: containerWindow.widgetController !== null
                && (containerWindow.widgetController.currentPage < containerWindow.widgetController.numberOfPages
                    || containerWindow.widgetController.hasPossiblyMorePages)
            ToolTip.visible: hovered && containerWindow.widgetController !== null
                && containerWindow.widgetController.hasPossiblyMorePages
            ToolTip.delay: QuarnStyle.tooltipDelay
            ToolTip.text: qsTrId("container_more_pages_tooltip")
            onClicked: containerWindow.nextPageClicked()
        }
    }
}
