import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The information tab of the tournament dialog: the cycle with its phase, dates and the time left in the phase, the
// ticket with its buy and configure actions, and the cycle's rules, scoring and rewards. The controller hands every
// text of the three tables and the cycle name escaped: they are shown as styled text.
Item {
    id: page
    objectName: "tournamentInformationPage"

    property QtObject controller: null
    readonly property QtObject purchase: controller ? controller.purchaseData : null
    readonly property QtObject phase: controller ? controller.phaseData : null
    readonly property QtObject configuration: controller ? controller.configurationData : null
    readonly property int playerLevel: controller ? controller.currentPlayerLevel : 0
    readonly property bool levelTooLow: purchase !== null && playerLevel < purchase.minimumLevelForTicket
    readonly property bool canBuy: purchase !== null && !levelTooLow
        && purchase.possibleTicketAction === QuarnEnums.TournamentPossibleTicketActionCanBuyAndConfigureTicket
    property int remainingPhaseSeconds: 0

    readonly property var phaseNames: ({
        [QuarnEnums.TournamentPhaseRegistration]: QT_TRID_NOOP("tournament_information_phase_registration"),
        [QuarnEnums.TournamentPhaseRunning]: QT_TRID_NOOP("tournament_information_phase_running"),
        [QuarnEnums.TournamentPhaseFinished]: QT_TRID_NOOP("tournament_information_phase_finished")
    })
    readonly property var purchaseStateNames: ({
        [QuarnEnums.TournamentTicketPurchaseStateNoTicket]: QT_TRID_NOOP("tournament_information_ticket_none"),
        [QuarnEnums.TournamentTicketPurchaseStatePending]: QT_TRID_NOOP("tournament_information_ticket_pending"),
        [QuarnEnums.TournamentTicketPurchaseStateRegularPurchased]:
            QT_TRID_NOOP("tournament_information_ticket_regular_purchased"),
        [QuarnEnums.TournamentTicketPurchaseStateRestrictedPurchased]:
            QT_TRID_NOOP("tournament_information_ticket_restricted_purchased")
    })

    // The time left is the controller's to compute; the page asks once a second while it knows a phase.
    Timer {
        objectName: "tournamentInformationPhaseTimer"
        interval: 1000
        repeat: true
        triggeredOnStart: true
        running: page.controller !== null && page.phase !== null
        onTriggered: page.remainingPhaseSeconds = page.controller.calculateCurrentRemainingPhaseSeconds()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: QuarnStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.preferredHeight: 150
            spacing: QuarnStyle.marginRelated

            QuarnPanel2PixelUpFilledWithCaption {
                objectName: "tournamentInformationCyclePanel"
                Layout.fillWidth: true
                Layout.fillHeight: true
                caption: qsTrId("tournament_information_cycle_caption")

                Column {
                    anchors.fill: parent
                    anchors.margins: QuarnStyle.marginRelated
                    spacing: 3

                    QuarnText {
                        objectName: "tournamentInformationCycleName"
                        width: parent.width
                        elide: Text.ElideRight
                        textFormat: Text.StyledText
                        text: page.configuration ? "<b>" + page.configuration.cycleName + "</b>" : ""
                    }
                    QuarnText {
                        objectName: "tournamentInformationPhase"
                        text: qsTrId("tournament_information_phase").arg(page.phase
                            && page.phaseNames[page.phase.currentTournamentPhase] !== undefined
                            ? qsTrId(page.phaseNames[page.phase.currentTournamentPhase]) : "-")
                    }
                    QuarnText {
                        objectName: "tournamentInformationRemainingPhaseTime"
                        visible: page.phase !== null
                        text: qsTrId("tournament_information_phase_remaining")
                            .arg(TextHelper.formatSecondsToShortHoursMinutesSecondsTimeString(page.remainingPhaseSeconds))
                    }
                    QuarnText {
                        objectName: "tournamentInformationRegistrationBegin"
                        text: qsTrId("tournament_information_registration_begin")
                            .arg(page.phase ? page.phase.registrationBeginDate : "-")
                    }
                    QuarnText {
                        objectName: "tournamentInformationCycleBegin"
                        text: qsTrId("tournament_information_cycle_begin").arg(page.phase ? page.phase.cycleBeginDate : "-")
                    }
                    QuarnText {
                        objectName: "tournamentInformationCycleEnd"
                        text: qsTrId("tournament_information_cycle_end").arg(page.phase ? page.phase.cycleEndDate : "-")
                    }
                }
            }

            QuarnPanel2PixelUpFilledWithCaption {
                objectName: "tournamentInformationTicketPanel"
                Layout.preferredWidth: 400
                Layout.fillHeight: true
                caption: qsTrId("tournament_information_ticket_caption")

                Column {
                    objectName: "tournamentInformationTicketColumn"
                    anchors.fill: parent
                    anchors.margins: QuarnStyle.marginRelated
                    spacing: 3

                    QuarnText {
                        objectName: "tournamentInformationTicketState"
                        text: page.purchase && page.purchaseStateNames[page.purchase.ticketPurchaseState] !== undefined
                            ? qsTrId(page.purchaseStateNames[page.purchase.ticketPurchaseState]) : ""
                    }
                    QuarnText {
                        objectName: "tournamentInformationMinimumLevel"
                        visible: page.purchase !== null && page.purchase.minimumLevelForTicket > 0
                        color: page.levelTooLow ? QuarnStyle.tooLowBalanceTextColor : QuarnStyle.textColor
                        text: qsTrId("tournament_information_minimum_level")
                            .arg(page.purchase ? page.purchase.minimumLevelForTicket : 0)
                    }

                    // One row per kind of ticket: its price and, for an account with the kind's tournament
                    // character, its buy button, else the way to create that character.
                    Repeater {
                        model: [
                            { serverType: 1, iconKey: "gold", caption: QT_TRID_NOOP("tournament_information_regular_ticket"),
                              name: "Regular" },
                            { serverType: 2, iconKey: "coins",
                              caption: QT_TRID_NOOP("tournament_information_restricted_ticket"), name: "Restricted" }
                        ]

                        RowLayout {
                            objectName: "tournamentInformation" + modelData.name + "Ticket"
                            readonly property bool restricted: modelData.serverType === 2
                            readonly property bool hasCharacter: page.purchase !== null
                                && (restricted ? page.purchase.hasRestrictedTournamentCharacter
                                               : page.purchase.hasRegularTournamentCharacter)
                            width: parent.width
                            height: QuarnStyle.controlHeight
                            visible: page.purchase !== null && (!restricted || page.purchase.restrictedTicketCoinPriceAvailable)
                            spacing: QuarnStyle.marginRelated

                            QuarnText { text: qsTrId(modelData.caption) }
                            QuarnCurrencyView {
                                iconKey: modelData.iconKey
                                value: page.purchase ? (restricted ? page.purchase.restrictedTicketCoinPrice
                                                                   : page.purchase.regularTicketGoldPrice) : 0
                            }
                            Item { Layout.fillWidth: true }
                            QuarnButton {
                                objectName: "tournamentInformation" + modelData.name + "BuyButton"
                                visible: hasCharacter
                                enabled: page.canBuy
                                text: qsTrId("tournament_information_buy_ticket")
                                onClicked: page.controller.buyTicket(modelData.serverType)
                            }
                            QuarnButton {
                                objectName: "tournamentInformation" + modelData.name + "CreateCharacterButton"
                                visible: page.purchase !== null && !hasCharacter
                                    && page.purchase.possibleTicketAction
                                        !== QuarnEnums.TournamentPossibleTicketActionNoAction
                                text: qsTrId("tournament_information_create_character")
                                onClicked: page.controller.createTournamentCharacter()
                            }
                        }
                    }

                    // The button to configure a held ticket and the chance to win a voucher share a row: below the
                    // ticket rows the panel has room for one more.
                    Flow {
                        width: parent.width
                        spacing: QuarnStyle.marginRelated
                        QuarnButton {
                            objectName: "tournamentInformationConfigureButton"
                            visible: page.purchase !== null
                                && page.purchase.possibleTicketAction === QuarnEnums.TournamentPossibleTicketActionCanConfigureTicket
                            text: qsTrId("tournament_information_configure_ticket")
                            onClicked: page.controller.configureTicket(page.purchase.ticketPurchaseState
                                === QuarnEnums.TournamentTicketPurchaseStateRestrictedPurchased ? 2 : 1)
                        }
                        QuarnText {
                            objectName: "tournamentInformationVoucherChance"
                            height: QuarnStyle.controlHeight
                            verticalAlignment: Text.AlignVCenter
                            visible: page.configuration !== null && page.configuration.voucherWinProbability > 0
                            text: qsTrId("tournament_information_voucher_chance")
                                .arg(page.configuration ? page.configuration.voucherWinProbability : 0)
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: QuarnStyle.marginRelated

            QuarnPanel2PixelUpFilledWithCaption {
                Layout.fillWidth: true
                Layout.fillHeight: true
                caption: qsTrId("tournament_information_rules_caption")

                ListView {
                    objectName: "tournamentInformationRules"
                    anchors.fill: parent
                    anchors.margins: QuarnStyle.marginRelated
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: page.configuration ? page.configuration.ruleModel : null
                    delegate: Column {
                        width: ListView.view.width

                        Item {
                            width: parent.width
                            height: 16

                            QuarnText {
                                width: parent.width - settingText.width - QuarnStyle.marginRelated
                                elide: Text.ElideRight
                                textFormat: Text.StyledText
                                text: model.rule
                            }
                            QuarnText {
                                id: settingText
                                anchors.right: parent.right
                                textFormat: Text.StyledText
                                text: model.setting
                            }
                        }
                        QuarnText {
                            width: parent.width
                            visible: model.description !== ""
                            leftPadding: QuarnStyle.marginRelated
                            wrapMode: Text.WordWrap
                            color: QuarnStyle.disabledTextColor
                            textFormat: Text.StyledText
                            text: model.description
                        }
                    }
                }
            }

            QuarnPanel2PixelUpFilledWithCaption {
                Layout.preferredWidth: 230
                Layout.fillHeight: true
                caption: qsTrId("tournament_information_scoring_caption")

                ListView {
                    objectName: "tournamentInformationScores"
                    anchors.fill: parent
                    anchors.margins: QuarnStyle.marginRelated
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: page.configuration ? page.configuration.scoreModel : null
                    delegate: Item {
                        width: ListView.view.width
                        height: 16

                        QuarnText {
                            x: model.subentry ? 12 : 0
                            width: parent.width - x - scoreText.width - QuarnStyle.marginRelated
                            elide: Text.ElideRight
                            textFormat: Text.StyledText
                            text: model.subentry ? model.action : "<b>" + model.action + "</b>"
                        }
                        QuarnText {
                            id: scoreText
                            anchors.right: parent.right
                            textFormat: Text.StyledText
                            text: model.score
                        }
                    }
                }
            }

            QuarnPanel2PixelUpFilledWithCaption {
                Layout.preferredWidth: 230
                Layout.fillHeight: true
                caption: qsTrId("tournament_information_rewards_caption")

                ListView {
                    objectName: "tournamentInformationRewards"
                    anchors.fill: parent
                    anchors.margins: QuarnStyle.marginRelated
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: page.configuration ? page.configuration.rewardModel : null
                    // A rank or a range of ranks, and below it each reward it brings by its name.
                    delegate: Column {
                        id: reward
                        objectName: "tournamentInformationReward"
                        width: ListView.view.width
                        // The rewards with an amount: tournament coins, Quarn coins, vouchers.
                        readonly property var amounts: [
                            { "kind": 0, "amount": model.tournamentcoins }, { "kind": 1, "amount": model.quarncoins },
                            { "kind": 2, "amount": model.vouchers }
                        ].filter(function(each) { return each.amount > 0; })
                        // A reward named, its amount in English digit grouping.
                        function rewardText(reward) {
                            const amount = Number(reward.amount).toLocaleString(Qt.locale("en_US"), "f", 0);
                            switch (reward.kind) {
                            case 0: return qsTrId("tournament_dialog_tournament_coins_balance").arg(amount);
                            case 1: return qsTrId("tournament_information_reward_quarn_coins").arg(amount);
                            }
                            return qsTrId("tournament_dialog_ticket_vouchers_balance").arg(amount);
                        }

                        QuarnText {
                            font: QuarnStyle.captionFont
                            text: model.rankingrangebegin === model.rankingrangeend
                                ? qsTrId("tournament_information_reward_rank").arg(model.rankingrangebegin)
                                : qsTrId("tournament_information_reward_ranks")
                                    .arg(model.rankingrangebegin).arg(model.rankingrangeend)
                        }
                        Repeater {
                            model: reward.amounts
                            QuarnText {
                                objectName: "tournamentInformationRewardAmount"
                                leftPadding: QuarnStyle.marginRelated
                                text: reward.rewardText(modelData)
                            }
                        }
                    }
                }
            }
        }
    }
}
