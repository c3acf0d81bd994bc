import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One hunting-task slot: the races to choose from while selecting, the hunt's progress and reward while running
// or finished, the unlock offers while locked; the buttons ask the slot's controller for each request.
PreyHuntingTaskSlotLayout {
    id: view
    objectName: "singleHuntingTaskView"

    property QtObject slotController: null
    property int goldRerollPrice: -1
    property int raceSelectionPrice: -1
    property int cancelHuntingTaskPrice: -1
    property int rerollRewardPrice: -1

    readonly property int slotState: slotController ? slotController.slotState : PreyDialogController.Exhausted
    readonly property bool selecting: slotState === PreyDialogController.SelectionGrid
                                      || slotState === PreyDialogController.SelectionAll
    readonly property bool hunting: slotState === PreyDialogController.Running
                                    || slotState === PreyDialogController.Finished
    readonly property QtObject balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                         ? storeAndResourceBalanceHelper : null
    readonly property real gold: balances ? Number(balances.totalGoldBalance) : 0
    readonly property real wildcards: balances ? Number(balances.preyWildcards) : 0
    property int selectedRaceId: -1

    HuntingTaskHelper { id: helper }

    caption: {
        switch (slotState) {
        case PreyDialogController.Locked: return qsTrId("prey_locked");
        case PreyDialogController.Exhausted: return qsTrId("preyhuntingtask_exhausted_caption");
        case PreyDialogController.Running: return qsTrId("preyhuntingtask_hunting_caption");
        case PreyDialogController.Finished: return qsTrId("preyhuntingtask_hunting_completed_caption");
        }
        return qsTrId("preyhuntingtask_select_your_hunt");
    }

    // A pick belongs to the list it was made in: every change of the slot asks for a new one, also a list reroll,
    // which keeps the state but offers other races.
    onSlotControllerChanged: selectedRaceId = -1
    Connections {
        target: view.slotController
        function onSlotChanged() { view.selectedRaceId = -1; }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: QuarnStyle.marginRelated
        visible: view.selecting

        TextField {
            objectName: "huntingTaskRaceFilter"
            Layout.fillWidth: true
            placeholderText: qsTrId("type_to_search_placeholder")
            visible: view.slotState === PreyDialogController.SelectionAll
            onTextEdited: if (view.slotController) view.slotController.setRacesFilter(text)
        }
        ListView {
            objectName: "huntingTaskRaceList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: view.slotController ? view.slotController.races : null
            delegate: Rectangle {
                width: ListView.view.width
                height: 18
                color: model.id === view.selectedRaceId ? QuarnStyle.captionBarColor : "transparent"
                QuarnText {
                    objectName: "huntingTaskRaceEntry"
                    anchors.fill: parent
                    anchors.leftMargin: 2
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    // A race that is also one of the active prey says so in words: a bare mark would need a guess.
                    text: model.isPreySelected ? qsTrId("preyhuntingtask_selected").arg(model.name) : model.name
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: view.selectedRaceId = model.id
                }
                TooltipArea {
                    anchors.fill: parent
                    delegate: Component {
                        TooltipTemplate {
                            text: model.name + "\n" + qsTrId("preyhuntingtask_hover_amount_hint")
                                  .arg(model.smallHuntAmount).arg(model.bigHuntAmount)
                                  + (model.isPreySelected ? "\n" + qsTrId("preyhuntingtask_hover_selected") : "")
                        }
                    }
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: QuarnStyle.marginRelated
        visible: view.hunting

        QuarnText {
            objectName: "huntingTaskRaceName"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: view.slotController && view.slotController.races.rowCount() > 0
                  ? view.slotController.races.data(view.slotController.races.index(0, 0), Qt.UserRole + 2) : ""
        }
        QuarnProgressBar {
            objectName: "huntingTaskProgress"
            Layout.fillWidth: true
            value: view.slotController ? view.slotController.amountHunted : 0
            maximum: view.slotController ? view.slotController.amountToHunt : 0
            text: view.slotController ? qsTrId("preyhuntingtask_hunt_amount_caption")
                                        .arg(view.slotController.amountHunted).arg(view.slotController.amountToHunt) : ""
        }
        QuarnText {
            objectName: "huntingTaskReward"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            // The stars go to a line of their own where the slot is too narrow for the points and them.
            wrapMode: Text.WordWrap
            text: view.slotController ? qsTrId("preyhuntingtask_bonus_text").arg(view.slotController.rewardTokens)
                                        + " " + helper.ratingStars(view.slotController.rewardRating) : ""
        }
        Item { Layout.fillHeight: true }
    }

    Column {
        anchors.centerIn: parent
        spacing: QuarnStyle.marginRelated
        visible: view.slotState === PreyDialogController.Locked || view.slotState === PreyDialogController.Exhausted

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: view.slotState === PreyDialogController.Locked ? "/images/prey-noprey.png"
                                                                    : "/images/preyhuntingtask-exhausted.png"
        }
        QuarnButton {
            objectName: "huntingTaskUnlockPermanentlyButton"
            visible: view.slotState === PreyDialogController.Locked && view.slotController
                     && view.slotController.unlockOption !== PreyRenderInfo.UNLOCK_OPTION_NONE
            text: qsTrId("preyhuntingtask_hover_unlock_slot_permanently")
            onClicked: view.slotController.unlockSlotPermanently()
        }
        QuarnButton {
            objectName: "huntingTaskUnlockWithPremiumButton"
            visible: view.slotState === PreyDialogController.Locked && view.slotController
                     && view.slotController.unlockOption === PreyRenderInfo.UNLOCK_OPTION_PREMIUM_OR_STORE
            text: qsTrId("preyhuntingtask_hover_unlock_slot_temporarily")
            onClicked: view.slotController.unlockSlotWithPremium()
        }
    }

    buttons: [
        QuarnIconButton {
            objectName: "huntingTaskListRerollButton"
            visible: view.selecting || view.slotState === PreyDialogController.Exhausted
            enabled: view.slotController !== null
                     && (view.slotController.freeListRerollAvailable || view.gold >= view.goldRerollPrice)
            iconSource: enabled ? "/images/prey-list-reroll.png" : "/images/prey-list-reroll-disabled.png"
            onClicked: view.slotController.rerollRaces()
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("preyhuntingtask_hover_list_reroll") + "\n" + helper.freeListRerollHover(view.slotController)
        },
        QuarnIconButton {
            objectName: "huntingTaskSelectAllButton"
            visible: view.slotState === PreyDialogController.SelectionGrid
            enabled: view.wildcards >= view.raceSelectionPrice
            iconSource: enabled ? "/images/prey-choose-prey.png" : "/images/prey-choose-prey-disabled.png"
            onClicked: view.slotController.selectAllRaces()
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("preyhuntingtask_hover_select_all")
        },
        QuarnIconButton {
            objectName: "huntingTaskStartSmallButton"
            visible: view.selecting
            enabled: view.selectedRaceId >= 0
            iconSource: enabled ? "/images/preyhuntingtask-select.png" : "/images/preyhuntingtask-select-disabled.png"
            onClicked: view.slotController.startPreyHuntTask(view.selectedRaceId, false)
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("preyhuntingtask_hover_confirm_selection")
        },
        QuarnIconButton {
            objectName: "huntingTaskCancelButton"
            visible: view.slotState === PreyDialogController.Running
            enabled: view.gold >= view.cancelHuntingTaskPrice
            iconSource: enabled ? "/images/preyhuntingtask-cancel.png" : "/images/preyhuntingtask-cancel-disabled.png"
            onClicked: view.slotController.cancelHuntingTask()
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("preyhuntingtask_hover_cancel_task")
        },
        QuarnIconButton {
            objectName: "huntingTaskRewardRerollButton"
            visible: view.hunting
            enabled: view.wildcards >= view.rerollRewardPrice
            iconSource: enabled ? "/images/preyhuntingtask-reroll-huntingtaskbonus.png"
                                : "/images/preyhuntingtask-reroll-huntingtaskbonus-disabled.png"
            onClicked: view.slotController.rerollReward()
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("preyhuntingtask_hover_reward_reroll")
        },
        QuarnIconButton {
            objectName: "huntingTaskClaimButton"
            visible: view.hunting
            enabled: view.slotState === PreyDialogController.Finished
            iconSource: enabled ? "/images/preyhuntingtask-finish.png" : "/images/preyhuntingtask-finish-disabled.png"
            onClicked: view.slotController.claimReward()
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("preyhuntingtask_hover_finish_task")
        }
    ]
}
