import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The button bar: the grid of the buttons the player enabled (the controller's `buttonsModel`, one "buttonId" per
// cell) and the fixed drop-down, options and logout buttons. Every click goes to the controller, which publishes
// the game action; a widget button shows pressed while its widget is open.
QuarnSidebarPanel {
    id: buttonBar
    objectName: "buttonBarPanel"

    readonly property bool newsButtonHighlight: panelController && panelController.newsButtonController
        ? panelController.newsButtonController.highlighted : false
    readonly property bool rewardWallButtonHighlight: panelController ? panelController.highlightRewardWallButton : false
    readonly property bool tournamentButtonHighlight: panelController ? panelController.highlightTournamentButton : false
    readonly property bool friendsButtonHighlight: panelController && panelController.socialButtonController
        ? panelController.socialButtonController.highlighted : false

    readonly property int cellSize: 22

    // One row per button value: pictures (up, down), tooltips (open, close), lens help, the controller property that
    // shows it pressed or lit, and the controller slot of its click. An empty slot name leaves the button to its
    // own companion; a row with a "target" names the button bar's property that holds the button's own controller.
    readonly property var buttons: ({
        0: { name: "skills", up: "/images/button-skills-up.png", down: "/images/button-skills-down.png",
            open: QT_TRID_NOOP("buttonbar_skillswidget_open_tooltip"), close: QT_TRID_NOOP("buttonbar_skillswidget_close_tooltip"),
            lens: QT_TRID_NOOP("buttonbar_lenshelp_skills"), pressed: "skillWidgetVisible", click: "onSkillButtonClicked" },
        1: { name: "battleList", up: "/images/button-battlelist-up.png", down: "/images/button-battlelist-down.png",
            open: QT_TRID_NOOP("buttonbar_battlewidget_open_tooltip"), close: QT_TRID_NOOP("buttonbar_battlewidget_close_tooltip"),
            lens: QT_TRID_NOOP("buttonbar_lenshelp_battle"), pressed: "battleListVisible", click: "onBattleListButtonClicked" },
        2: { name: "partyList", up: "/images/icon-battlelist-party-button.png", down: "/images/icon-battlelist-party-button.png",
            open: QT_TRID_NOOP("buttonbar_partylist_open_tooltip"), close: QT_TRID_NOOP("buttonbar_partylist_close_tooltip"),
            lens: QT_TRID_NOOP("buttonbar_lenshelp_party"), pressed: "partyListVisible", click: "onPartyListButtonClicked",
            premium: true },
        3: { name: "vip", up: "/images/button-viplist-up.png", down: "/images/button-viplist-down.png",
            open: QT_TRID_NOOP("buttonbar_vipwidget_open_tooltip"), close: QT_TRID_NOOP("buttonbar_vipwidget_close_tooltip"),
            lens: QT_TRID_NOOP("buttonbar_lenshelp_vip"), pressed: "vipWidgetVisible", click: "onVipWidgetButtonClicked" },
        4: { name: "spells", up: "/images/button-spelllistwidget-up.png", down: "/images/button-spelllistwidget-down.png",
            open: QT_TRID_NOOP("buttonbar_spelllistwidget_open_tooltip"), close: QT_TRID_NOOP("buttonbar_spelllistwidget_close_tooltip"),
            lens: QT_TRID_NOOP("buttonbar_lenshelp_spells"), pressed: "spellListWidgetVisible", click: "onSpellListWidgetButtonClicked" },
        5: { name: "skillWheel", up: "/images/skin/classic/icon-skillwheeldialog.png", down: "/images/skin/classic/icon-skillwheeldialog.png",
            open: QT_TRID_NOOP("buttonbar_skill_wheel_open_tooltip"), lens: QT_TRID_NOOP("buttonbar_lenshelp_skill_wheel"),
            lit: "highlightSkillWheelButton", click: "onSkillWheelDialogButtonClicked" },
        6: { name: "questLog", up: "/images/button-questlog-up.png", down: "/images/button-questlog-down.png",
            open: QT_TRID_NOOP("buttonbar_questdialog_open_tooltip"), lens: QT_TRID_NOOP("buttonbar_lenshelp_quests"),
            click: "onQuestLogButtonClicked" },
        7: { name: "questTracker", up: "/images/skin/classic/icon-questtracker.png", down: "/images/skin/classic/icon-questtracker.png",
            open: QT_TRID_NOOP("buttonbar_questtracker_open_tooltip"), close: QT_TRID_NOOP("buttonbar_questtracker_close_tooltip"),
            lens: QT_TRID_NOOP("buttonbar_lenshelp_questtracker"), pressed: "questTrackerVisible", click: "onQuestTrackerButtonClicked" },
        8: { name: "unjustified", up: "/images/button-unjustpoints-up.png", down: "/images/button-unjustpoints-down.png",
            open: QT_TRID_NOOP("buttonbar_unjustwidget_open_tooltip"), close: QT_TRID_NOOP("buttonbar_unjustwidget_close_tooltip"),
            lens: QT_TRID_NOOP("buttonbar_lenshelp_unjustified"), pressed: "unjustifiedWidgetVisible", click: "onUnjustifiedPointsButtonClicked" },
        9: { name: "preyDialog", up: "/images/skin/classic/icon-preydialogue.png", down: "/images/skin/classic/icon-preydialogue.png",
            open: QT_TRID_NOOP("buttonbar_preydialog_tooltip"), lens: QT_TRID_NOOP("buttonbar_lenshelp_prey_window"),
            click: "onPreyDialogButtonClicked" },
        10: { name: "preyWidget", up: "/images/button-preywidget-up.png", down: "/images/button-preywidget-down.png",
            open: QT_TRID_NOOP("buttonbar_preywidget_open_tooltip"), close: QT_TRID_NOOP("buttonbar_preywidget_close_tooltip"),
            lens: QT_TRID_NOOP("buttonbar_lenshelp_prey_widget"), pressed: "preyWidgetVisible", click: "onPreyWidgetButtonClicked" },
        11: { name: "rewardWall", up: "/images/button-rewardwall-up.png", down: "/images/button-rewardwall-down.png",
            open: QT_TRID_NOOP("buttonbar_rewardwall_open_tooltip"), lens: QT_TRID_NOOP("buttonbar_lenshelp_dailyreward"),
            lit: "highlightRewardWallButton", click: "onRewardWallButtonClicked" },
        12: { name: "analytics", up: "/images/button-analyticsselector-up.png", down: "/images/button-analyticsselector-down.png",
            open: QT_TRID_NOOP("buttonbar_analyticsselector_open_tooltip"), close: QT_TRID_NOOP("buttonbar_analyticsselector_close_tooltip"),
            lens: QT_TRID_NOOP("buttonbar_lenshelp_analytics"), pressed: "analyticsSelectorWidgetVisible",
            click: "onAnalyticsSelectorWidgetButtonClicked" },
        14: { name: "cyclopedia", up: "/images/button-cyclopedia-up.png", down: "/images/button-cyclopedia-down.png",
            open: QT_TRID_NOOP("buttonbar_cyclopedia_tooltip"), lens: QT_TRID_NOOP("buttonbar_lenshelp_cyclopedia"),
            target: "cyclopediaButtonController", lit: "highlighted", click: "onCyclopediaButtonClicked" },
        15: { name: "bosstiary", up: "/images/button-bosstiary-up.png", down: "/images/button-bosstiary-down.png",
            open: QT_TRID_NOOP("buttonbar_bosstiary_open_tooltip"), lens: QT_TRID_NOOP("buttonbar_lenshelp_bosstiary"),
            target: "bosstiaryButtonController", lit: "highlighted", click: "onOpenBosstiaryButtonClicked" },
        16: { name: "bossSlots", up: "/images/button-bossslots-up.png", down: "/images/button-bossslots-down.png",
            open: QT_TRID_NOOP("buttonbar_bossslots_open_tooltip"), lens: QT_TRID_NOOP("buttonbar_lenshelp_bossslots"),
            click: "onBossSlotsDialogButtonClicked" },
        17: { name: "bestiaryTracker", up: "/images/skin/classic/icon-bestiarytracker.png", down: "/images/skin/classic/icon-bestiarytracker.png",
            open: QT_TRID_NOOP("buttonbar_bestiarytracker_open_tooltip"), close: QT_TRID_NOOP("buttonbar_bestiarytracker_close_tooltip"),
            lens: QT_TRID_NOOP("buttonbar_lenshelp_bestiarytracker"), pressed: "bestiaryTrackerVisible", click: "onBestiaryTrackerButtonClicked" },
        18: { name: "imbuementTracker", up: "/images/skin/classic/icon-imbuementtracker-button.png",
            down: "/images/skin/classic/icon-imbuementtracker-button.png",
            open: QT_TRID_NOOP("buttonbar_imbuementtrackerwidget_open_tooltip"), close: QT_TRID_NOOP("buttonbar_imbuementtrackerwidget_close_tooltip"),
            lens: QT_TRID_NOOP("buttonbar_lenshelp_imbuementtrackerwidget"), pressed: "imbuementTrackerVisible",
            click: "onImbuementTrackerWidgetClicked" },
        19: { name: "exaltationForge", up: "/images/button-exaltation-forge-up.png", down: "/images/button-exaltation-forge-down.png",
            open: QT_TRID_NOOP("buttonbar_exaltation_forge_open_tooltip"), lens: QT_TRID_NOOP("buttonbar_lenshelp_exaltation_forge"),
            click: "onExaltationForgeDialogButtonClicked" },
        20: { name: "social", up: "/images/button-social-up.png", down: "/images/button-social-down.png",
            open: QT_TRID_NOOP("buttonbar_social_open_tooltip"), lens: QT_TRID_NOOP("buttonbar_lenshelp_social"),
            target: "socialButtonController", lit: "highlighted", click: "onSocialButtonClicked" },
        21: { name: "leaderboard", up: "/images/button-leaderboard-up.png", down: "/images/button-leaderboard-down.png",
            open: QT_TRID_NOOP("buttonbar_leaderboard_open_tooltip"), close: QT_TRID_NOOP("buttonbar_leaderboard_close_tooltip"),
            disabled: QT_TRID_NOOP("buttonbar_leaderboard_disabled_tooltip"), lens: QT_TRID_NOOP("buttonbar_lenshelp_tournament_leaderboard"),
            pressed: "leaderboardWidgetVisible", enabledBy: "isLeaderboardWidgetEnabled", click: "onLeaderboardButtonClicked" },
        22: { name: "tournament", up: "/images/button-tournament-up.png", down: "/images/button-tournament-down.png",
            open: QT_TRID_NOOP("buttonbar_tournament_open_tooltip"), lens: QT_TRID_NOOP("buttonbar_lenshelp_tournament"),
            lit: "highlightTournamentButton", click: "onTournamentButtonClicked" },
        23: { name: "lenshelp", up: "/images/skin/classic/icon-lenshelp.png", down: "/images/skin/classic/icon-lenshelp.png",
            open: QT_TRID_NOOP("buttonbar_lenshelp_tooltip"), lens: QT_TRID_NOOP("buttonbar_lenshelp_lenshelp"),
            click: "onLenshelpButtonClicked" },
        24: { name: "highscores", up: "/images/button-highscores-up.png", down: "/images/button-highscores-down.png",
            open: QT_TRID_NOOP("buttonbar_highscores_open_tooltip"), lens: QT_TRID_NOOP("buttonbar_lenshelp_highscores"),
            click: "onHighscoresDialogButtonClicked" }
    })

    Column {
        width: parent.width
        spacing: 2

        GridView {
            id: grid
            objectName: "buttonBarGrid"
            x: 2
            width: parent.width - 4
            height: Math.ceil(count / Math.max(1, Math.floor(width / cellWidth))) * cellHeight
            cellWidth: buttonBar.cellSize
            cellHeight: buttonBar.cellSize
            interactive: false
            model: buttonBar.panelController ? buttonBar.panelController.buttonsModel : null

            delegate: Loader {
                width: buttonBar.cellSize
                height: buttonBar.cellSize
                readonly property int buttonValue: buttonId
                sourceComponent: buttonValue === ButtonBar.COMPENDIUM_DIALOG ? newsCell
                    : buttonBar.buttons[buttonValue] !== undefined ? gridButton : null
            }
        }

        Row {
            x: 2
            spacing: 2

            QuarnIconButton {
                id: dropDownButton
                objectName: "buttonBarDropDown"
                iconSource: "/images/icon-menu.png"
                // Checked while the control buttons show; the controller keeps the flag, so a click does not
                // toggle the button by itself.
                checkable: false
                checked: buttonBar.panelController ? buttonBar.panelController.controlButtonsVisible : false
                ToolTip.visible: hovered
                ToolTip.delay: QuarnStyle.tooltipDelay
                ToolTip.text: qsTrId(checked ? "buttonbar_control_buttons_hide_tooltip" : "buttonbar_control_buttons_show_tooltip")
                onClicked: if (buttonBar.panelController) buttonBar.panelController.onDropdownButtonClicked()

                Lenshelp {
                    anchors.fill: parent
                    caption: qsTrId("buttonbar_lenshelp_caption")
                    content: qsTrId("buttonbar_lenshelp_drop_down_button")
                }
            }

            StoreButton {
                height: dropDownButton.height
                controller: buttonBar.panelController ? buttonBar.panelController.storeButtonController : null
            }

            Row {
                spacing: 2
                visible: dropDownButton.checked

                QuarnIconButton {
                    objectName: "buttonBarOptions"
                    iconSource: pressed ? "/images/button-options-down.png" : "/images/button-options-up.png"
                    ToolTip.visible: hovered
                    ToolTip.delay: QuarnStyle.tooltipDelay
                    ToolTip.text: qsTrId("buttonbar_options_open_tooltip")
                    onClicked: if (buttonBar.panelController) buttonBar.panelController.onOptionsButtonClicked()

                    Lenshelp {
                        anchors.fill: parent
                        caption: qsTrId("buttonbar_lenshelp_caption")
                        content: qsTrId("buttonbar_lenshelp_options")
                    }
                }

                QuarnIconButton {
                    objectName: "buttonBarLogout"
                    iconSource: pressed ? "/images/button-logout-down.png" : "/images/button-logout-up.png"
                    ToolTip.visible: hovered
                    ToolTip.delay: QuarnStyle.tooltipDelay
                    ToolTip.text: qsTrId("buttonbar_leave_game_tooltip")
                    onClicked: if (buttonBar.panelController) buttonBar.panelController.onLogoutButtonClicked()

                    Lenshelp {
                        anchors.fill: parent
                        caption: qsTrId("buttonbar_lenshelp_caption")
                        content: qsTrId("buttonbar_lenshelp_logout")
                    }
                }
            }
        }

        Item {
            width: 1
            height: 2
        }
    }

    Component {
        id: newsCell

        NewsButton {
            objectName: "buttonBarButton_news"
            width: buttonBar.cellSize - 2
            height: buttonBar.cellSize - 2

            Lenshelp {
                anchors.fill: parent
                caption: qsTrId("buttonbar_lenshelp_caption")
                content: qsTrId("buttonbar_lenshelp_compendium")
            }
        }
    }

    Component {
        id: gridButton

        // A disabled button hears no hovering: the area around it shows the button's tooltip in both states, so that
        // a greyed button says why it is greyed.
        MouseArea {
            id: cellArea
            readonly property var row: buttonBar.buttons[parent.buttonValue]
            readonly property QtObject controller: buttonBar.panelController && row.target !== undefined
                ? buttonBar.panelController[row.target] : buttonBar.panelController
            readonly property bool widgetOpen: controller !== null && row.pressed !== undefined && controller[row.pressed]
            readonly property bool lit: controller !== null && row.lit !== undefined && controller[row.lit]

            width: buttonBar.cellSize - 2
            height: buttonBar.cellSize - 2
            acceptedButtons: Qt.NoButton
            hoverEnabled: true
            ToolTip.visible: containsMouse
            ToolTip.delay: QuarnStyle.tooltipDelay
            ToolTip.text: {
                if (!cell.enabled && row.disabled !== undefined)
                    return qsTrId(row.disabled);
                const text = qsTrId(widgetOpen && row.close !== undefined ? row.close : row.open);
                return row.premium && controller && !controller.hasPremiumStatus
                    ? text + " " + qsTrId("context_premium_feature") : text;
            }

            QuarnIconButton {
                id: cell
                objectName: "buttonBarButton_" + cellArea.row.name
                anchors.fill: parent
                enabled: cellArea.controller !== null && cellArea.row.click !== ""
                    && (cellArea.row.enabledBy === undefined || cellArea.controller[cellArea.row.enabledBy])
                checkable: false
                checked: cellArea.widgetOpen
                iconSource: cellArea.widgetOpen || pressed ? cellArea.row.down : cellArea.row.up
                // The area around shows the tooltip.
                ToolTip.text: ""
                onClicked: cellArea.controller[cellArea.row.click]()

                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.color: QuarnStyle.highlightColor
                    border.width: 1
                    visible: cellArea.lit
                }

                Lenshelp {
                    anchors.fill: parent
                    caption: qsTrId("buttonbar_lenshelp_caption")
                    content: qsTrId(cellArea.row.lens)
                }
            }
        }
    }
}
