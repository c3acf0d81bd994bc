import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The party hunt analyser: the party session's length, its loot valuation and totals, then one entry per member
// (sorted by name) with its balance, damage and healing. Member names come from the game server and are shown as
// plain text.
QuarnSidebarWidget {
    id: partyHunt

    readonly property var controller: widgetController

    function modifierColour(value) {
        return value === 0 ? QuarnStyle.skillModifierZeroColor
             : value > 0 ? QuarnStyle.skillModifierPositiveColor : QuarnStyle.skillModifierNegativeColor
    }

    component ValueRow: Item {
        property string captionId: ""
        property string value: ""
        property color valueColor: "white"
        width: parent ? parent.width : 0
        implicitHeight: valueText.implicitHeight
        QuarnText {
            id: captionText
            anchors.left: parent.left
            text: qsTrId(parent.captionId)
        }
        QuarnText {
            id: valueText
            anchors.left: captionText.right
            anchors.leftMargin: 4
            anchors.right: parent.right
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            color: parent.valueColor
            text: parent.value
        }
    }

    caption: qsTrId("partyhunt_caption")
    iconSource: "/images/skin/classic/icon-partyhunt-widget.png"
    minContentHeight: 30
    initialContentHeight: Math.min(rows.implicitHeight, 240)

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("partyhunt_lenshelp_caption")
        content: qsTrId("partyhunt_lenshelp")
    }

    Item {
        anchors.fill: parent

        QuarnIconButton {
            id: optionsButton
            objectName: "partyHuntOptionsButton"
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
            onClicked: if (partyHunt.controller) partyHunt.controller.requestConfigurationContextMenu()
        }

        Flickable {
            anchors.fill: parent
            anchors.leftMargin: 2
            anchors.rightMargin: optionsButton.width + 2
            contentHeight: rows.implicitHeight
            clip: true

            Column {
                id: rows
                objectName: "partyHuntRows"
                readonly property var c: partyHunt.controller
                width: parent.width
                spacing: 1

                ValueRow {
                    captionId: QT_TRID_NOOP("huntinganalyser_sessionlength")
                    value: rows.c ? rows.c.sessionLengthString : ""
                }
                ValueRow {
                    captionId: QT_TRID_NOOP("partyhunt_loot_type_label")
                    value: rows.c ? rows.c.lootTypeString : ""
                }
                ValueRow {
                    captionId: QT_TRID_NOOP("huntinganalyser_gain")
                    value: rows.c ? TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                                        rows.c.totalGain) : ""
                }
                ValueRow {
                    captionId: QT_TRID_NOOP("huntinganalyser_waste")
                    value: rows.c ? TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                                        rows.c.totalWaste) : ""
                }
                ValueRow {
                    captionId: QT_TRID_NOOP("huntinganalyser_gain_waste_sum")
                    value: rows.c ? TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                                        rows.c.totalBalance) : ""
                    valueColor: partyHunt.modifierColour(rows.c ? rows.c.totalBalance : 0)
                }
                QuarnHorizontalSeparator { width: parent.width }

                Repeater {
                    objectName: "partyHuntMembers"
                    model: rows.c ? rows.c.partyMemberModel : null
                    Column {
                        width: rows.width
                        Row {
                            spacing: 2
                            Image {
                                visible: model.isLeader
                                source: "image://creaturestateflags-party/3"
                            }
                            QuarnText {
                                objectName: "partyHuntMemberName"
                                textFormat: Text.PlainText
                                text: model.name
                                font.bold: model.isLeader
                                color: model.isInParty ? "white" : QuarnStyle.disabledTextColor
                            }
                        }
                        Row {
                            spacing: 4
                            Image { source: "/images/skin/classic/icon-balance.png" }
                            QuarnText {
                                text: TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                                          model.balance)
                                color: partyHunt.modifierColour(model.balance)
                                MouseArea {
                                    id: balanceHover
                                    anchors.fill: parent
                                    hoverEnabled: true
                                }
                                ToolTip.visible: balanceHover.containsMouse
                                ToolTip.text: qsTrId("partyhunt_balance_details_tooltip")
                                                  .arg(TextHelper.formatNumberWithThousandSeparators(model.gain))
                                                  .arg(TextHelper.formatNumberWithThousandSeparators(model.waste))
                            }
                            Image { source: "/images/skin/classic/icon-damage.png" }
                            QuarnText {
                                text: TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                                          model.damage)
                            }
                            Image { source: "/images/skin/classic/icon-healing.png" }
                            QuarnText {
                                text: TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                                          model.healing)
                            }
                        }
                    }
                }
            }
        }
    }
}
