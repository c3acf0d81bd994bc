import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The prey sidebar widget: a row per prey slot (monster, bonus, time left, automatic extension) and a row per
// hunting task (race, progress); a click on a row opens the prey dialog on the matching tab.
QuarnSidebarWidget {
    id: preyWidget
    objectName: "preyWidget"

    readonly property var controller: widgetController
    readonly property int rowHeight: 36

    caption: qsTrId("prey_caption")
    iconSource: "/images/skin/classic/icon-prey-widget.png"
    minContentHeight: rowHeight
    initialContentHeight: 6 * rowHeight + 2 * 16

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("preywidget_lenshelp_caption")
        content: qsTrId("preywidget_lenshelp")
    }

    Flickable {
        anchors.fill: parent
        clip: true
        contentHeight: rows.height

        Column {
            id: rows
            width: parent.width

            QuarnText { text: "Prey Creatures"; font: QuarnStyle.captionFont }
            Repeater {
                model: preyWidget.controller ? preyWidget.controller.preyList : []

                Item {
                    objectName: "preyWidgetPreyRow"
                    width: rows.width
                    height: preyWidget.rowHeight

                    BestiaryRacePicture {
                        id: preyPicture
                        width: 32
                        height: 32
                        anchors.verticalCenter: parent.verticalCenter
                        visible: modelData.isActive
                        outfitId: modelData.monsterOutfitId
                        headColor: modelData.monsterHeadColor
                        torsoColor: modelData.monsterTorsoColor
                        legsColor: modelData.monsterLegsColor
                        detailColor: modelData.monsterDetailColor
                        firstAddOn: modelData.monsterFirstAddOn
                        secondAddOn: modelData.monsterSecondAddOn
                    }
                    Image {
                        anchors.centerIn: preyPicture
                        visible: !modelData.isActive
                        source: "/images/prey-noprey-small.png"
                    }
                    Image {
                        id: bonusIcon
                        x: 36
                        y: 2
                        source: modelData.isActive ? modelData.bonusIconSmall : "/images/prey-bonus-none-small.png"
                    }
                    Image {
                        anchors.right: parent.right
                        y: 2
                        source: {
                            if (modelData.automaticPreyExtendType === PreyRenderInfo.BONUS_REROLL)
                                return preyWidget.controller && preyWidget.controller.bonusRerollpossible
                                        ? "/images/prey-auto-reroll-enabled.png" : "/images/prey-auto-reroll-enabled-failing.png";
                            if (modelData.automaticPreyExtendType === PreyRenderInfo.LOCK_PREY)
                                return preyWidget.controller && preyWidget.controller.lockPreyPossible
                                        ? "/images/prey-lock-prey-enabled.png" : "/images/prey-lock-prey-enabled-failing.png";
                            return "";
                        }
                    }
                    QuarnText {
                        objectName: "preyWidgetMonsterName"
                        anchors.left: bonusIcon.right
                        anchors.leftMargin: 2
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        y: 2
                        elide: Text.ElideRight
                        text: modelData.isActive ? modelData.monsterName : qsTrId("prey_inactive")
                    }
                    SlimProgressbar {
                        x: 36
                        width: parent.width - 38
                        height: 4
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 6
                        percent: Math.min(1, modelData.timeLeftProgress)
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (preyWidget.controller) preyWidget.controller.requestOpenPreyDialog()
                    }
                    TooltipArea {
                        anchors.fill: parent
                        delegate: Component {
                            TooltipTemplate {
                                text: modelData.isActive
                                      ? qsTrId("prey_hover_prey_view_active").arg(modelData.timeLeft)
                                        .arg(modelData.bonusGradeText).arg(modelData.bonusTypeText)
                                        .arg(modelData.automaticExtendTypeText).arg(modelData.preyDescription)
                                        + "\n" + qsTrId("prey_widget_tooltip_click_widget")
                                      : qsTrId("prey_widget_tooltip_inactive")
                            }
                        }
                    }
                }
            }

            QuarnText { text: "Hunting Tasks"; font: QuarnStyle.captionFont }
            Repeater {
                model: preyWidget.controller ? preyWidget.controller.preyHuntingTaskList : []

                Item {
                    id: taskRow
                    objectName: "preyWidgetHuntingTaskRow"
                    readonly property bool hunting: modelData.slotState === PreyDialogController.Running
                                                    || modelData.slotState === PreyDialogController.Finished
                    width: rows.width
                    height: preyWidget.rowHeight

                    Image {
                        id: tokenIcon
                        anchors.verticalCenter: parent.verticalCenter
                        source: "/images/preyhuntingtask-tokens.png"
                    }
                    QuarnText {
                        objectName: "preyWidgetHuntingTaskText"
                        anchors.left: parent.left
                        anchors.leftMargin: 36
                        anchors.right: parent.right
                        y: 2
                        elide: Text.ElideRight
                        text: taskRow.hunting
                              ? modelData.races.data(modelData.races.index(0, 0), Qt.UserRole + 2) || ""
                              : modelData.slotState === PreyDialogController.Exhausted
                                ? qsTrId("preyhuntingtask_exhausted_caption") : qsTrId("prey_inactive")
                    }
                    SlimProgressbar {
                        x: 36
                        width: parent.width - 38
                        height: 4
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 6
                        visible: taskRow.hunting
                        percent: modelData.amountToHunt > 0 ? Math.min(1, modelData.amountHunted / modelData.amountToHunt) : 0
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (preyWidget.controller) preyWidget.controller.requestOpenPreyHuntingTasksDialog()
                    }
                    TooltipArea {
                        anchors.fill: parent
                        delegate: Component {
                            TooltipTemplate {
                                text: modelData.slotState === PreyDialogController.Exhausted
                                      ? qsTrId("preyhuntingtask_widget_tooltip_exhausted")
                                        : taskRow.hunting ? qsTrId("preyhuntingtask_widget_tooltip_click_widget")
                                                       : qsTrId("preyhuntingtask_widget_tooltip_inactive")
                            }
                        }
                    }
                }
            }
        }
    }
}
