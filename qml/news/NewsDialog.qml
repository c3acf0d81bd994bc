import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The compendium: one tab per news category, a page of at most ten entries newest first, each
// opening to its rich text, and the page buttons below.
QuarnDialog {
    id: dialog
    objectName: "newsDialog"

    property QtObject controller: null
    // The dialog tab of each entry of the controller's category list, in its order.
    readonly property var tabValues: [NewsDialogController.GameContents, NewsDialogController.ClientFeatures,
        NewsDialogController.UsefulInfo, NewsDialogController.MajorUpdates, NewsDialogController.Support]
    readonly property int activeTab: controller ? controller.dialogTab : NewsDialogController.NoTabInitialState
    readonly property int pageCount: controller ? Math.ceil(controller.maxEntryCount / controller.maxEntriesPerPage) : 0
    readonly property int page: controller ? Math.ceil((controller.queriedEntriesBegin + 1) / controller.maxEntriesPerPage) : 0

    caption: qsTrId("news_dialog_caption")
    onReturnPressedFunction: controller ? function() {} : null
    onCancelPressedFunction: controller ? function() { dialog.controller.requestClose(); } : null

    Column {
        spacing: QuarnStyle.marginRelated * 2
        width: 560

        Row {
            id: tabRow
            objectName: "newsTabs"
            width: parent.width
            spacing: 2

            Repeater {
                model: dialog.controller ? dialog.controller.categoryList : []

                QuarnButton {
                    readonly property int tab: dialog.tabValues[index]

                    objectName: "newsTab" + tab
                    width: (tabRow.width - 4 * tabRow.spacing) / 5
                    checked: dialog.activeTab === tab
                    highlighted: checked
                    icon.source: modelData.imageUrl
                    text: modelData.name
                    ToolTip.visible: hovered
                    ToolTip.delay: QuarnStyle.tooltipDelay
                    ToolTip.text: modelData.description
                    onClicked: if (dialog.controller) dialog.controller.requestTabSwitch(tab)
                }
            }
        }

        ListView {
            id: entries
            objectName: "newsEntries"
            width: parent.width
            height: 360
            clip: true
            spacing: 2
            model: dialog.controller ? dialog.controller.entryList : []
            ScrollBar.vertical: ScrollBar {}

            delegate: QuarnFrame1PixelDown {
                id: entryFrame
                objectName: "newsEntry" + modelData.id

                property bool open: false

                width: ListView.view.width - 12
                height: headline.height + (open ? body.height + QuarnStyle.marginRelated : 0) + 2 * QuarnStyle.marginRelated
                fillColor: QuarnStyle.panelFillColor

                function toggle() {
                    open = !open;
                    if (open && dialog.controller)
                        dialog.controller.openedNewsEntry(modelData.id);
                }

                Component.onCompleted: {
                    if (dialog.controller && modelData.id === dialog.controller.autoOpenNewsEntryID) {
                        toggle();
                        entries.positionViewAtIndex(index, ListView.Beginning);
                    }
                }

                Text {
                    id: headline
                    objectName: "newsHeadline"
                    x: QuarnStyle.marginRelated
                    y: QuarnStyle.marginRelated
                    width: parent.width - 2 * QuarnStyle.marginRelated - expand.width
                    textFormat: Text.RichText
                    wrapMode: Text.Wrap
                    font: QuarnStyle.defaultTextFont
                    color: modelData.isRead ? QuarnStyle.textColor : "white"
                    text: modelData.stylesheet + modelData.headline

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: if (dialog.controller) dialog.controller.linkHoverChanged(true)
                        onExited: if (dialog.controller) dialog.controller.linkHoverChanged(false)
                        onClicked: entryFrame.toggle()
                    }
                }

                QuarnButton {
                    id: expand
                    anchors.right: parent.right
                    anchors.rightMargin: QuarnStyle.marginRelated
                    y: QuarnStyle.marginRelated
                    width: 18
                    height: 18
                    text: entryFrame.open ? "-" : "+"
                    highlighted: !modelData.isRead
                    onClicked: entryFrame.toggle()
                }

                Text {
                    id: body
                    objectName: "newsBody"
                    visible: entryFrame.open
                    x: QuarnStyle.marginRelated
                    anchors.top: headline.bottom
                    anchors.topMargin: QuarnStyle.marginRelated
                    width: parent.width - 2 * QuarnStyle.marginRelated
                    textFormat: Text.RichText
                    wrapMode: Text.Wrap
                    font: QuarnStyle.defaultTextFont
                    color: QuarnStyle.textColor
                    text: entryFrame.open ? modelData.stylesheet + modelData.text : ""
                    onLinkActivated: if (dialog.controller) dialog.controller.linkClicked(link)
                    onLinkHovered: if (dialog.controller) dialog.controller.linkHoverChanged(link !== "")
                }
            }
        }

        Item {
            width: parent.width
            height: closeButton.height

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: QuarnStyle.marginRelated

                QuarnButton {
                    objectName: "newsPreviousPage"
                    text: qsTrId("previous_page")
                    enabled: dialog.controller !== null && dialog.controller.queriedEntriesBegin > 0
                    onClicked: dialog.controller.showNewsWithLowerIndex()
                }
                QuarnText {
                    objectName: "newsPageIndicator"
                    anchors.verticalCenter: parent.verticalCenter
                    color: QuarnStyle.textColor
                    text: dialog.page + " / " + dialog.pageCount
                }
                QuarnButton {
                    objectName: "newsNextPage"
                    text: qsTrId("next_page")
                    enabled: dialog.controller !== null && dialog.controller.queriedEntriesEnd < dialog.controller.maxEntryCount
                    onClicked: dialog.controller.showNewsWithHigherIndex()
                }
            }

            QuarnButton {
                id: closeButton
                objectName: "newsCloseButton"
                anchors.right: parent.right
                text: qsTrId("close")
                onClicked: if (dialog.controller) dialog.controller.requestClose()
            }
        }
    }
}
