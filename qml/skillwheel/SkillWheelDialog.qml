import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The skill wheel: the board with the four large perks at its corners, the points spent, the panels of the
// selected tile and quarter, and the summaries of the perks the distribution grants.
QuarnDialog {
    id: dialogRoot
    objectName: "skillWheelDialog"

    property QtObject controller: null
    readonly property int summaryWidth: 230
    readonly property int panelWidth: 230

    caption: qsTrId("skill_wheel_dialog_caption").arg(controller ? controller.playerName : "")
    onReturnPressedFunction: function() { controller.onOkClicked(); }
    onCancelPressedFunction: function() { controller.requestClose(); }

    ColumnLayout {
        spacing: QuarnStyle.marginRelated

        RowLayout {
            spacing: QuarnStyle.marginRelated * 2

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: dialogRoot.summaryWidth
                spacing: QuarnStyle.marginRelated

                Repeater {
                    model: controller ? [controller.smallPerkSummeryModel, controller.largePerkSummeryModel,
                        controller.mediumPerkSummeryModel] : []

                    delegate: ColumnLayout {
                        objectName: "perkSummary" + index
                        Layout.fillWidth: true
                        spacing: 1

                        Repeater {
                            model: modelData

                            delegate: RowLayout {
                                Layout.fillWidth: true

                                // A label may come as its long and short form: the first that fits is shown.
                                QuarnText {
                                    objectName: "perkSummaryLabel"
                                    Layout.fillWidth: true
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                    text: lable
                                }
                                QuarnText {
                                    text: effekt.split("\u009c")[0]
                                }
                            }
                        }
                        QuarnHorizontalSeparator { Layout.fillWidth: true }
                    }
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: QuarnStyle.marginRelated

                GridLayout {
                    columns: 3
                    columnSpacing: QuarnStyle.marginRelated
                    rowSpacing: QuarnStyle.marginRelated

                    SkillWheelCorner {
                        Layout.alignment: Qt.AlignBottom
                        controller: dialogRoot.controller
                        quarter: controller && controller.largePerkParameters.length > 0 ? controller.largePerkParameters[0] : null
                    }
                    Item { width: 1; height: 1 }
                    SkillWheelCorner {
                        Layout.alignment: Qt.AlignBottom
                        controller: dialogRoot.controller
                        quarter: controller && controller.largePerkParameters.length > 1 ? controller.largePerkParameters[1] : null
                    }
                    Item { width: 1; height: 1 }
                    SkillWheel {
                        id: skillWheel
                        objectName: "skillWheel"
                        controller: dialogRoot.controller
                    }
                    Item { width: 1; height: 1 }
                    SkillWheelCorner {
                        Layout.alignment: Qt.AlignTop
                        controller: dialogRoot.controller
                        quarter: controller && controller.largePerkParameters.length > 2 ? controller.largePerkParameters[2] : null
                    }
                    Item { width: 1; height: 1 }
                    SkillWheelCorner {
                        Layout.alignment: Qt.AlignTop
                        controller: dialogRoot.controller
                        quarter: controller && controller.largePerkParameters.length > 3 ? controller.largePerkParameters[3] : null
                    }
                }
                QuarnText {
                    objectName: "skillPointsText"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTrId("skill_wheel_dialog_points").arg(controller ? controller.spentSkillPoints : 0)
                        .arg(controller ? controller.totalSkillPoints : 0)
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: dialogRoot.panelWidth
                spacing: QuarnStyle.marginRelated

                SkillWheelTileInformation {
                    objectName: "tileInformation"
                    Layout.fillWidth: true
                    information: controller ? controller.selectedTileInformation : null
                    spentSkillPoints: controller ? controller.spentSkillPoints : 0
                    totalSkillPoints: controller ? controller.totalSkillPoints : 0
                    canBeIncreased: controller ? controller.canBeIncreased : false
                }
                // Each click counts one point: a quick second click arrives as a double click, which the button does
                // not report as a click of its own. A button is lit only while the selected tile can take or give a
                // point, so that a click on a lit one always changes the tile.
                RowLayout {
                    readonly property QtObject tile: controller ? controller.selectedTileInformation : null

                    visible: skillWheel.selectedTile >= 0

                    QuarnButton {
                        objectName: "removeOneButton"
                        text: "-"
                        implicitWidth: 30
                        enabled: controller !== null && controller.canBeDecreased && parent.tile !== null
                            && parent.tile.canBeDecreased
                        onClicked: controller.removeOneFromSkill(skillWheel.selectedTile)
                        onDoubleClicked: controller.removeOneFromSkill(skillWheel.selectedTile)
                    }
                    QuarnButton {
                        objectName: "addOneButton"
                        text: "+"
                        implicitWidth: 30
                        enabled: controller !== null && controller.canBeIncreased && parent.tile !== null
                            && parent.tile.canBeIncreased && controller.spentSkillPoints < controller.totalSkillPoints
                        onClicked: controller.addOneToSkill(skillWheel.selectedTile)
                        onDoubleClicked: controller.addOneToSkill(skillWheel.selectedTile)
                    }
                }
                QuarnHorizontalSeparator { Layout.fillWidth: true }
                SkillWheelLargePerkInformation {
                    objectName: "largePerkInformation"
                    Layout.fillWidth: true
                    information: controller ? controller.selectedLargePerkInformation : null
                }
            }
        }

        QuarnHorizontalSeparator { Layout.fillWidth: true }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            QuarnButton {
                objectName: "getPremiumButton"
                visible: controller ? !controller.isPremium : false
                text: qsTrId("skill_wheel_dialog_get_premium")
                onClicked: controller.getPremiumClicked()
            }
            QuarnButton {
                objectName: "resetButton"
                text: qsTrId("skill_wheel_dialog_reset")
                enabled: controller ? controller.canBeDecreased && controller.spentSkillPoints > 0 : false
                onClicked: controller.onResetClicked()
            }
            QuarnButton {
                objectName: "okButton"
                text: qsTrId("ok")
                onClicked: controller.onOkClicked()
            }
            QuarnButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: controller.requestClose()
            }
        }
    }
}
