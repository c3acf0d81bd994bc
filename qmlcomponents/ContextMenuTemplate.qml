import QtQuick 2.15
import "qrc:/qmlcomponents"

// The context menu: one line per entry of the controller's list, in order. A click on a line
// or on its check box emits the entry's "toggled" and then its "triggered", which closes the
// menu. The menu is as wide as its widest line.
Rectangle {
    id: menu
    objectName: "contextMenu"

    property QtObject controller: null
    readonly property var entries: controller ? controller.entries : []
    readonly property int padding: 2
    readonly property int lineHeight: 16
    readonly property int separatorHeight: 5
    // Grows with every line made; starts again when the list is emptied, so that a shorter
    // menu shown later does not keep an earlier width.
    property real widestLine: 0

    width: widestLine + 2 * padding
    height: linesHeight() + 2 * padding
    color: "#1c2838"
    border.color: "#6a7f99"

    // Summed here rather than read from the column, whose layout waits for the next frame.
    function linesHeight() {
        var total = 0;
        for (var i = 0; i < entries.length; ++i)
            total += entries[i].isSeparator ? separatorHeight : lineHeight;
        return total;
    }

    onEntriesChanged: if (entries.length === 0) widestLine = 0

    // Clicks between the lines stay on the menu instead of closing it through the shield.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    Column {
        x: menu.padding
        y: menu.padding

        Repeater {
            model: menu.entries

            delegate: Item {
                id: line
                objectName: "contextMenuLine"

                readonly property bool isSeparator: modelData.isSeparator
                // The box's own state: the entry's, until the box is clicked.
                property bool boxChecked: modelData.checked
                readonly property real neededWidth: isSeparator ? 0
                    : box.width + 4 + caption.implicitWidth + (hint.text !== "" ? 24 + hint.implicitWidth : 0) + 8

                width: menu.widestLine
                height: isSeparator ? menu.separatorHeight : menu.lineHeight

                Component.onCompleted: menu.widestLine = Math.max(menu.widestLine, neededWidth)

                function click(checked) {
                    modelData.toggled(checked);
                    modelData.triggered();
                }

                Rectangle {
                    visible: line.isSeparator
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 1
                    color: "#6a7f99"
                }

                // The line under the pointer lights up, so that the player sees which line a click takes; its
                // texts turn dark on the light fill.
                readonly property bool lit: {
                    if (isSeparator || !pointerArea.containsMouse)
                        return false;
                    const at = lineReach.mapFromItem(pointerArea, pointerArea.mouseX, pointerArea.mouseY);
                    return at.x >= 0 && at.y >= 0 && at.x < lineReach.width && at.y < lineReach.height;
                }

                // A line takes the menu's rim beside it too: the menu opens with its corner under the pointer, so
                // that the first line lies under the pointer at once, lit, and a click right there takes it.
                Item {
                    id: lineReach
                    anchors.fill: parent
                    anchors.leftMargin: -menu.padding
                    anchors.rightMargin: -menu.padding
                    anchors.topMargin: index === 0 ? -menu.padding : 0
                    anchors.bottomMargin: index === menu.entries.length - 1 ? -menu.padding : 0
                }

                Rectangle {
                    objectName: "contextMenuLineHighlight"
                    anchors.fill: lineReach
                    visible: line.lit
                    color: QuarnStyle.highlightColor
                }

                MouseArea {
                    id: lineArea
                    objectName: "contextMenuLineArea"
                    anchors.fill: lineReach
                    enabled: !line.isSeparator
                    onClicked: line.click(!line.boxChecked)
                }

                Rectangle {
                    id: box
                    objectName: "contextMenuCheckBox"
                    x: 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    visible: !line.isSeparator && modelData.checkable
                    color: "transparent"
                    border.color: line.lit ? QuarnStyle.darkTextColor : "#d8d8d8"

                    Rectangle {
                        anchors.centerIn: parent
                        width: 6
                        height: 6
                        visible: line.boxChecked
                        color: line.lit ? QuarnStyle.darkTextColor : "#f0f0f0"
                    }

                    MouseArea {
                        id: boxArea
                        objectName: "contextMenuCheckBoxArea"
                        anchors.fill: parent
                        enabled: box.visible
                        onClicked: {
                            line.boxChecked = !line.boxChecked;
                            line.click(line.boxChecked);
                        }
                    }
                }

                Text {
                    id: caption
                    x: box.x + box.width + 4
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !line.isSeparator
                    text: modelData.text
                    color: line.lit ? QuarnStyle.darkTextColor : "#f0f0f0"
                }

                Text {
                    id: hint
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !line.isSeparator && text !== ""
                    text: modelData.shortcutString
                    color: line.lit ? QuarnStyle.darkTextColor : "#a0a8b4"
                }
            }
        }
    }

    // Where the pointer rests over the menu, for the lit line: one area above all the lines, which lets every click
    // through to them. A line's own area would learn of the pointer when the menu shows under it, but not always
    // that the pointer left before the menu's first frame, and two lines could stay lit.
    MouseArea {
        id: pointerArea
        objectName: "contextMenuPointerArea"
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
    }
}
