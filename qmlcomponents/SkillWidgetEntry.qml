import QtQuick 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One row of the player's values (`entry`, a SkillsWidgetEntryData): icon, caption, value and slim progress
// bar for a value row, a heading for a caption row, a line or a space for the separators, and the store
// button for the experience boost. Before a tooltip shows, `beforeTooltipFunction` lets the owner refresh
// every row.
Item {
    id: row

    property QtObject entry: null
    property var beforeTooltipFunction: null
    signal storeButtonClicked()

    readonly property int separatorType: entry ? entry.separatorType : SkillsWidgetEntryData.NONE
    readonly property bool isValueRow: entry !== null && separatorType === SkillsWidgetEntryData.NONE
    readonly property bool barShown: isValueRow && entry.progressBarVisible
    readonly property color valueColor: {
        if (!entry)
            return QuarnStyle.textColor
        switch (entry.valueStringColor) {
        case SkillsWidgetEntryData.MODIFIER_POSITIVE: return QuarnStyle.skillModifierPositiveColor
        case SkillsWidgetEntryData.MODIFIER_NEGATIVE: return QuarnStyle.skillModifierNegativeColor
        case SkillsWidgetEntryData.MODIFIER_ZERO: return QuarnStyle.skillModifierZeroColor
        }
        return QuarnStyle.textColor
    }

    visible: entry !== null && entry.entryVisible
    implicitHeight: !visible ? 0
        : isValueRow ? 15 + (barShown ? 4 : 0)
        : separatorType === SkillsWidgetEntryData.CAPTION ? 15
        : separatorType === SkillsWidgetEntryData.XP_BOOST_BUTTON ? (entry.showButton ? 24 : 0)
        : separatorType === SkillsWidgetEntryData.BIGGER_SPACE ? 8 : 5

    Image {
        id: icon
        visible: row.isValueRow && source != ""
        width: visible ? 12 : 0
        height: 12
        source: row.isValueRow ? row.entry.iconSource : ""
    }
    QuarnText {
        id: caption
        objectName: "skillCaption"
        visible: row.isValueRow || row.separatorType === SkillsWidgetEntryData.CAPTION
        anchors.left: icon.right
        anchors.leftMargin: icon.visible ? 3 : 0
        anchors.right: valueText.left
        elide: Text.ElideRight
        text: row.entry ? row.entry.caption : ""
    }
    QuarnText {
        id: valueText
        objectName: "skillValue"
        visible: row.isValueRow
        anchors.right: parent.right
        text: row.isValueRow ? row.entry.valueString : ""
        color: row.valueColor

        // One blink whenever the row reports a change of its value.
        SequentialAnimation on opacity {
            running: row.entry !== null && row.entry.changeHighlight
            loops: 2
            NumberAnimation { to: 0.2; duration: 150 }
            NumberAnimation { to: 1.0; duration: 150 }
        }
    }
    SlimProgressbar {
        objectName: "skillProgressBar"
        visible: row.barShown
        anchors.left: parent.left
        anchors.right: parent.right
        y: 15
        height: 3
        percent: row.isValueRow ? row.entry.progressBarValue : 0
        barColor: row.isValueRow ? row.entry.progressBarColor : "transparent"
    }
    QuarnHorizontalSeparator {
        visible: row.separatorType === SkillsWidgetEntryData.SEPARATOR
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }
    QuarnIconButton {
        objectName: "storeXpBoostButton"
        visible: row.separatorType === SkillsWidgetEntryData.XP_BOOST_BUTTON && row.entry.showButton
        anchors.centerIn: parent
        implicitWidth: 108
        implicitHeight: 20
        padding: 0
        iconSource: pressed ? "/images/button-store-storexp-down.png" : "/images/button-store-storexp-up.png"
        onClicked: row.storeButtonClicked()
    }

    // The program's tooltip: drawn on its own background above everything in the window, so the widget's edge does
    // not cut it and the rows do not show through it.
    Tooltip {
        objectName: "skillTooltipArea"
        anchors.fill: parent
        text: row.entry ? row.entry.tooltip : ""
        onBeforeTooltipShow: if (row.beforeTooltipFunction) row.beforeTooltipFunction()
    }
}
