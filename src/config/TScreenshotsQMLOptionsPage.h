/*
 * Declares the on/off choices for screenshots, one macro line for each. Such a line yields the
 * property for QML, the row member that holds the value and the id of the option behind it. The
 * rows register with the page while it is constructed, so their order of declaration is their
 * order in its list.
 */
#pragma once
// Options page: which events take a screenshot automatically, and what it shows.
// Each property mirrors one option and is written back only when the dialog is applied.

#include "config/TOptionRowsPage.h"

namespace quarn::config {

// Passes itself to the base template, which casts to this type to reach changed(). The rows are
// registered by address, so they have to remain members of the page they were given.
class TScreenshotsQMLOptionsPage : public TOptionRowsPage<TScreenshotsQMLOptionsPage> {
    Q_OBJECT
    QUARN_OPTION_PROPERTY(bool, onlyGameWindow, ScreenshotsOnlyGameWindow)
    QUARN_OPTION_PROPERTY(bool, useBacklog, ScreenshotsUseBacklog)
    QUARN_OPTION_PROPERTY(bool, autoScreenshotsEnabled, ScreenshotsAutoScreenshotsEnabled)
    QUARN_OPTION_PROPERTY(bool, achievementEnabled, ScreenshotsAchievementEnabled)
    QUARN_OPTION_PROPERTY(bool, bestiaryFullEnabled, ScreenshotsBestiaryFullEnabled)
    QUARN_OPTION_PROPERTY(bool, bestiaryPartlyEnabled, ScreenshotsBestiaryPartlyEnabled)
    QUARN_OPTION_PROPERTY(bool, bossKillEnabled, ScreenshotsBossKillEnabled)
    QUARN_OPTION_PROPERTY(bool, deathPvEEnabled, ScreenshotsDeathPvEEnabled)
    QUARN_OPTION_PROPERTY(bool, deathPvPEnabled, ScreenshotsDeathPvPEnabled)
    QUARN_OPTION_PROPERTY(bool, levelUpEnabled, ScreenshotsLevelUpEnabled)
    QUARN_OPTION_PROPERTY(bool, lowHitPointsEnabled, ScreenshotsLowHitPointsEnabled)
    QUARN_OPTION_PROPERTY(bool, newMaxDamageEnabled, ScreenshotsNewMaxDamageEnabled)
    QUARN_OPTION_PROPERTY(bool, newMaxHealingEnabled, ScreenshotsNewMaxHealingEnabled)
    QUARN_OPTION_PROPERTY(bool, playerKillAssistEnabled, ScreenshotsPlayerKillAssistEnabled)
    QUARN_OPTION_PROPERTY(bool, playerKillFullEnabled, ScreenshotsPlayerKillFullEnabled)
    QUARN_OPTION_PROPERTY(bool, pvPAttackEnabled, ScreenshotsPvPAttackEnabled)
    QUARN_OPTION_PROPERTY(bool, rewardChestEnabled, ScreenshotsRewardChestEnabled)
    QUARN_OPTION_PROPERTY(bool, skillUpEnabled, ScreenshotsSkillUpEnabled)
    QUARN_OPTION_PROPERTY(bool, giftOfLifeEnabled, ScreenshotsGiftOfLifeEnabled)
    QUARN_OPTION_PROPERTY(bool, trackedLootEnabled, ScreenshotsTrackedLootEnabled)
signals:
    // Shared by all properties above, so one edited switch makes QML reread every binding to this
    // page. The base template calls it by this name and without arguments.
    void changed();
};

} // namespace quarn::config
