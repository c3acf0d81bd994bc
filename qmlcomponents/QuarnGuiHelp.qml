import QtQuick 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A small question mark beside a control that explains it in a tooltip while the pointer rests on it.
Rectangle {
    id: help

    property string helpText

    implicitWidth: 14
    implicitHeight: 14
    radius: width / 2
    color: QuarnStyle.buttonColor
    border.color: QuarnStyle.frameLightColor

    QuarnText {
        anchors.centerIn: parent
        text: "?"
        font.bold: true
        color: QuarnStyle.textColor
    }

    TooltipArea {
        anchors.fill: parent
        delegate: Component {
            TooltipTemplate {
                text: help.helpText
                tooltipMaxWidth: QuarnStyle.guiHelpTooltipWidth
            }
        }
    }
}
