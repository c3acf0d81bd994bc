import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The options page of the screenshots: each control shows and edits one property of a page object.
Flickable {
    id: pageItem

    property QtObject controller: null
    readonly property QtObject options: controller ? controller.screenshotsOptions : null
    property Item initialFocusItem: firstControl

    contentHeight: column.height
    clip: true
    ScrollBar.vertical: QuarnScrollBar {}

    Column {
        id: column
        width: pageItem.width - 12
        spacing: 4

        OptionsCheckBox {
            id: firstControl
            page: pageItem.options
            option: "onlyGameWindow"
            text: qsTrId("optionsmenu_screenshots_only_game_window")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "useBacklog"
            text: qsTrId("optionsmenu_screenshots_use_backlog")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "autoScreenshotsEnabled"
            text: qsTrId("optionsmenu_screenshots_auto_screenshots_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "achievementEnabled"
            text: qsTrId("optionsmenu_screenshots_achievement_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "bestiaryFullEnabled"
            text: qsTrId("optionsmenu_screenshots_bestiary_full_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "bestiaryPartlyEnabled"
            text: qsTrId("optionsmenu_screenshots_bestiary_partly_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "bossKillEnabled"
            text: qsTrId("optionsmenu_screenshots_boss_kill_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "deathPvEEnabled"
            text: qsTrId("optionsmenu_screenshots_death_pv_e_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "deathPvPEnabled"
            text: qsTrId("optionsmenu_screenshots_death_pv_p_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "levelUpEnabled"
            text: qsTrId("optionsmenu_screenshots_level_up_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "lowHitPointsEnabled"
            text: qsTrId("optionsmenu_screenshots_low_hit_points_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "newMaxDamageEnabled"
            text: qsTrId("optionsmenu_screenshots_new_max_damage_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "newMaxHealingEnabled"
            text: qsTrId("optionsmenu_screenshots_new_max_healing_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "playerKillAssistEnabled"
            text: qsTrId("optionsmenu_screenshots_player_kill_assist_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "playerKillFullEnabled"
            text: qsTrId("optionsmenu_screenshots_player_kill_full_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "pvPAttackEnabled"
            text: qsTrId("optionsmenu_screenshots_pv_p_attack_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "rewardChestEnabled"
            text: qsTrId("optionsmenu_screenshots_reward_chest_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "skillUpEnabled"
            text: qsTrId("optionsmenu_screenshots_skill_up_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "giftOfLifeEnabled"
            text: qsTrId("optionsmenu_screenshots_gift_of_life_enabled")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "trackedLootEnabled"
            text: qsTrId("optionsmenu_screenshots_tracked_loot_enabled")
        }
        QuarnButton {
            text: qsTrId("optionsmenu_screenshots_open_directory")
            onClicked: if (pageItem.controller) pageItem.controller.openScreenshotDirectory()
        }
    }
}
