// The experience and skill rows' texts: the experience row with and without known experience per
// hour, how a skill is made up, the magic-level boosts and the skill icons.
#include "gamewindow/records/SkillRowTexts.h"

#include "game/TPlayerData.h"
#include "shared/IExperiencePerHourProvider.h"
#include "shared/ImageProviders.h"
#include "shared/TextFormatters.h"
#include "support/TIdTranslator.h"

#include <gtest/gtest.h>

namespace game = quarn::game;
namespace gamewindow = quarn::gamewindow;

namespace {

class TFixedExperiencePerHour : public quarn::shared::IExperiencePerHourProvider {
public:
    double getExperiencePerHour() const override { return perHour; }
    double getExperiencePerMinute() const override { return perHour / 60.0; }
    double perHour = 0;
};

class SkillRowTexts : public ::testing::Test {
protected:
    quarn::testsupport::TIdTranslator translator;
    game::TPlayerData player;
    TFixedExperiencePerHour experiencePerHour;
};

TEST_F(SkillRowTexts, TheExperienceRowTellsHowFarTheNextLevelIs)
{
    // Level 9 to 10 takes 9,300 experience in all; 1,300 of them are missing.
    player.setLevel(9);
    player.setExperience(8000);
    player.setLevelPercent(40);
    gamewindow::TSkillRowValues values = gamewindow::makeExperienceEntryValues(player, experiencePerHour);
    EXPECT_EQ(values.valueString, "8,000");
    EXPECT_EQ(values.valueStringColor, game::TSkillsWidgetEntryData::DEFAULT);
    EXPECT_DOUBLE_EQ(values.progressBarValue, 0.4);
    EXPECT_EQ(values.progressBarColor, QColor(192, 0, 0));
    EXPECT_EQ(values.tooltip, "exp_to_levelup_tooltip 1,300 %2 %3");

    // 2,600 an hour: half an hour to go.
    experiencePerHour.perHour = 2600;
    values = gamewindow::makeExperienceEntryValues(player, experiencePerHour);
    EXPECT_EQ(values.tooltip, "exp_to_levelup_progress_tooltip 1,300 2,600 " + ::shared::formatHoursAndMinutes(30));
}

// The experience row's tooltip against the character's level, experience and measured gain: the gain and the
// time to the next level join it once a whole point an hour is gained; both are cut to whole numbers first.
TEST_F(SkillRowTexts, TheExperienceTooltipTellsTheGainOnceThereIsOne)
{
    struct TCase {
        uint16_t level;
        uint64_t experience;
        double perHour;
        QString expected;
    };
    const TCase cases[] = {
        { 9, 8000, 0, "exp_to_levelup_tooltip 1,300 %2 %3" },
        { 9, 8000, 0.9, "exp_to_levelup_tooltip 1,300 %2 %3" },
        // Less than one point a minute: the gain shows, the time to go stays 0.
        { 9, 8000, 30, "exp_to_levelup_progress_tooltip 1,300 30 time_hours_and_minutes 0 0 %3" },
        { 9, 8000, 2600, "exp_to_levelup_progress_tooltip 1,300 2,600 time_hours_and_minutes 0 30 %3" },
        // 10.8 a minute is cut to 10 before it divides: 130 minutes.
        { 9, 8000, 650.7, "exp_to_levelup_progress_tooltip 1,300 650 time_hours_and_minutes 2 10 %3" },
        // Level 101 takes 16,180,000 experience.
        { 100, 15'000'000, 2'360'000,
            "exp_to_levelup_progress_tooltip 1,180,000 2,360,000 time_hours_and_minutes 0 30 %3" },
        { 100, 16'180'000, 0, "exp_to_levelup_tooltip 0 %2 %3" },
        { 100, 16'500'000, 5000, "exp_to_levelup_progress_tooltip 0 5,000 time_hours_and_minutes 0 0 %3" },
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.expected.toStdString());
        player.setLevel(testCase.level);
        player.setExperience(testCase.experience);
        experiencePerHour.perHour = testCase.perHour;
        EXPECT_EQ(gamewindow::makeExperienceEntryValues(player, experiencePerHour).tooltip, testCase.expected);
    }
}

TEST_F(SkillRowTexts, ASkillIsExplainedByItsBaseAndLoyalty)
{
    struct TCase {
        game::TSkillValue skill;
        QString unit;
        QString expected;
    };
    const TCase cases[] = {
        { { 80, 80, 80, 10 }, "", "" },
        { { 85, 80, 82, 10 }, "", "85 = 80 +3loyalty_bonus + 2 " },
        { { 78, 80, 80, 10 }, "", "78 = 80 -2" },
        { { 80, 78, 80, 10 }, "", "80 = 78loyalty_bonus + 2 " },
        { { 1500, 1200, 1200, 0 }, " oz", "1,500 oz = 1,200 oz +300 oz" },
    };
    for (const TCase& testCase : cases) {
        EXPECT_EQ(gamewindow::makeSkillBonusTooltip(testCase.skill, testCase.unit).toStdString(),
            testCase.expected.toStdString())
            << testCase.skill.value << " " << testCase.skill.baseValue << " " << testCase.skill.additionalValue;
    }
}

TEST_F(SkillRowTexts, MagicLevelBoostsAreListedOnlyForTheMagicLevel)
{
    EXPECT_TRUE(gamewindow::makeSpecialMagicSkillBoostText(player, game::PLAYER_ENTRY_MAGIC_LEVEL).isEmpty());
    player.setMagicSkillBoosts({ { 1, 2 }, { 3, 0 } });
    const QString text = gamewindow::makeSpecialMagicSkillBoostText(player, game::PLAYER_ENTRY_MAGIC_LEVEL);
    const QStringList lines = text.split('\n');
    ASSERT_EQ(lines.size(), 3) << text.toStdString();
    EXPECT_TRUE(lines[0].startsWith("special_magic_skillboost_caption"));
    EXPECT_EQ(lines[1], "special_magic_skillboost_element " + ::shared::getDamageTypeName(1) + " + 2");
    EXPECT_EQ(lines[2], "special_magic_skillboost_element " + ::shared::getDamageTypeName(3) + "  0");
    EXPECT_TRUE(gamewindow::makeSpecialMagicSkillBoostText(player, game::PLAYER_ENTRY_SHIELDING).isEmpty());
}

TEST_F(SkillRowTexts, SkillIconsComeFromTheSkillStrip)
{
    const std::pair<game::EPlayerEntryKind, int> icons[] = {
        { game::PLAYER_ENTRY_MAGIC_LEVEL, 3 },
        { game::PLAYER_ENTRY_SHIELDING, 7 },
        { game::PLAYER_ENTRY_DISTANCE_FIGHTING, 2 },
        { game::PLAYER_ENTRY_CLUB_FIGHTING, 5 },
        { game::PLAYER_ENTRY_SWORD_FIGHTING, 4 },
        { game::PLAYER_ENTRY_AXE_FIGHTING, 6 },
        { game::PLAYER_ENTRY_FIST_FIGHTING, 0 },
        { game::PLAYER_ENTRY_FISHING, 8 },
    };
    for (const auto& [kind, icon] : icons)
        EXPECT_EQ(gamewindow::getSkillIconSource(kind), QStringLiteral("image://skills-icons/%1").arg(icon)) << kind;
    EXPECT_TRUE(gamewindow::getSkillIconSource(game::PLAYER_ENTRY_SPEED).isEmpty());
}

} // namespace
