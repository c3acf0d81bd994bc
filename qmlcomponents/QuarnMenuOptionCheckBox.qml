import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// An option that is on or off: a square mark and its caption, as the option pages and widget menus
// show them.
CheckBox {
    id: box

    implicitHeight: QuarnStyle.controlHeight
    spacing: QuarnStyle.marginRelated

    indicator: QuarnFrame1PixelDown {
        x: box.leftPadding
        y: (box.height - height) / 2
        width: 12
        height: 12
        fillColor: QuarnStyle.panelFillColor

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            color: QuarnStyle.highlightColor
            visible: box.checked
        }
    }
    contentItem: QuarnText {
        leftPadding: box.indicator.width + box.spacing
        text: box.text
        verticalAlignment: Text.AlignVCenter
        color: box.enabled ? QuarnStyle.textColor : QuarnStyle.disabledTextColor
    }
}
