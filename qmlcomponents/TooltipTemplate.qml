import QtQuick 2.15

// The text tooltip of the Tooltip item: wraps at the maximum width when one is set, else at
// the window's width, less the margins.
Rectangle {
    id: root

    property int tooltipMaxWidth: 0
    property bool useRichText: false
    property int clientWidth: parent ? parent.width : 0
    property alias text: tooltipText.text

    color: QuarnStyle.tooltipBackgroundColor
    border.width: 1
    border.color: "black"
    width: textColumn.width + 2 * QuarnStyle.tooltipBorderMargin
    height: textColumn.height + 2 * QuarnStyle.tooltipBorderMargin

    Column {
        id: textColumn
        width: Math.min(tooltipText.implicitWidth, tooltipText.contentWidth)
        anchors.centerIn: parent

        Text {
            id: tooltipText
            font: QuarnStyle.tooltipFont
            color: QuarnStyle.tooltipTextColor
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            textFormat: root.useRichText ? Text.RichText : Text.AutoText
            width: (root.tooltipMaxWidth > 0 ? Math.min(root.clientWidth, root.tooltipMaxWidth) : root.clientWidth)
                   - 2 * QuarnStyle.tooltipBorderMargin
        }
    }
}
