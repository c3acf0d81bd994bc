import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A text on one line that ends in an ellipsis where its box is too narrow for it, and then shows whole in a tooltip
// while the pointer rests on it: a name or a label that a narrow window must shorten is never lost.
QuarnText {
    id: label

    elide: Text.ElideRight
    maximumLineCount: 1
    ToolTip.text: truncated ? text : ""
    ToolTip.visible: hover.hovered && truncated
    ToolTip.delay: QuarnStyle.tooltipDelay

    HoverHandler {
        id: hover
    }
}
