import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The supply stash: category and trader choices, a name search, the stashed types as slots and the free slots.
QuarnDialog {
    id: dialog
    objectName: "stashDialog"

    property QtObject controller: null
    readonly property int slotSize: 34
    readonly property int slotSpacing: 2
    readonly property int slotsPerRow: 8
    // Typing waits for a pause before the list is filtered again.
    readonly property int searchDelay: 300

    caption: qsTrId("stash_caption")
    onCancelPressedFunction: controller ? function() { dialog.controller.closeButtonClicked(); } : null

    Column {
        spacing: QuarnStyle.marginRelated
        width: Math.max(dialog.slotsPerRow * (dialog.slotSize + dialog.slotSpacing), dialog.captionWidth,
            filterRow.width)

        // The filters as wide as their longest choices, so that every choice reads whole.
        Row {
            id: filterRow
            spacing: QuarnStyle.marginRelated

            QuarnComboBox {
                objectName: "stashCategoryFilter"
                model: dialog.controller ? dialog.controller.categoryFilterModel : []
                currentIndex: dialog.controller ? dialog.controller.categoryFilterIndex : -1
                onActivated: if (dialog.controller) dialog.controller.categoryFilterIndex = index
            }
            QuarnComboBox {
                objectName: "stashTraderFilter"
                model: dialog.controller ? dialog.controller.traderFilterModel : []
                currentIndex: dialog.controller ? dialog.controller.traderFilterIndex : -1
                onActivated: if (dialog.controller) dialog.controller.traderFilterIndex = index
            }
        }

        Row {
            spacing: QuarnStyle.marginRelated

            TextField {
                id: searchField
                objectName: "stashNameFilter"
                width: 260
                selectByMouse: true
                placeholderText: qsTrId("type_to_search_placeholder")
                onTextEdited: searchTimer.restart()
            }
            QuarnIconButton {
                objectName: "stashNameFilterErase"
                anchors.verticalCenter: searchField.verticalCenter
                iconSource: "/images/icon-erase-small.png"
                ToolTip.visible: hovered
                ToolTip.delay: QuarnStyle.tooltipDelay
                ToolTip.text: qsTrId("clear_search_tooltip")
                onClicked: {
                    searchField.text = "";
                    searchTimer.restart();
                }
            }
            Timer {
                id: searchTimer
                interval: dialog.searchDelay
                onTriggered: if (dialog.controller) dialog.controller.nameFilter = searchField.text
            }
        }

        GridView {
            id: slotGrid
            objectName: "stashSlotGrid"
            width: parent.width
            height: 5 * cellHeight
            clip: true
            cellWidth: dialog.slotSize + dialog.slotSpacing
            cellHeight: dialog.slotSize + dialog.slotSpacing
            model: dialog.controller ? dialog.controller.stashContent : []
            delegate: ContainerSlot {
                property bool pointed: false
                width: dialog.slotSize
                height: dialog.slotSize
                slotId: index
                typeID: modelData.displayTypeID
                cumulativeCount: modelData.cumulativeCount
                alternativeSlotString: modelData.countString
                lootvalueImageSourceUnderItem: modelData.lootvalueImageSourceUnderItem
                lootvalueImageSourceOverItem: modelData.lootvalueImageSourceOverItem
                ToolTip.visible: pointed && modelData.tooltipString !== ""
                ToolTip.delay: QuarnStyle.tooltipDelay
                ToolTip.text: modelData.tooltipString
                onSlotEntered: pointed = true
                onSlotExited: pointed = false
                onSlotClicked: if (dialog.controller) dialog.controller.slotClicked(modelData.typeID, button, modifiers)
            }
        }

        QuarnText {
            objectName: "stashFreeSlots"
            visible: dialog.controller ? !dialog.controller.hasUnlimitedSize : false
            text: qsTrId("stash_free_slots").arg(dialog.controller ? dialog.controller.freeSlots : 0)
        }

        Row {
            anchors.right: parent.right
            spacing: QuarnStyle.marginRelated

            QuarnButton {
                objectName: "stashManageLootContainersButton"
                text: qsTrId("managelootcontainer_caption")
                onClicked: if (dialog.controller) dialog.controller.requestOpenManageQuickLootDialog()
            }
            QuarnButton {
                objectName: "stashCloseButton"
                text: qsTrId("close")
                onClicked: if (dialog.controller) dialog.controller.closeButtonClicked()
            }
        }
    }
}
