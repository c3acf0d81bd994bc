import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One choice of a group: a round mark and its caption. Buttons with the same parent (or ButtonGroup)
// exclude each other.
RadioButton {
    id: button

    implicitHeight: QuarnStyle.controlHeight
    spacing: QuarnStyle.marginRelated

    indicator: Rectangle {
        x: button.leftPadding
        y: (button.height - height) / 2
        width: 12
        height: 12
        radius: 6
        color: QuarnStyle.panelFillColor
        border.color: QuarnStyle.frameLightColor

        Rectangle {
            anchors.centerIn: parent
            width: 6
            height: 6
            radius: 3
            color: QuarnStyle.highlightColor
            visible: button.checked
        }
    }
    contentItem: QuarnText {
        leftPadding: button.indicator.width + button.spacing
        text: button.text
        verticalAlignment: Text.AlignVCenter
        color: button.enabled ? QuarnStyle.textColor : QuarnStyle.disabledTextColor
    }
}
