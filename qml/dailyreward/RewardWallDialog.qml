import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The reward wall: the streak with its resting-area bonuses, the row of daily rewards (the current one collects on a
// click), the premium state and the collection history. Every hover area asks the controller for its tooltip.
QuarnDialog {
    id: dialog
    objectName: "rewardWallDialog"

    property QtObject controller: null
    readonly property var bonuses: controller ? controller.restingAreaBonuses : []
    readonly property var rewards: controller ? controller.dailyRewards : []
    readonly property var historyEntries: controller ? controller.history : []
    readonly property int nextPosition: controller ? controller.nextDailyRewardPosition : 0
    readonly property int unlockedBonuses: {
        let count = 0;
        for (let i = 0; i < bonuses.length; ++i)
            if (!bonuses[i].isLockedByRewardStreakLength)
                ++count;
        return count;
    }

    caption: qsTrId("rewardwall_caption")
    onReturnPressedFunction: controller ? function() { dialog.controller.closeButtonClicked(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.closeButtonClicked(); } : null

    function firstVariant(text) { return text.split("\u009c")[0]; }

    function streakStateLines() {
        if (!controller)
            return [];
        switch (controller.dailyRewardStreakState) {
        case QuarnEnums.AlreadyCollected:
            return [qsTrId("rewardwall_reward_streak_already_collected")];
        case QuarnEnums.Expired:
            return [qsTrId("rewardwall_reward_streak_expired").arg(qsTrId("currency_view_daily_reward_joker_tooltip"))];
        case QuarnEnums.Running:
            return [controller.jokersNeededForCollecting > 0 ? qsTrId("rewardwall_reward_streak_running_was_protected")
                                                            : qsTrId("rewardwall_reward_streak_running"),
                    controller.dailyRewardJokerAmount > 0 ? qsTrId("rewardwall_reward_streak_protected")
                                                          : qsTrId("rewardwall_reward_streak_not_protected")];
        case QuarnEnums.Frozen:
            return [qsTrId("rewardwall_reward_streak_already_frozen")];
        case QuarnEnums.NeverCollected:
            return [qsTrId("rewardwall_reward_streak_never_collected")];
        }
        return [];
    }

    // Asks `textOf` for its text each time the tooltip shows, so that times are current. The area makes its tooltip
    // in its own context: it lies inside the component, whose id the tooltip reaches there.
    component Hover: Item {
        id: hover
        property var textOf: null
        anchors.fill: parent
        TooltipArea {
            anchors.fill: parent
            delegate: Component {
                TooltipTemplate {
                    useRichText: true
                    tooltipMaxWidth: 320
                    text: hover.textOf && dialog.controller ? hover.textOf() : ""
                }
            }
        }
    }

    Column {
        spacing: 8
        width: 620

        QuarnText {
            font: QuarnStyle.captionFont
            text: qsTrId("rewardwall_resting_area_bonuses_header")
        }

        Row {
            spacing: 12

            Item {
                objectName: "rewardWallStreak"
                width: 40
                height: 40
                Image {
                    anchors.centerIn: parent
                    source: dialog.unlockedBonuses >= 3 ? "/images/dailyreward/icon-rewardstreak-gold.png"
                          : dialog.unlockedBonuses === 2 ? "/images/dailyreward/icon-rewardstreak-silver.png"
                          : dialog.unlockedBonuses === 1 ? "/images/dailyreward/icon-rewardstreak-bronze.png"
                          : "/images/dailyreward/icon-rewardstreak-default.png"
                }
                QuarnText {
                    objectName: "rewardWallStreakLength"
                    anchors.centerIn: parent
                    font: QuarnStyle.captionFont
                    // Written on the light streak picture.
                    color: QuarnStyle.darkTextColor
                    text: dialog.controller ? dialog.controller.rewardStreakLength : 0
                }
                Hover { textOf: function() { return dialog.controller.rewardStreakLengthHoverText(); } }
            }

            Column {
                spacing: 4
                width: 260

                QuarnProgressBar {
                    objectName: "rewardWallStreakTime"
                    width: parent.width
                    maximum: 1
                    value: dialog.controller ? dialog.controller.rewardStreakTimeLeftProgress : 0
                    text: dialog.controller ? dialog.firstVariant(dialog.controller.rewardStreakTimeLeft) : ""
                }
                Item {
                    width: parent.width
                    height: stateText.height
                    QuarnText {
                        id: stateText
                        objectName: "rewardWallStreakState"
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: dialog.streakStateLines().join("\n")
                    }
                    Hover { textOf: function() { return dialog.controller.rewardStreakStateHoverText(); } }
                }
            }

            Row {
                spacing: 4
                Repeater {
                    model: dialog.bonuses
                    Image {
                        objectName: "rewardWallBonus"
                        width: 24
                        height: 24
                        opacity: modelData.isLockedByPremium || modelData.isLockedByRewardStreakLength ? 0.4 : 1.0
                        source: "image://resting-area-bonuses-levels/" + index
                        Hover { textOf: function() { return dialog.controller.restingBonusHoverText(index); } }
                    }
                }
            }

            Column {
                spacing: 4
                Item {
                    width: jokers.width
                    height: jokers.height
                    QuarnCurrencyView {
                        id: jokers
                        objectName: "rewardWallJokers"
                        iconKey: "DailyRewardJoker"
                        value: dialog.controller ? dialog.controller.dailyRewardJokerAmount : 0
                    }
                    Hover { textOf: function() { return dialog.controller.jokersNeededCurrencyViewhHoverText(); } }
                }
                Row {
                    spacing: 4
                    QuarnCurrencyView {
                        objectName: "rewardWallInstantAccesses"
                        anchors.verticalCenter: parent.verticalCenter
                        iconKey: "InstantRewardAccess"
                        value: dialog.controller ? dialog.controller.instantRewardAccessAmount : 0
                    }
                    QuarnButton {
                        objectName: "rewardWallMoreInstantAccesses"
                        text: "+"
                        implicitWidth: 18
                        ToolTip.visible: hovered
                        ToolTip.delay: QuarnStyle.tooltipDelay
                        ToolTip.text: qsTrId("rewardwall_get_more_instant_reward_access_tooltip")
                        onClicked: if (dialog.controller) dialog.controller.getMoreInstantRewardAccessClicked()
                    }
                }
            }
        }

        QuarnHorizontalSeparator { width: parent.width }

        QuarnText {
            font: QuarnStyle.captionFont
            text: qsTrId("rewardwall_daily_rewards_header")
        }

        Row {
            spacing: 6
            Repeater {
                model: dialog.rewards
                QuarnFrame1PixelDown {
                    id: tile
                    objectName: "rewardWallTile"
                    readonly property bool current: index === dialog.nextPosition
                    readonly property bool collected: index < dialog.nextPosition
                    readonly property bool locked: current && dialog.controller !== null
                                                   && dialog.controller.isDailyRewardLocked
                    width: 80
                    height: 80
                    fillColor: current ? QuarnStyle.selectedRowColor : QuarnStyle.panelFillColor

                    Image {
                        anchors.centerIn: parent
                        source: modelData.containsXPBoost ? "/images/dailyreward/icon-reward-xpboost.png"
                              : modelData.isPickItemsReward ? "/images/dailyreward/icon-reward-pickitems.png"
                              : "/images/dailyreward/icon-reward-fixeditems.png"
                    }
                    Image {
                        visible: tile.collected
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 3
                        source: "/images/dailyreward/icon-checkmark.png"
                    }
                    Image {
                        visible: tile.locked
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 3
                        source: "/images/icon-lock-red.png"
                    }
                    QuarnText {
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottomMargin: 2
                        visible: tile.locked
                        text: dialog.controller ? dialog.firstVariant(dialog.controller.dailyRewardTimeToUnlock) : ""
                    }
                    Hover {
                        textOf: function() {
                            return dialog.controller.dailyRewardHoverText(index) + "<br><br>"
                                + dialog.controller.dailyRewardStateHoverText(index);
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: tile.current && !tile.locked
                        onClicked: if (dialog.controller) dialog.controller.collectRewardButtonClicked()
                    }
                }
            }
        }

        Row {
            spacing: 8
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: dialog.controller && dialog.controller.isPremium ? "/images/dailyreward/icon-have-premium.png"
                                                                         : "/images/dailyreward/icon-get-premium.png"
            }
            QuarnText {
                objectName: "rewardWallPremium"
                anchors.verticalCenter: parent.verticalCenter
                width: 440
                wrapMode: Text.Wrap
                text: dialog.controller && dialog.controller.isPremium
                      ? qsTrId("rewardwall_premium_rewards_active")
                      : qsTrId("rewardwall_get_better_rewards_with_premium")
            }
            QuarnButton {
                anchors.verticalCenter: parent.verticalCenter
                visible: !(dialog.controller && dialog.controller.isPremium)
                text: qsTrId("get_premium")
                onClicked: if (dialog.controller) dialog.controller.getPremiumClicked()
            }
        }

        QuarnFrame1PixelDown {
            width: parent.width
            height: 100
            fillColor: QuarnStyle.panelFillColor

            Row {
                id: historyHeader
                x: 1
                y: 1
                Repeater {
                    model: [{ caption: qsTrId("date_column_header"), width: 150 },
                            { caption: qsTrId("rewardwall_history_reward_streak_header"), width: 110 },
                            { caption: qsTrId("rewardwall_history_event_header"), width: 356 }]
                    QuarnFrame1PixelDown {
                        width: modelData.width
                        height: 18
                        raised: true
                        fillColor: QuarnStyle.captionBarColor
                        QuarnText {
                            anchors.fill: parent
                            anchors.leftMargin: 3
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            font: QuarnStyle.captionFont
                            text: modelData.caption
                        }
                    }
                }
            }
            ListView {
                objectName: "rewardWallHistory"
                anchors.fill: parent
                anchors.topMargin: historyHeader.height + 1
                anchors.margins: 1
                clip: true
                model: dialog.historyEntries
                delegate: Row {
                    height: 16
                    QuarnText { width: 150; leftPadding: 3; text: modelData.timestamp }
                    QuarnText {
                        objectName: "rewardWallHistoryStreak"
                        width: 110
                        leftPadding: 3
                        text: modelData.newRewardStreakLength
                        ToolTip.visible: modelData.changedBySupport && supportHover.containsMouse
                        ToolTip.text: qsTrId("rewardwall_history_changed_by_support_tooltip")
                        MouseArea { id: supportHover; anchors.fill: parent; hoverEnabled: true }
                    }
                    QuarnText {
                        width: 356
                        leftPadding: 3
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: modelData.description
                    }
                }
            }
        }

        Row {
            spacing: QuarnStyle.marginRelated
            layoutDirection: Qt.RightToLeft
            width: parent.width

            QuarnButton {
                objectName: "rewardWallCloseButton"
                text: qsTrId("close")
                onClicked: if (dialog.controller) dialog.controller.closeButtonClicked()
            }
            QuarnButton {
                objectName: "rewardWallHistoryButton"
                text: qsTrId("rewardwall_history_button")
                onClicked: if (dialog.controller) dialog.controller.historyButtonClicked()
            }
        }
    }
}
