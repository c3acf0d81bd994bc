import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One imbuement slot of a worn object: the imbuement's icon, name and time left, coloured by how much is left, or
// the empty slot's text. The name comes from the game server and is shown as plain text.
Item {
    id: imbuementInfo

    property string imbuementName: ""
    property int iconId: 0
    // Display variants, longest first, joined by U+009C.
    property string remainingTimeString: ""
    property int visualization: QuarnEnums.AlmostGone

    readonly property bool empty: imbuementName === ""
    readonly property color timeColor: visualization === QuarnEnums.AlmostNew ? QuarnStyle.green1
                                     : visualization === QuarnEnums.Used ? QuarnStyle.highlightColor
                                     : QuarnStyle.red1

    // The time's variants: the long one where it fits, else the compact one.
    readonly property var timeVariants: remainingTimeString.split("\u009c")

    implicitHeight: 18
    implicitWidth: 120

    TextMetrics {
        id: longTime
        font: timeText.font
        text: imbuementInfo.timeVariants[0]
    }
    Image {
        id: icon
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        visible: !imbuementInfo.empty
        source: imbuementInfo.empty ? "" : "image://imbuement-icons/" + imbuementInfo.iconId
    }
    QuarnText {
        objectName: "imbuementInfoName"
        anchors.left: icon.right
        anchors.leftMargin: 3
        anchors.right: timeText.left
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: imbuementInfo.empty ? QuarnStyle.disabledTextColor : QuarnStyle.textColor
        text: imbuementInfo.empty ? qsTrId("imbuement_tracker_empty_slot") : imbuementInfo.imbuementName
    }
    QuarnText {
        id: timeText
        objectName: "imbuementInfoTime"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(parent.width / 2, 70)
        horizontalAlignment: Text.AlignRight
        visible: !imbuementInfo.empty
        color: imbuementInfo.timeColor
        text: longTime.width <= width ? imbuementInfo.timeVariants[0]
                                      : imbuementInfo.timeVariants[imbuementInfo.timeVariants.length - 1]
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
        ToolTip.visible: containsMouse && !imbuementInfo.empty
        ToolTip.text: qsTrId("imbuing_time_remaining").arg(imbuementInfo.timeVariants[0])
    }
}
