import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A drop-down choice. `currentIndex` follows the choice; `activated(index)` tells a choice the player
// made (by mouse or by the arrow keys), not one set from outside. It is at least as wide as its longest
// choice, so that no choice is cut.
ComboBox {
    id: combo

    // The widest choice's text; reads the model so that a new list of choices measures anew.
    readonly property real widestChoiceWidth: {
        let widest = 0;
        if (model === undefined || model === null)
            return widest;
        for (let i = 0; i < count; ++i)
            widest = Math.max(widest, choiceMetrics.advanceWidth(textAt(i)));
        return Math.ceil(widest);
    }

    implicitHeight: QuarnStyle.controlHeight
    // The control's paddings hold the indicator; the text adds its own margin on the left.
    implicitWidth: Math.max(140, widestChoiceWidth + QuarnStyle.marginRelated + leftPadding + rightPadding + 2)
    font: QuarnStyle.defaultTextFont
    // A choice cut to fit a combo box made narrower than its choices shows whole while hovered.
    ToolTip.text: contentItem.truncated ? displayText : ""
    ToolTip.visible: hovered && ToolTip.text !== ""
    ToolTip.delay: QuarnStyle.tooltipDelay

    FontMetrics {
        id: choiceMetrics
        font: combo.font
    }

    contentItem: QuarnText {
        leftPadding: QuarnStyle.marginRelated
        text: combo.displayText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: combo.enabled ? QuarnStyle.textColor : QuarnStyle.disabledTextColor
    }
    background: QuarnFrame1PixelDown {
        fillColor: QuarnStyle.panelFillColor
    }
}
