import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A drop-down choice. `currentIndex` follows the choice; `activated(index)` tells a choice the player
// made (by mouse or by the arrow keys), not one set from outside.
ComboBox {
    id: combo

    implicitHeight: QuarnStyle.controlHeight
    implicitWidth: 140
    font: QuarnStyle.defaultTextFont

    contentItem: QuarnText {
        leftPadding: QuarnStyle.marginRelated
        rightPadding: combo.indicator.width
        text: combo.displayText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: combo.enabled ? QuarnStyle.textColor : QuarnStyle.disabledTextColor
    }
    background: QuarnFrame1PixelDown {
        fillColor: QuarnStyle.panelFillColor
    }
}
