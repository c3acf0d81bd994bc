import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The combat statistics: attack, defence, armour, mitigation, blessings, the equipment's damage reductions, the
// active concoctions and the special skills.
Item {
    id: combat
    objectName: "characterInfoCombatStats"
    property QtObject controller: null
    readonly property QtObject figures: controller ? controller.combatStats : null

    component Figure: Row {
        property string caption
        property string value
        property string tooltip
        property url icon
        spacing: QuarnStyle.marginRelated
        QuarnText {
            width: 130
            text: caption
            ToolTip.visible: hover.containsMouse && tooltip !== ""
            ToolTip.text: tooltip
            MouseArea {
                id: hover
                anchors.fill: parent
                hoverEnabled: true
            }
        }
        Image {
            visible: icon.toString() !== ""
            source: icon
        }
        QuarnText { text: value }
    }

    Row {
        anchors.fill: parent
        spacing: 2 * QuarnStyle.marginRelated
        Column {
            width: 270
            spacing: 2
            Figure {
                caption: qsTrId("charinfo_attack_value")
                tooltip: qsTrId("charinfo_attack_value_tooltip")
                value: combat.figures ? combat.figures.attackValueString : ""
                icon: combat.figures ? combat.figures.attackTypeImageSource : ""
            }
            Figure {
                caption: qsTrId("charinfo_special_attack")
                tooltip: combat.figures && combat.figures.hasSpecialAttackConversion
                    ? qsTrId("charinfo_special_attack_tooltip") : qsTrId("charinfo_special_attack_none_tooltip")
                value: combat.figures && combat.figures.hasSpecialAttackConversion
                    ? combat.figures.specialAttackConversionString + " " + combat.figures.specialAttackTypeName
                    : qsTrId("charinfo_none")
                icon: combat.figures && combat.figures.hasSpecialAttackConversion
                    ? combat.figures.specialAttackTypeImageSource : ""
            }
            Figure {
                caption: qsTrId("charinfo_defense_value")
                tooltip: qsTrId("charinfo_defense_value_tooltip")
                value: combat.figures ? combat.figures.defenseValueString : ""
            }
            Figure {
                caption: qsTrId("charinfo_armor_value")
                tooltip: qsTrId("charinfo_armor_value_tooltip")
                value: combat.figures ? combat.figures.armorValueString : ""
            }
            Figure {
                caption: qsTrId("charinfo_mitigation_percent")
                tooltip: qsTrId("charinfo_mitigation_percent_tooltip")
                value: combat.figures ? combat.figures.mitigationPercentString : ""
            }
            Row {
                spacing: QuarnStyle.marginRelated
                Figure {
                    caption: qsTrId("charinfo_blessings")
                    tooltip: qsTrId("charinfo_blessings_tooltip")
                    value: combat.figures ? qsTrId("charinfo_blessings_number").arg(combat.figures.currentBlessings)
                                                .arg(combat.figures.maxBlessings) : ""
                }
                Image {
                    objectName: "characterInfoBlessingsButton"
                    readonly property string colour: combat.figures ? combat.figures.blessingButtonColor : "grey"
                    source: "/images/blessings/button-blessings-" + colour
                        + (blessingsArea.pressed ? "-pressed.png" : "-idle.png")
                    MouseArea {
                        id: blessingsArea
                        anchors.fill: parent
                        onClicked: if (combat.controller) combat.controller.openBlessingsDialog()
                    }
                }
            }
            QuarnText {
                text: qsTrId("charinfo_damage_reduction")
                font.bold: true
                ToolTip.visible: reductionHover.containsMouse
                ToolTip.text: qsTrId("charinfo_damage_reduction_header_tooltip")
                MouseArea {
                    id: reductionHover
                    anchors.fill: parent
                    hoverEnabled: true
                }
            }
            QuarnText {
                visible: !combat.figures || combat.figures.damageReductions.length === 0
                text: qsTrId("charinfo_damage_reduction_none_tooltip")
            }
            Repeater {
                model: combat.figures ? combat.figures.damageReductions : []
                delegate: Figure {
                    caption: modelData.damageTypeName
                    icon: modelData.iconSource
                    value: modelData.reductionPercentString
                    tooltip: modelData.reductionPercent >= 0 ? qsTrId("charinfo_damage_reduction_tooltip")
                                                             : qsTrId("charinfo_damage_increase_tooltip")
                }
            }
            QuarnText {
                text: qsTrId("charinfo_concoctions_header")
                font.bold: true
            }
            Repeater {
                model: combat.controller ? combat.controller.characterConcoctionsBlock : []
                delegate: Figure {
                    caption: modelData.name
                    value: TextHelper.formatSecondsToShortHoursMinutesSecondsTimeString(modelData.secondsRemaining)
                }
            }
        }
        Column {
            width: 260
            Repeater {
                model: combat.controller ? combat.controller.characterStatsSecondBlock : []
                delegate: SkillWidgetEntry {
                    width: 260
                    entry: modelData
                }
            }
        }
    }
}
