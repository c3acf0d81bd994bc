import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The hunting session analyser: the session's figures as label and value, then the monsters killed and the items
// looted. Every value is a property of the controller (`widgetController`); number texts hold their variants from
// long to short and show the longest that fits. Names come from the game server and are shown as plain text.
QuarnSidebarWidget {
    id: huntingSession

    readonly property var controller: widgetController

    component ValueRow: Item {
        property string captionId: ""
        property string value: ""
        property color valueColor: "white"
        property string iconSource: ""
        width: parent ? parent.width : 0
        implicitHeight: valueText.implicitHeight
        QuarnText {
            id: captionText
            anchors.left: parent.left
            text: qsTrId(parent.captionId)
        }
        Image {
            id: rowIcon
            anchors.left: captionText.right
            anchors.leftMargin: 2
            anchors.verticalCenter: parent.verticalCenter
            source: parent.iconSource
            width: parent.iconSource !== "" ? implicitWidth : 0
        }
        QuarnText {
            id: valueText
            anchors.left: rowIcon.right
            anchors.leftMargin: 4
            anchors.right: parent.right
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            color: parent.valueColor
            text: parent.value
        }
    }

    // A heading and its lines, or one line saying there are none.
    component ListSection: Column {
        property string captionId: ""
        property string emptyId: ""
        property var lines: []
        width: parent ? parent.width : 0
        QuarnText { text: qsTrId(parent.captionId) }
        Repeater {
            model: parent.lines.length > 0 ? parent.lines : [qsTrId("subentry_prefix").arg(qsTrId(parent.emptyId))]
            QuarnText {
                objectName: "huntingSessionLine"
                width: parent ? parent.width : 0
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: modelData
            }
        }
    }

    caption: qsTrId("huntinganalyser_caption")
    iconSource: "/images/skin/classic/icon-huntingsessionanalyser-widget.png"
    minContentHeight: 30
    initialContentHeight: Math.min(rows.implicitHeight, 200)

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("huntinganalyser_lenshelp_caption")
        content: qsTrId("huntinganalyser_lenshelp")
    }

    Item {
        anchors.fill: parent

        QuarnIconButton {
            id: optionsButton
            objectName: "huntingSessionOptionsButton"
            anchors.right: parent.right
            anchors.top: parent.top
            width: 12
            height: 12
            z: 1
            padding: 0
            iconSource: pressed ? "/images/skin/classic/button-contextmenu-12x12-pressed.png"
                                : "/images/skin/classic/button-contextmenu-12x12-idle.png"
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("huntinganalyser_options_tooltip")
            onClicked: if (huntingSession.controller) huntingSession.controller.requestConfigurationContextMenu()
        }

        Flickable {
            anchors.fill: parent
            anchors.leftMargin: 2
            anchors.rightMargin: optionsButton.width + 2
            contentHeight: rows.implicitHeight
            clip: true

            Column {
                id: rows
                objectName: "huntingSessionRows"
                readonly property var c: huntingSession.controller
                width: parent.width
                spacing: 1

                ValueRow {
                    captionId: QT_TRID_NOOP("huntinganalyser_sessionlength")
                    value: rows.c ? rows.c.sessionLengthString : ""
                }
                ValueRow {
                    visible: !!rows.c && rows.c.showBaseXp
                    captionId: QT_TRID_NOOP("huntinganalyser_base_xpgain")
                    value: rows.c ? rows.c.baseAccumulatedXpString : ""
                }
                ValueRow {
                    captionId: QT_TRID_NOOP("huntinganalyser_xpgain")
                    value: rows.c ? rows.c.accumulatedXpString : ""
                }
                ValueRow {
                    visible: !!rows.c && rows.c.showBaseXp
                    captionId: QT_TRID_NOOP("huntinganalyser_base_xp_per_hour")
                    value: rows.c ? rows.c.baseXpPerHourString : ""
                }
                ValueRow {
                    captionId: QT_TRID_NOOP("huntinganalyser_xp_per_hour")
                    value: rows.c ? rows.c.xpPerHourString : ""
                }
                ValueRow {
                    captionId: QT_TRID_NOOP("huntinganalyser_gain")
                    value: rows.c ? rows.c.gainString : ""
                    iconSource: "/images/icon-goldcoin.png"
                }
                ValueRow {
                    captionId: QT_TRID_NOOP("huntinganalyser_waste")
                    value: rows.c ? rows.c.wasteString : ""
                    iconSource: "/images/icon-goldcoin.png"
                }
                ValueRow {
                    captionId: QT_TRID_NOOP("huntinganalyser_gain_waste_sum")
                    value: rows.c ? rows.c.gainWasteSumString : ""
                    valueColor: !rows.c || rows.c.gainWasteSum === 0 ? QuarnStyle.skillModifierZeroColor
                              : rows.c.gainWasteSum > 0 ? QuarnStyle.skillModifierPositiveColor
                              : QuarnStyle.skillModifierNegativeColor
                }
                ValueRow {
                    captionId: QT_TRID_NOOP("damage")
                    value: rows.c ? rows.c.damageString : ""
                }
                ValueRow {
                    captionId: QT_TRID_NOOP("huntinganalyser_dph")
                    value: rows.c ? rows.c.damagePerHourString : ""
                }
                ValueRow {
                    captionId: QT_TRID_NOOP("healing")
                    value: rows.c ? rows.c.healingString : ""
                }
                ValueRow {
                    captionId: QT_TRID_NOOP("huntinganalyser_hph")
                    value: rows.c ? rows.c.healingPerHourString : ""
                }
                ListSection {
                    objectName: "huntingSessionKills"
                    captionId: QT_TRID_NOOP("huntinganalyser_killed_monsters")
                    emptyId: QT_TRID_NOOP("huntinganalyser_no_kills")
                    lines: rows.c ? rows.c.killedMonsters : []
                }
                ListSection {
                    objectName: "huntingSessionLoot"
                    captionId: QT_TRID_NOOP("huntinganalyser_looted_items")
                    emptyId: QT_TRID_NOOP("huntinganalyser_no_loot")
                    lines: rows.c ? rows.c.lootedItems : []
                }
            }
        }
    }
}
