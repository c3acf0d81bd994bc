import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The chat window below the map: the tab bar of the open channels, the current channel with the
// secondary view beside it, and the input line with its volume and chat-mode buttons. The chat
// controller sets the models and reads and writes the input line's properties.
Item {
    id: chat
    objectName: "chat"

    property QtObject chatController: null
    property QtObject chatChannelModel: null
    property QtObject chatChannelTabModel: null
    property QtObject secondaryChatChannelModel: null
    property alias currentChatInput: input.text
    // Set when the line was sent, also by the hotkey that takes Return before the input sees it.
    property alias chatInputLineJustSent: input.lineJustSent
    readonly property string currentChatInputselectedText: input.selectedText
    // -1 whisper, 0 say, 1 yell.
    property int currentSpeechVolume: 0
    property string currentSpeechVolumeButtonState: ""
    // Set by the game window while the keys type into the chat.
    property bool keepInputFocus: parent && parent.keepChatInputFocus !== undefined ? parent.keepChatInputFocus : false
    readonly property int tabWidth: 96

    onKeepInputFocusChanged: if (keepInputFocus) input.forceActiveFocus()

    function onSelectAllChatInput() {
        input.selectAll();
    }
    function onTriggerScrollChatListToEnd() {
        primaryOutput.scrollToEnd();
    }
    function onTriggerScrollSecondaryChatListToEnd() {
        secondaryOutput.scrollToEnd();
    }
    function sendInput() {
        if (!chatController)
            return;
        input.text = chatController.sendChatMessage(input.text, currentSpeechVolume);
        currentSpeechVolumeButtonState = "";
    }
    function updateHiddenTabs() {
        if (!chatChannelTabModel)
            return;
        const left = Math.max(0, Math.floor(tabs.contentX / tabWidth + 0.01));
        const right = Math.max(0, tabs.count - Math.ceil((tabs.contentX + tabs.width) / tabWidth - 0.01));
        chatChannelTabModel.setNumberOfHiddenTabs(left, right);
    }
    // The label of a tab by its highlight; each stands out from the tabs' fill.
    function highlightColour(highlight) {
        switch (highlight) {
        case 1: return "#f0f0f0";
        case 2: return "#f0a040";
        case 3: return "#ff8080";
        default: return "#c0c0c0";
        }
    }
    function volumeName(volume) {
        return volume < 0 ? qsTrId("chat_volume_whisper") : volume > 0 ? qsTrId("chat_volume_yell")
                                                                       : qsTrId("chat_volume_say");
    }

    Rectangle {
        anchors.fill: parent
        color: QuarnStyle.frameFillColor
    }

    Row {
        id: tabBar
        objectName: "chatTabBar"
        x: 0
        y: 0
        width: parent.width
        height: 20

        QuarnButton {
            id: scrollLeft
            objectName: "chatScrollLeftButton"
            implicitWidth: 16
            height: parent.height
            text: "<"
            Rectangle {
                anchors.fill: parent
                color: chat.chatChannelTabModel && chat.chatChannelTabModel.leftButtonHighlight > 0
                    ? chat.highlightColour(chat.chatChannelTabModel.leftButtonHighlight) : "transparent"
                opacity: 0.5
            }
            onClicked: tabs.contentX = Math.max(0, tabs.contentX - chat.tabWidth)
        }

        ListView {
            id: tabs
            objectName: "chatTabs"
            width: tabBar.width - scrollLeft.width - scrollRight.width - channelButtons.width
            height: tabBar.height
            orientation: ListView.Horizontal
            clip: true
            interactive: false
            model: chat.chatChannelTabModel
            onContentXChanged: chat.updateHiddenTabs()
            onWidthChanged: chat.updateHiddenTabs()
            onCountChanged: chat.updateHiddenTabs()

            delegate: Rectangle {
                id: tab
                objectName: "chatTab"
                width: chat.tabWidth
                height: tabs.height
                color: model.tabHighlight === 1 ? "#505050" : "#383838"
                border.color: "#1c1c1c"
                property int highlight: model.tabHighlight
                property bool blink: false

                QuarnText {
                    objectName: "chatTabName"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: model.channelName
                    color: tab.blink ? "#ffffff" : chat.highlightColour(tab.highlight)
                }
                Timer {
                    running: tab.highlight === 2
                    interval: 250
                    repeat: true
                    onTriggered: tab.blink = !tab.blink
                    onRunningChanged: tab.blink = false
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    property int pressedIndex: -1
                    onPressed: pressedIndex = index
                    onReleased: {
                        // Released over another tab: the tab is dragged there.
                        const point = mapToItem(tabs.contentItem, mouse.x, mouse.y);
                        const target = tabs.indexAt(point.x, tabs.height / 2);
                        if (mouse.button === Qt.LeftButton && target >= 0 && target !== pressedIndex)
                            chat.chatChannelTabModel.moveTab(pressedIndex, target);
                    }
                    onClicked: {
                        if (mouse.button === Qt.LeftButton)
                            chat.chatChannelTabModel.onMakeChannelWithRowIdCurrent(index);
                        chat.chatChannelTabModel.onChannelTabClicked(index, mouse.button, mouse.modifiers);
                    }
                }
            }
        }

        QuarnButton {
            id: scrollRight
            objectName: "chatScrollRightButton"
            implicitWidth: 16
            height: parent.height
            text: ">"
            Rectangle {
                anchors.fill: parent
                color: chat.chatChannelTabModel && chat.chatChannelTabModel.rightButtonHighlight > 0
                    ? chat.highlightColour(chat.chatChannelTabModel.rightButtonHighlight) : "transparent"
                opacity: 0.5
            }
            onClicked: tabs.contentX = Math.max(0, Math.min(tabs.contentWidth - tabs.width, tabs.contentX + chat.tabWidth))
        }

        Row {
            id: channelButtons
            height: parent.height

            QuarnButton {
                objectName: "chatCloseChannelButton"
                implicitWidth: 20
                height: parent.height
                text: "x"
                ToolTip.text: qsTrId("chat_close_channel_tooltip")
                enabled: chat.chatChannelModel ? chat.chatChannelModel.canBeClosed : false
                onClicked: chat.chatChannelModel.closeChannel()
            }
            QuarnButton {
                objectName: "chatOpenChannelListButton"
                implicitWidth: 20
                height: parent.height
                text: "+"
                ToolTip.text: qsTrId("chat_open_channel_tooltip")
                onClicked: if (chat.chatController) chat.chatController.requestChannelList()
            }
            QuarnButton {
                objectName: "chatIgnoreListButton"
                implicitWidth: 20
                height: parent.height
                text: "!"
                ToolTip.text: qsTrId("chat_ignore_list_tooltip")
                onClicked: if (chat.chatController) chat.chatController.openWhiteBlacklistDialog()
            }
            // Who may locate the player; it flashes while the locate spell of someone not allowed was suppressed.
            QuarnIconButton {
                objectName: "chatExivaOptionsButton"
                implicitWidth: 20
                height: parent.height
                iconSource: chat.chatController && chat.chatController.exivaSuppressedFlash
                            ? "/images/icon-exiva-flash.png" : "/images/icon-exiva.png"
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("exivaoptions_caption")
                onClicked: if (chat.chatController) chat.chatController.openExivaOptionsDialog()
            }
        }
    }

    Item {
        id: outputs
        anchors.top: tabBar.bottom
        anchors.bottom: inputRow.top
        width: parent.width

        ChatOutput {
            id: primaryOutput
            objectName: "primaryChatOutput"
            width: chat.secondaryChatChannelModel ? Math.floor(parent.width / 2) : parent.width
            height: parent.height
            chatModel: chat.chatChannelModel
            chatController: chat.chatController
        }

        ChatOutput {
            id: secondaryOutput
            objectName: "secondaryChatOutput"
            x: primaryOutput.width + 1
            width: parent.width - x
            height: parent.height
            visible: chat.secondaryChatChannelModel !== null
            chatModel: chat.secondaryChatChannelModel
            chatController: chat.chatController

            MouseArea {
                // The frame's own clicks: the secondary channel's menu.
                anchors.top: parent.top
                width: parent.width
                height: 4
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: if (chat.chatController) chat.chatController.onSecondaryChannelClicked(mouse.button, mouse.modifiers)
            }
        }
    }

    Row {
        id: inputRow
        anchors.bottom: parent.bottom
        width: parent.width
        height: 22
        spacing: 2

        QuarnButton {
            id: volumeButton
            objectName: "chatVolumeButton"
            implicitWidth: 56
            height: parent.height
            text: chat.volumeName(chat.currentSpeechVolume)
            ToolTip.text: qsTrId("chat_volume_tooltip").arg(text)
            onClicked: {
                chat.currentSpeechVolume = chat.currentSpeechVolume >= 1 ? -1 : chat.currentSpeechVolume + 1;
                chat.currentSpeechVolumeButtonState = String(chat.currentSpeechVolume);
            }
        }

        TextField {
            id: input
            objectName: "chatInput"
            width: inputRow.width - volumeButton.width - chatModeButton.width - 2 * inputRow.spacing
            height: parent.height
            selectByMouse: true
            maximumLength: 255
            font.pixelSize: 11
            // Page Up and Page Down step through the sent lines; the arrow keys walk, as everywhere. Right after a
            // line was sent, the empty line says so.
            property bool lineJustSent: false
            placeholderText: activeFocus && lineJustSent ? qsTrId("chat_input_page_up_recalls_hint") : ""
            onAccepted: {
                chat.sendInput();
                lineJustSent = true;
            }
            onPressed: if (chat.chatController) chat.chatController.onChatInputClicked()
            Keys.onPressed: {
                lineJustSent = false;
                // The keypad's Page Up and Page Down walk diagonally.
                if (!chat.chatController || (event.modifiers & Qt.KeypadModifier))
                    return;
                if (event.key === Qt.Key_PageUp) {
                    // Nothing sent yet: what the player writes stays.
                    const older = chat.chatController.getOlderChatInputHistoryEntry();
                    if (older !== "")
                        text = older;
                    event.accepted = true;
                } else if (event.key === Qt.Key_PageDown) {
                    text = chat.chatController.getNewerChatInputHistoryEntry();
                    event.accepted = true;
                }
            }

            QuarnText {
                objectName: "chatMessageIgnoredHint"
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                visible: chat.chatController ? chat.chatController.messageIgnoredFlash : false
                text: qsTrId("chat_message_ignored_hint")
                color: QuarnStyle.red1
            }
            QuarnText {
                objectName: "chatExivaSuppressedHint"
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                visible: chat.chatController ? chat.chatController.exivaSuppressedFlash && !chat.chatController.messageIgnoredFlash : false
                text: qsTrId("chat_exiva_suppressed_hint")
                color: QuarnStyle.red1
            }
        }

        QuarnButton {
            id: chatModeButton
            objectName: "chatModeButton"
            implicitWidth: 70
            height: parent.height
            text: chat.chatController && chat.chatController.chatMode !== 0 ? qsTrId("chat_mode_on") : qsTrId("chat_mode_off")
            onClicked: if (chat.chatController) chat.chatController.onChatModeButtonClicked()
        }
    }
}
