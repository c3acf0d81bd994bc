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

    // The time's variants: the long one where it and the name fit, else the compact one.
    readonly property var timeVariants: remainingTimeString.split("\u009c")
    readonly property real timeRoom: Math.min(width / 2, 70)
    // Beside the name: the icon with its margin and the gap before the time.
    readonly property bool longTimeFits: longTime.advanceWidth <= timeRoom
        && nameMetrics.advanceWidth <= width - icon.width - 3 - 4 - longTime.advanceWidth
    readonly property string shownTime: longTimeFits ? timeVariants[0] : timeVariants[timeVariants.length - 1]

    implicitHeight: 18
    implicitWidth: 120
    // The name and the time whole, where the slot is too narrow for them.
    ToolTip.visible: hover.containsMouse && (!empty || nameText.truncated)
    ToolTip.delay: QuarnStyle.tooltipDelay
    ToolTip.text: empty ? nameText.text : imbuementName + "\n" + qsTrId("imbuing_time_remaining").arg(timeVariants[0])

    TextMetrics {
        id: longTime
        font: timeText.font
        text: imbuementInfo.timeVariants[0]
    }
    TextMetrics {
        id: shownTimeMetrics
        font: timeText.font
        text: imbuementInfo.shownTime
    }
    TextMetrics {
        id: nameMetrics
        font: nameText.font
        text: nameText.text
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
        id: nameText
        objectName: "imbuementInfoName"
        anchors.left: icon.right
        anchors.leftMargin: 3
        anchors.right: imbuementInfo.empty ? parent.right : timeText.left
        anchors.rightMargin: imbuementInfo.empty ? 0 : 4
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
        width: Math.min(imbuementInfo.timeRoom, Math.ceil(shownTimeMetrics.advanceWidth))
        horizontalAlignment: Text.AlignRight
        visible: !imbuementInfo.empty
        color: imbuementInfo.timeColor
        text: imbuementInfo.shownTime
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
    }
}
