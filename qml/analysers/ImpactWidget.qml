import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The impact analyser: the damage and the healing the player deals, each with its figures, gauge and graph, and
// the damage by type.
QuarnSidebarWidget {
    id: impact

    readonly property var controller: widgetController

    caption: qsTrId("impact_caption")
    iconSource: "/images/skin/classic/icon-impactanalyser-widget.png"
    minContentHeight: 30
    initialContentHeight: Math.min(rows.implicitHeight, 320)

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("impact_caption")
        content: qsTrId("impact_lenshelp")
    }

    Item {
        anchors.fill: parent

        QuarnIconButton {
            id: optionsButton
            objectName: "impactOptionsButton"
            anchors.right: parent.right
            anchors.top: parent.top
            width: 12
            height: 12
            z: 1
            padding: 0
            iconSource: pressed ? "/images/skin/classic/button-contextmenu-12x12-pressed.png"
                                : "/images/skin/classic/button-contextmenu-12x12-idle.png"
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("impact_options_tooltip")
            onClicked: if (impact.controller) impact.controller.onShowContextMenu()
        }

        Flickable {
            anchors.fill: parent
            anchors.leftMargin: 2
            anchors.rightMargin: optionsButton.width + 2
            contentHeight: rows.implicitHeight
            clip: true

            Column {
                id: rows
                width: parent.width
                spacing: 2

                ImpactView {
                    width: parent.width
                    controller: impact.controller
                    abbreviation: "dps"
                    rateLabelId: QT_TRID_NOOP("impact_dps_abbreviation_label")
                }
                QuarnHorizontalSeparator { width: parent.width }
                ImpactView {
                    width: parent.width
                    controller: impact.controller
                    abbreviation: "hps"
                    rateLabelId: QT_TRID_NOOP("impact_hps_abbreviation_label")
                }
                Column {
                    width: parent.width
                    visible: !!impact.controller && impact.controller.isDamageTypesVisible
                    spacing: 1
                    QuarnHorizontalSeparator { width: parent.width }
                    QuarnText { text: qsTrId("impact_typed_damage_caption") }
                    QuarnText {
                        visible: typedRows.count === 0
                        text: qsTrId("impact_typed_no_data")
                        color: QuarnStyle.disabledTextColor
                    }
                    Repeater {
                        id: typedRows
                        objectName: "impactTypedDamage"
                        model: impact.controller ? impact.controller.typedDamageModel : null
                        Row {
                            spacing: 4
                            Image { source: model.typeImage }
                            QuarnText {
                                text: qsTrId("impact_typed_damage").arg(model.typeName).arg(model.valueString)
                                          .arg(model.percentageFromTotalString)
                            }
                        }
                    }
                }
            }
        }
    }
}
