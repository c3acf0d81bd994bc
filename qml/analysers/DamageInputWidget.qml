import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The damage input analyser: the damage taken, its largest second, a graph, and the damage by type and by source;
// a click on a source lists its damage by type. Source names come from the game server and are shown as plain text.
QuarnSidebarWidget {
    id: damageInput

    readonly property var controller: widgetController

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

    component TypeRows: Column {
        property var model: null
        property bool showNoData: true
        QuarnText {
            visible: parent.showNoData && typeRepeater.count === 0
            text: qsTrId("damageinput_nodata")
            color: QuarnStyle.disabledTextColor
        }
        Repeater {
            id: typeRepeater
            model: parent.model
            Row {
                spacing: 4
                Image { source: model.typeImage }
                QuarnText {
                    text: qsTrId("damageinput_damage_with_percentage").arg(model.typeName)
                              .arg(model.damageValueString).arg(model.percentageFromTotalString)
                }
            }
        }
    }

    caption: qsTrId("damageinput_caption_short")
    iconSource: "/images/skin/classic/icon-defensiveanalyser-widget.png"
    minContentHeight: 30
    initialContentHeight: Math.min(rows.implicitHeight, 320)

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("damageinput_caption_short")
        content: qsTrId("damageinput_lenshelp")
    }

    Item {
        anchors.fill: parent

        QuarnIconButton {
            id: optionsButton
            objectName: "damageInputOptionsButton"
            anchors.right: parent.right
            anchors.top: parent.top
            width: 12
            height: 12
            z: 1
            padding: 0
            iconSource: pressed ? "/images/skin/classic/button-contextmenu-12x12-pressed.png"
                                : "/images/skin/classic/button-contextmenu-12x12-idle.png"
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("damageinput_options_tooltip")
            onClicked: if (damageInput.controller) damageInput.controller.onShowContextMenu()
        }

        Flickable {
            anchors.fill: parent
            anchors.leftMargin: 2
            anchors.rightMargin: optionsButton.width + 2
            contentHeight: rows.implicitHeight
            clip: true

            Column {
                id: rows
                readonly property var c: damageInput.controller
                width: parent.width
                spacing: 2

                QuarnText { text: qsTrId("damageinput_summary_caption") }
                FigureRow {
                    label: rows.c ? rows.c.totalDamageCaption : qsTrId("damageinput_total")
                    value: rows.c ? rows.c.totalDamageString : ""
                }
                FigureRow {
                    label: qsTrId("damageinput_maximum")
                    value: rows.c ? rows.c.maxDpsTakenString : ""
                }
                QuarnGraph {
                    objectName: "damageInputGraph"
                    width: parent.width
                    height: 60
                    visible: !!rows.c && rows.c.showDamageGraph
                    values: rows.c ? rows.c.damageGraphModel : []
                    maximumY: rows.c ? rows.c.damageTakenGraphMaxY : 1
                    leftLabel: qsTrId("minutes")
                    rightLabel: qsTrId("damageinput_graph_damage_label")
                }
                Column {
                    width: parent.width
                    visible: !!rows.c && rows.c.showDamageTypeList
                    QuarnHorizontalSeparator { width: parent.width }
                    QuarnText { text: qsTrId("damageinput_damagetype_caption") }
                    TypeRows { model: rows.c ? rows.c.damageTypesModel : null }
                }
                Column {
                    width: parent.width
                    visible: !!rows.c && rows.c.showDamageSourceList
                    QuarnHorizontalSeparator { width: parent.width }
                    QuarnText { text: qsTrId("damageinput_damagesource_caption") }
                    QuarnText {
                        visible: sourceRepeater.count === 0
                        text: qsTrId("damageinput_nodata")
                        color: QuarnStyle.disabledTextColor
                    }
                    Repeater {
                        id: sourceRepeater
                        objectName: "damageInputSources"
                        model: rows.c ? rows.c.damageSourcesModel : null
                        QuarnText {
                            objectName: "damageInputSourceName"
                            textFormat: Text.PlainText
                            font.bold: rows.c && rows.c.detailedDamageSource === model.sourceName
                            text: model.sourceName + "  "
                                  + qsTrId("damageinput_damage_percentage_only").arg(model.percentageFromTotalString)
                            ToolTip.visible: sourceArea.containsMouse
                            ToolTip.text: qsTrId("damageinput_damage_absolute").arg(model.damageValueString)
                            MouseArea {
                                id: sourceArea
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: if (rows.c) rows.c.onDamageSourceDetailsRequested(model.sourceName)
                            }
                        }
                    }
                    QuarnText {
                        visible: !!rows.c && rows.c.detailedDamageSource !== ""
                        textFormat: Text.PlainText
                        text: rows.c ? rows.c.detailedDamageSource : ""
                    }
                    TypeRows {
                        model: rows.c ? rows.c.damageTypesFromSourceModel : null
                        showNoData: false
                    }
                }
            }
        }
    }
}
