import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A house action's button: disabled while the server names a reason against the action, which then shows as its
// tooltip (also over the disabled button).
Item {
    id: actionButton

    property alias text: button.text
    property string disabledReason: ""
    signal clicked()

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    QuarnButton {
        id: button
        objectName: "houseActionButton"
        anchors.fill: parent
        enabled: actionButton.disabledReason.length === 0
        onClicked: actionButton.clicked()
    }

    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }

    ToolTip {
        visible: hover.containsMouse && actionButton.disabledReason.length > 0
        closePolicy: QuarnStyle.tooltipClosePolicy
        contentItem: QuarnText {
            textFormat: Text.StyledText
            text: actionButton.disabledReason
            color: QuarnStyle.tooltipTextColor
        }
        background: Rectangle { color: QuarnStyle.tooltipBackgroundColor }
    }
}
