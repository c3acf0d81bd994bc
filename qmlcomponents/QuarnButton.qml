import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The program's push button: a raised caption that sinks while pressed and greys out while disabled. A checked button
// (the chosen one of a group) is lit in the highlight colour, so that the choice shows at a glance. One that Tab led
// the keys to looks hovered.
Button {
    id: button

    // The fill of a checked button.
    property color checkedFillColor: QuarnStyle.highlightColor

    implicitWidth: Math.max(86, contentItem.implicitWidth + 4 * QuarnStyle.marginRelated)
    implicitHeight: QuarnStyle.controlHeight
    padding: 2
    // A caption cut to fit the button shows whole while hovered.
    ToolTip.text: contentItem.truncated ? text : ""
    ToolTip.visible: hovered && ToolTip.text !== ""
    ToolTip.delay: QuarnStyle.tooltipDelay
    // The shared tooltip takes its text when it opens: one still open on this button (hidden with its dialog while a
    // question is answered) would otherwise come back with the old text after an answer changed it.
    ToolTip.onTextChanged: {
        if (ToolTip.toolTip.parent === button)
            ToolTip.toolTip.text = ToolTip.text;
    }
    // A press ends the tooltip of what lies under the pointer, this button's or its area's, also one still waiting for
    // its delay: the close policy closes only a shown one, and a button clicked before the delay would have its tip
    // come after the click, over the controls around it.
    onPressed: ToolTip.toolTip.close()

    contentItem: QuarnText {
        text: button.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: !button.enabled ? QuarnStyle.disabledTextColor
            : button.checked && !button.down ? QuarnStyle.darkTextColor : QuarnStyle.textColor
    }
    background: QuarnFrame1PixelDown {
        bevelWidth: 1
        raised: !button.down && !button.checked
        fillColor: button.down ? QuarnStyle.buttonPressedColor
            : button.checked ? button.checkedFillColor
            : button.hovered || button.visualFocus ? QuarnStyle.buttonHoveredColor : QuarnStyle.buttonColor
    }
}
