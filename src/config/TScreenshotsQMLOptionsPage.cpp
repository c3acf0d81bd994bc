/*
 * Moves the screenshot switches between the page and the client options. A single table of member
 * and option pairs drives both methods, which keeps loading and saving in step. Control runs in a
 * cycle: loading fills the members and notifies QML, the player's edits change only the members,
 * and saving hands them to the store.
 */
#include "config/TScreenshotsQMLOptionsPage.h"

namespace quarn::config {

// In property order, which is also the order of loading and saving.
const decltype(TScreenshotsQMLOptionsPage::bindings) TScreenshotsQMLOptionsPage::bindings = { {
    { &TScreenshotsQMLOptionsPage::m_onlyGameWindow, EClientOption::ScreenshotsOnlyGameWindow },
    { &TScreenshotsQMLOptionsPage::m_useBacklog, EClientOption::ScreenshotsUseBacklog },
    { &TScreenshotsQMLOptionsPage::m_autoScreenshotsEnabled, EClientOption::ScreenshotsAutoScreenshotsEnabled },
    { &TScreenshotsQMLOptionsPage::m_achievementEnabled, EClientOption::ScreenshotsAchievementEnabled },
    { &TScreenshotsQMLOptionsPage::m_bestiaryFullEnabled, EClientOption::ScreenshotsBestiaryFullEnabled },
    { &TScreenshotsQMLOptionsPage::m_bestiaryPartlyEnabled, EClientOption::ScreenshotsBestiaryPartlyEnabled },
    { &TScreenshotsQMLOptionsPage::m_bossKillEnabled, EClientOption::ScreenshotsBossKillEnabled },
    { &TScreenshotsQMLOptionsPage::m_deathPvEEnabled, EClientOption::ScreenshotsDeathPvEEnabled },
    { &TScreenshotsQMLOptionsPage::m_deathPvPEnabled, EClientOption::ScreenshotsDeathPvPEnabled },
    { &TScreenshotsQMLOptionsPage::m_levelUpEnabled, EClientOption::ScreenshotsLevelUpEnabled },
    { &TScreenshotsQMLOptionsPage::m_lowHitPointsEnabled, EClientOption::ScreenshotsLowHitPointsEnabled },
    { &TScreenshotsQMLOptionsPage::m_newMaxDamageEnabled, EClientOption::ScreenshotsNewMaxDamageEnabled },
    { &TScreenshotsQMLOptionsPage::m_newMaxHealingEnabled, EClientOption::ScreenshotsNewMaxHealingEnabled },
    { &TScreenshotsQMLOptionsPage::m_playerKillAssistEnabled, EClientOption::ScreenshotsPlayerKillAssistEnabled },
    { &TScreenshotsQMLOptionsPage::m_playerKillFullEnabled, EClientOption::ScreenshotsPlayerKillFullEnabled },
    { &TScreenshotsQMLOptionsPage::m_pvPAttackEnabled, EClientOption::ScreenshotsPvPAttackEnabled },
    { &TScreenshotsQMLOptionsPage::m_rewardChestEnabled, EClientOption::ScreenshotsRewardChestEnabled },
    { &TScreenshotsQMLOptionsPage::m_skillUpEnabled, EClientOption::ScreenshotsSkillUpEnabled },
    { &TScreenshotsQMLOptionsPage::m_giftOfLifeEnabled, EClientOption::ScreenshotsGiftOfLifeEnabled },
    { &TScreenshotsQMLOptionsPage::m_trackedLootEnabled, EClientOption::ScreenshotsTrackedLootEnabled },
} };

// Replaces whatever the page held, so edits that were not saved are lost when it is called again.
void TScreenshotsQMLOptionsPage::loadFromClientOptions(const TClientOptions& Options)
{
    loadBindings(*this, Options, bindings);
    // Waits until all switches are copied; a handler that reads several of them, say
    // autoScreenshotsEnabled and levelUpEnabled, then sees values from the same load.
    emit changed();
}

// Needs an earlier load: the switches start as false, and saving them in that state would turn the
// screenshot options off. The method is const and emits no changed(), as the page's own values
// stay the same.
void TScreenshotsQMLOptionsPage::saveToClientOptions(TClientOptions& Options) const
{
    saveBindings(*this, Options, bindings);
}

} // namespace quarn::config
