import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The loot or the waste analyser: the total value and the value per hour, a gauge and a graph for premium
// accounts, and the items as a grid of slots. Item names come from the game server and are shown as plain text.
QuarnSidebarWidget {
    id: gainWaste

    readonly property var controller: widgetController
    readonly property string prefix: controller ? controller.translationPrefix : "loot_"
    readonly property int slotSize: 34

    component FigureRow: Item {
        property string label: ""
        property string value: ""
        width: parent ? parent.width : 0
        implicitHeight: valueText.implicitHeight
        QuarnText {
            id: labelText
            anchors.left: parent.left
            text: parent.label
        }
        QuarnText {
            id: valueText
            anchors.left: labelText.right
            anchors.leftMargin: 4
            anchors.right: parent.right
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            text: parent.value
        }
    }

    // The translation ids of both modes, for the translation source; the mode's prefix picks one.
    readonly property var captions: ({ "loot_": QT_TRID_NOOP("loot_caption"), "waste_": QT_TRID_NOOP("waste_caption") })
    readonly property var graphLabels: ({ "loot_": QT_TRID_NOOP("loot_graph_y"), "waste_": QT_TRID_NOOP("waste_graph_y") })
    readonly property var gaugeTooltips: ({ "loot_": QT_TRID_NOOP("loot_gauge_tooltip"),
                                            "waste_": QT_TRID_NOOP("waste_gauge_tooltip") })
    readonly property var lenshelps: ({ "loot_": QT_TRID_NOOP("loot_lenshelp"), "waste_": QT_TRID_NOOP("waste_lenshelp") })

    caption: qsTrId(captions[prefix])
    iconSource: "/images/skin/classic/icon-" + (controller ? controller.imagePrefix : "loot") + "analyser-widget.png"
    minContentHeight: 30
    initialContentHeight: Math.min(rows.implicitHeight, 320)

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId(gainWaste.captions[gainWaste.prefix])
        content: qsTrId(gainWaste.lenshelps[gainWaste.prefix])
    }

    Item {
        anchors.fill: parent

        QuarnIconButton {
            id: optionsButton
            objectName: "gainWasteOptionsButton"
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
            onClicked: if (gainWaste.controller) gainWaste.controller.requestConfigurationContextMenu()
        }

        Flickable {
            anchors.fill: parent
            anchors.leftMargin: 2
            anchors.rightMargin: optionsButton.width + 2
            contentHeight: rows.implicitHeight
            clip: true

            Column {
                id: rows
                readonly property var c: gainWaste.controller
                width: parent.width
                spacing: 2

                FigureRow {
                    label: qsTrId("gold_value")
                    value: rows.c ? rows.c.gainWasteValueString : "0"
                }
                FigureRow {
                    label: qsTrId("per_hour")
                    value: rows.c ? rows.c.gainWastePerHourString : "0"
                }
                QuarnGauge {
                    objectName: "gainWasteGauge"
                    width: parent.width
                    visible: !!rows.c && rows.c.isGaugeVisible
                    current: rows.c ? rows.c.gainWastePerHour : 0
                    target: rows.c ? rows.c.gaugeTargetValue : 0
                    text: rows.c ? rows.c.gaugeTargetValueString : ""
                    mirrored: !!rows.c && rows.c.isGaugeMirrored
                    tooltip: qsTrId(gainWaste.gaugeTooltips[gainWaste.prefix])
                        .arg(rows.c ? rows.c.gainWastePerHourString : "0")
                    onContextMenuRequested: if (rows.c) rows.c.requestGaugeContextMenu()
                }
                QuarnGraph {
                    objectName: "gainWasteGraph"
                    width: parent.width
                    height: 60
                    visible: !!rows.c && rows.c.isGraphVisible
                    values: rows.c ? rows.c.gainWasteHistory : []
                    maximumY: rows.c ? rows.c.gainWasteGraphMaxY : 1
                    leftLabel: qsTrId("minutes")
                    rightLabel: qsTrId(gainWaste.graphLabels[gainWaste.prefix])
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.RightButton
                        onClicked: if (rows.c) rows.c.requestGraphContextMenu()
                    }
                }
                Flow {
                    width: parent.width
                    spacing: 1
                    Repeater {
                        objectName: "gainWasteItems"
                        model: rows.c ? rows.c.displayedItems : null
                        ContainerSlot {
                            property bool pointed: false
                            width: gainWaste.slotSize
                            height: gainWaste.slotSize
                            slotId: index
                            typeID: model.appearanceId
                            cumulativeCount: model.itemCount
                            liquideType: model.itemLiquidType
                            hookDirection: model.itemHookDirection
                            alternativeSlotString: model.itemCountString
                            ToolTip {
                                visible: parent.pointed
                                delay: QuarnStyle.tooltipDelay
                                closePolicy: QuarnStyle.tooltipClosePolicy
                                contentItem: QuarnText {
                                    objectName: "gainWasteItemTooltip"
                                    textFormat: Text.PlainText
                                    text: qsTrId("item_name_and_value").arg(model.itemName)
                                              .arg(model.itemValueString).arg(model.itemValueForCountString)
                                }
                            }
                            onSlotEntered: pointed = true
                            onSlotExited: pointed = false
                        }
                    }
                }
            }
        }
    }
}
