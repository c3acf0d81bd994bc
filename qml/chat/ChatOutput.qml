import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One chat view: the lines of a channel model, newest at the bottom, each rich text with its
// selection. Dragging selects through the model, a click on a keyword link sends the keyword, and
// any other click goes to the model's mouse controls.
Item {
    id: output

    property QtObject chatModel: null
    property QtObject chatController: null
    readonly property int lineMargin: 4

    function scrollToEnd() {
        lines.positionViewAtBeginning();
    }

    onWidthChanged: if (chatModel) chatModel.setChatWidth(width - 2 * lineMargin)
    onChatModelChanged: if (chatModel) chatModel.setChatWidth(width - 2 * lineMargin)

    Rectangle {
        anchors.fill: parent
        color: "#1a1a1a"
    }

    ListView {
        id: lines
        objectName: "chatLines"
        anchors.fill: parent
        anchors.margins: output.lineMargin
        // Row 0 is the newest line: the list grows upwards from the bottom.
        verticalLayoutDirection: ListView.BottomToTop
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: output.chatModel
        ScrollBar.vertical: ScrollBar {}

        onAtYBeginningChanged: if (output.chatModel) output.chatModel.setAutoScrollToEnd(atYBeginning)

        delegate: TextEdit {
            id: line
            objectName: "chatLine"
            width: lines.width
            height: model.sizeHint.height
            readOnly: true
            selectByMouse: false
            textFormat: TextEdit.RichText
            wrapMode: TextEdit.Wrap
            font.family: "Verdana"
            font.pointSize: 8
            font.bold: true
            color: "#f0f0f0"
            text: model.chatText
            selectionColor: "#506080"
            property int selectionStartIndex: model.selectionStartIndex
            property int selectionEndIndex: model.selectionEndIndex
            onSelectionStartIndexChanged: select(selectionStartIndex, selectionEndIndex)
            onSelectionEndIndexChanged: select(selectionStartIndex, selectionEndIndex)
            Component.onCompleted: select(selectionStartIndex, selectionEndIndex)
        }
    }

    MouseArea {
        id: mouse
        objectName: "chatOutputMouseArea"
        anchors.fill: lines
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
        property bool dragged: false

        function lineAt(x, y) {
            const row = lines.indexAt(x + lines.contentX, y + lines.contentY);
            return { row: row, item: row < 0 ? null : lines.itemAtIndex(row) };
        }
        function cursorIn(hit, x, y) {
            const point = mapToItem(hit.item, x, y);
            return hit.item.positionAt(point.x, point.y);
        }

        onPressed: {
            dragged = false;
            const hit = lineAt(mouse.x, mouse.y);
            if (!output.chatModel || mouse.button !== Qt.LeftButton)
                return;
            // A press beside the lines still ends what was selected.
            if (hit.item)
                output.chatModel.startNewSelection(hit.row, cursorIn(hit, mouse.x, mouse.y));
            else
                output.chatModel.startNewSelection(0, 0);
        }
        onPositionChanged: {
            const hit = lineAt(mouse.x, mouse.y);
            if (!output.chatModel || !hit.item || !(mouse.buttons & Qt.LeftButton))
                return;
            dragged = true;
            output.chatModel.updateSelection(hit.row, cursorIn(hit, mouse.x, mouse.y));
        }
        onClicked: {
            const hit = lineAt(mouse.x, mouse.y);
            if (!output.chatModel || !hit.item || dragged)
                return;
            const point = mapToItem(hit.item, mouse.x, mouse.y);
            const link = hit.item.linkAt(point.x, point.y);
            if (link !== "" && mouse.button === Qt.LeftButton && mouse.modifiers === Qt.NoModifier) {
                if (output.chatController)
                    output.chatController.sendKeyword(link);
                return;
            }
            output.chatModel.onChannelClicked(hit.row, mouse.button, mouse.modifiers);
        }
        onDoubleClicked: {
            const hit = lineAt(mouse.x, mouse.y);
            if (!output.chatModel || !hit.item)
                return;
            output.chatModel.selectTextPassage(hit.row, 0, hit.item.length);
        }
    }
}
