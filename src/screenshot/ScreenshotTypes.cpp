/*
 * Maps a screenshot event kind to its file-name word and its client option through one table. Both
 * lookup functions search it with the same helper and turn a missing row into their own fallback,
 * so an unknown kind is an ordinary case and not an error.
 */
#include "screenshot/ScreenshotTypes.h"

namespace quarn::screenshot {

// The extern declaration in the header gives this constant external linkage; a const object at
// namespace scope would otherwise be local to this file.
const ::shared::TTranslationTable screenshotTypes(1, 1, 13);

namespace {

    struct TScreenshotEventKindRow {
        int kind;
        const char* name;
        // Empty for a kind that no option governs, as in the hotkey row.
        std::optional<config::EClientOption> option;
    };

    using config::EClientOption;

    // Kinds are matched by number and not by position, so gaps are allowed: 13 is followed by 50.
    // A kind should have one row only, because the first match wins.
    const TScreenshotEventKindRow screenshotEventKindRows[] = {
        { 1, "Achievement", EClientOption::ScreenshotsAchievementEnabled },
        { 2, "BestiaryEntryCompleted", EClientOption::ScreenshotsBestiaryFullEnabled },
        { 3, "BestiaryEntryUnlocked", EClientOption::ScreenshotsBestiaryPartlyEnabled },
        { 4, "BossDefeated", EClientOption::ScreenshotsBossKillEnabled },
        { 5, "DeathPvE", EClientOption::ScreenshotsDeathPvEEnabled },
        { 6, "DeathPvP", EClientOption::ScreenshotsDeathPvPEnabled },
        { 7, "LevelUp", EClientOption::ScreenshotsLevelUpEnabled },
        { 8, "PlayerKillAssist", EClientOption::ScreenshotsPlayerKillAssistEnabled },
        { 9, "PlayerKill", EClientOption::ScreenshotsPlayerKillFullEnabled },
        { 10, "PlayerAttacking", EClientOption::ScreenshotsPvPAttackEnabled },
        { 11, "TreasureFound", EClientOption::ScreenshotsRewardChestEnabled },
        { 12, "SkillUp", EClientOption::ScreenshotsSkillUpEnabled },
        { 13, "GiftOfLife", EClientOption::ScreenshotsGiftOfLifeEnabled },
        { 50, "HighestDamageDealt", EClientOption::ScreenshotsNewMaxDamageEnabled },
        { 51, "HighestHealingDone", EClientOption::ScreenshotsNewMaxHealingEnabled },
        { 52, "ValuableLoot", EClientOption::ScreenshotsTrackedLootEnabled },
        { 53, "LowHealth", EClientOption::ScreenshotsLowHitPointsEnabled },
        { hotkeyScreenshotKind, "Hotkey", std::nullopt },
    };

    // The result points into the constant table and stays valid; it is null for a kind without a
    // row, so callers must test it.
    const TScreenshotEventKindRow* findScreenshotEventKindRow(int kind)
    {
        for (const auto& row : screenshotEventKindRows) {
            if (row.kind == kind)
                return &row;
        }
        return nullptr;
    }

} // namespace

QString screenshotEventName(int kind)
{
    const auto* row = findScreenshotEventKindRow(kind);
    // Kind 5 gives "DeathPvE", while backlogScreenshotKind has no row and gives "Screenshot".
    return QLatin1String(row ? row->name : "Screenshot");
}

std::optional<config::EClientOption> screenshotEventOption(int kind)
{
    const auto* row = findScreenshotEventKindRow(kind);
    // An empty result can mean a row without an option or no row at all; the caller cannot tell
    // the two apart.
    return row ? row->option : std::nullopt;
}

} // namespace quarn::screenshot
