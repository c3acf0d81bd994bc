// What the skill-wheel dialog hands to QML about a distribution: tile and quarter records, detail panels and the
// three perk summaries.
#include "gamewindow/skillwheel/SkillWheelPerkInformation.h"
#include "gamewindow/skillwheel/TPerkInfoModel.h"
#include "gamewindow/skillwheel/TSkillWheelLargePerkQMLInfo.h"
#include "gamewindow/skillwheel/TSkillWheelTileQMLInfo.h"
#include "skillwheel/SkillWheelTables.h"
#include "skillwheel/TGridConfiguration.h"
#include "skillwheel/TGridState.h"
#include "support/TIdTranslator.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <memory>

namespace quarn::gamewindow {
namespace {

::skillwheel::TGridState knightWheel(std::initializer_list<std::pair<int, int32_t>> tiles)
{
    ::skillwheel::TGridState state { &::skillwheel::gridConfiguration, 0, { &::skillwheel::gridConfiguration, {} } };
    // Points are written straight into the distribution, with no check against the tile's maximum
    // or on whether the tile could be reached. That lets a test put 10 points on tile 0 alone or
    // 99 on tile 17. Tiles not named stay at 0, and a tile named twice keeps the later value.
    for (const auto& [tile, points] : tiles)
        state.distribution.points[static_cast<size_t>(tile)] = points;
    return state;
}

::skillwheel::TGridState fullWheel()
{
    ::skillwheel::TGridState state = knightWheel({});
    // Each tile gets the maximum the grid configuration gives it, so the wheel stays full if a
    // tile's limit changes. The tests on the full wheel depend on every quarter reaching its last
    // stage and every medium perk being filled.
    for (int tile : ::skillwheel::allTiles)
        state.distribution.points[static_cast<size_t>(tile)] = ::skillwheel::gridConfiguration.getMaxPoints(tile);
    return state;
}

// Expected texts in these tests are text ids followed by their place markers. A text used without
// arguments ends in "%1 %2 %3", and one with arguments shows them in their place, as in
// "perk_description_BattleInstinct 6 1 5".
class SkillWheelPerkInformation : public ::testing::Test {
protected:
    testsupport::TIdTranslator translator;
};

TEST_F(SkillWheelPerkInformation, AnEmptyWheelUnlocksOnlyTheCentreTiles)
{
    const ::skillwheel::TGridState empty = knightWheel({});
    for (int tile : ::skillwheel::allTiles) {
        // The record comes back as a raw pointer that the caller owns, so it is wrapped at once
        // and freed on each pass.
        const std::unique_ptr<TSkillWheelTileQMLInfo> record(makeTileRecord(empty, tile));
        EXPECT_EQ(static_cast<int>(record->getId()), tile);
        EXPECT_EQ(record->getFillPercent(), 0.0) << tile;
        // Counted in rows of six, tiles 14 and 15 lie in row 2 and tiles 20 and 21 in row 3, both
        // at columns 2 and 3. These four are open with no points spent; the other tiles are
        // locked.
        EXPECT_EQ(record->isUnlocked(), tile == 14 || tile == 15 || tile == 20 || tile == 21) << tile;
        // The perk ids are read from column 0 of the tables, the same index that knightWheel
        // passes to the state. Another index there would need another column here.
        EXPECT_EQ(record->getMediumPerkId(), ::skillwheel::tileTable[static_cast<size_t>(tile)].mediumPerk[0]);
        EXPECT_EQ(record->getSmallPerkId(), ::skillwheel::tileTable[static_cast<size_t>(tile)].smallPerk[0]);
    }
    for (int quarter = 0; quarter < ::skillwheel::quarterCount; ++quarter) {
        const std::unique_ptr<TSkillWheelLargePerkQMLInfo> record(makeQuarterRecord(empty, quarter));
        EXPECT_EQ(static_cast<int>(record->getId()), quarter);
        EXPECT_EQ(record->getLevel(), 0);
        EXPECT_EQ(record->getFillPercent(), 0.0);
        EXPECT_EQ(record->getLargePerkId(), ::skillwheel::largePerkTable[static_cast<size_t>(quarter)][0]);
    }
    // Tile ids end at 35 and quarters at 3, so 36 and 4 are the first values out of range. The
    // delete frees the record should the call return one instead of throwing.
    EXPECT_THROW(delete makeTileRecord(empty, 36), std::runtime_error);
    EXPECT_THROW(delete makeQuarterRecord(empty, 4), std::runtime_error);
}

TEST_F(SkillWheelPerkInformation, AQuarterShowsItsStageAndTheWayToTheNext)
{
    // Each case gives the points of quarter 0 and what both the QML record and the detail panel
    // have to report for them.
    struct TCase {
        ::skillwheel::TGridState state;
        int level;
        // The fill is the share of the way from the reached threshold to the next, not of the
        // whole quarter. 50 + 75 + 75 + 50 = 250 just reaches stage 1, giving 0.0. With 12 at 100
        // and 7 at 75 the sum is 375, giving (375 - 250) / (500 - 250) = 0.5.
        double fill;
        // At stage 3 nothing is left to reach, so the threshold stays at 1000 and the fill at 1.0.
        int nextThreshold;
    };
    // Top left: 14 (50), 13 (75), 8 (75), 12 (100), then 7 (100) and 6 (150) ...
    for (const TCase& testCase :
        { TCase { knightWheel({ { 14, 50 }, { 13, 75 }, { 8, 75 }, { 12, 50 } }), 1, 0.0, 500 },
            TCase { knightWheel({ { 14, 50 }, { 13, 75 }, { 8, 75 }, { 12, 100 }, { 7, 75 } }), 1, 0.5, 500 },
            TCase { fullWheel(), 3, 1.0, 1000 } }) {
        const std::unique_ptr<TSkillWheelLargePerkQMLInfo> record(makeQuarterRecord(testCase.state, 0));
        EXPECT_EQ(record->getLevel(), testCase.level);
        EXPECT_DOUBLE_EQ(record->getFillPercent(), testCase.fill);
        const TLargePerkInformationValues information = makeLargePerkInformation(testCase.state, 0);
        EXPECT_EQ(information.currentLevel, testCase.level);
        EXPECT_EQ(information.nextSkillPointThreshold, testCase.nextThreshold);
        EXPECT_EQ(information.currentLevelName,
            "skill_wheel_dialog_perk_level_" + QString::number(testCase.level) + " %1 %2 %3");
        EXPECT_EQ(information.perkName, "perk_name_GiftOfLife %1 %2 %3");
        EXPECT_TRUE(
            information.largePerkHover.startsWith("skill_wheel_dialog_unlock_large_perk_info 250 500 1000<br><br>"));
    }
}

TEST_F(SkillWheelPerkInformation, SmallPerkSummaryAddsThePointsOfEachKindByVocation)
{
    // Tile 2 grants hit points, tile 0 hit points and mana, tile 1 mitigation.
    const std::vector<TPerkInfo> rows = buildSmallPerkSummary(knightWheel({ { 2, 60 }, { 0, 10 }, { 1, 50 } }));
    // The four rows are there whatever was spent; a kind without points shows a zero instead of
    // being left out.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].lable, "hit_points %1 %2 %3");
    // Tiles 2 and 0 both count: (60 + 10) points at 3 hit points each make 210. The text holds
    // several lengths separated by the character 0x9c, and section takes the first of them.
    EXPECT_EQ(rows[0].effekt.section(QChar(0x9c), 0, 0), "+210");
    EXPECT_EQ(rows[1].lable, "mana %1 %2 %3");
    EXPECT_EQ(rows[1].effekt.section(QChar(0x9c), 0, 0), "+10");
    // A zero carries no plus sign here, unlike the "+0" of the large perk summary.
    EXPECT_EQ(rows[2].effekt.section(QChar(0x9c), 0, 0), "0");
    // 50 points at 0.03% each make 1.50%, written with two decimals, while the empty wheel further
    // down gives a plain "0%".
    EXPECT_EQ(rows[3].effekt, "1.50%");
    EXPECT_EQ(rows[3].lable, "mitigation_multiplier %1 %2 %3\u009cmitigation_multiplier_short %1 %2 %3");
    EXPECT_EQ(rows[3].additionalInfo, "skill_wheel_dialog_mitigation_perk_info %1 %2 %3");
    EXPECT_EQ(buildSmallPerkSummary(knightWheel({}))[3].effekt, "0%");
}

TEST_F(SkillWheelPerkInformation, LargePerkSummaryEndsWithTheDamageAndHealingBonus)
{
    const std::vector<TPerkInfo> empty = buildLargePerkSummary(knightWheel({}));
    ASSERT_EQ(empty.size(), 6u);
    // Compares rows 0-1, 1-2 and 2-3, so the four quarter rows are sorted by label and no two
    // labels are equal. The damage and healing rows stand after them, outside the sorting.
    for (size_t row = 0; row + 1 < 4; ++row)
        EXPECT_LT(empty[row].lable, empty[row + 1].lable);
    EXPECT_EQ(empty[4].lable, "damage %1 %2 %3");
    EXPECT_EQ(empty[4].effekt, "+0");
    EXPECT_EQ(empty[5].lable, "healing %1 %2 %3");
    EXPECT_EQ(empty[5].effekt, "+0");
    // The three numbers are the bonus of one quarter at stages 1, 2 and 3.
    EXPECT_EQ(empty[5].additionalInfo, "skill_wheel_dialog_unlock_large_perk_extra_damage_healing_info 4 9 20");
    const std::vector<TPerkInfo> full = buildLargePerkSummary(fullWheel());
    ASSERT_EQ(full.size(), 6u);
    // Four quarters at stage 3 add 20 each, which makes 80.
    EXPECT_EQ(full[4].effekt, "+80");
    EXPECT_EQ(full[5].effekt, "+80");
    // Sorting by label decides which quarter stands in row 0. The check holds for any order
    // because all four are at stage 3.
    EXPECT_EQ(full[0].effekt, "skill_wheel_dialog_perk_level_3 %1 %2 %3");
}

TEST_F(SkillWheelPerkInformation, MediumPerkSummaryGroupsTheFilledPerks)
{
    EXPECT_TRUE(buildMediumPerkSummary(knightWheel({})).empty());
    // Tile 17 carries the Knight's fire resistance.
    const std::vector<TPerkInfo> fire = buildMediumPerkSummary(knightWheel({ { 17, 100 } }));
    ASSERT_EQ(fire.size(), 2u);
    EXPECT_EQ(fire[0].lable, "skill_wheel_dialog_resistance %1 %2 %3:");
    EXPECT_TRUE(fire[0].effekt.isEmpty());
    // The translated damage type, itself ending in "%1 %2 %3", replaces the prefix's %1. The
    // prefix's own %2 and %3 remain behind it, hence the doubled markers.
    EXPECT_EQ(fire[1].lable, "subentry_prefix damagetype_fire %1 %2 %3 %2 %3");
    EXPECT_EQ(fire[1].effekt, "skill_wheel_dialog_perk_percent_bonus_effect_format 2 %2 %3");
    // One point short of 100 gives no row and no heading either: a medium perk counts only once
    // its tile is full.
    EXPECT_TRUE(buildMediumPerkSummary(knightWheel({ { 17, 99 } })).empty());

    // Everything filled: passives first, then augmentations, resistances (holy and death from one perk), leeches.
    const std::vector<TPerkInfo> all = buildMediumPerkSummary(fullWheel());
    QStringList lables;
    // Only the first word of each label is kept, which is the text id without its arguments.
    for (const TPerkInfo& row : all)
        lables << row.lable.section(' ', 0, 0);
    const int heading = lables.indexOf("skill_wheel_dialog_resistance");
    // indexOf gives -1 when the heading is missing, and the offsets below would then look at the
    // wrong rows. A value above 0 also shows that other perks come before the resistances.
    ASSERT_GT(heading, 0);
    EXPECT_EQ(lables.mid(heading + 1, 6).filter("subentry_prefix").size(), 6);
    // mid without a length runs to the end, so the two leeches have to be the last rows as well as
    // the next ones.
    EXPECT_EQ(lables.mid(heading + 7), (QStringList { "life_leech", "mana_leech" }));
    EXPECT_EQ(lables.front(), "perk_name_BattleHealing");
    EXPECT_TRUE(lables.contains("perk_name_prefix_augmentation"));
}

TEST_F(SkillWheelPerkInformation, TilePanelShowsAugmentationsOrTheAdditionalLine)
{
    // Tile 15: the Knight's augmentation of exori gran; tile 0: battle instinct, a passive perk with a line.
    const TTileInformationValues augmentation = makeTileInformation(knightWheel({ { 15, 50 } }), 15);
    EXPECT_EQ(augmentation.currentSkillPoints, 50);
    EXPECT_EQ(augmentation.maximumSkillPoints, 50);
    EXPECT_TRUE(augmentation.mediumPerkUnlocked);
    EXPECT_EQ(augmentation.mediumPerkCount, 1);
    EXPECT_TRUE(augmentation.canBeDecreased);
    // The tile holds 50 of 50 points, so it can only give points back.
    EXPECT_FALSE(augmentation.canBeIncreased);
    EXPECT_TRUE(augmentation.mediumPerkAdditional.isEmpty());
    EXPECT_FALSE(augmentation.aug1Info.isEmpty());
    // One filled tile with this perk activates the first augmentation; the second stays inactive
    // at a count of 1.
    EXPECT_TRUE(augmentation.aug1InfoHover.startsWith("skill_wheel_dialog_augmentation1_active"));
    EXPECT_TRUE(augmentation.aug2InfoHover.startsWith("skill_wheel_dialog_augmentation2_inactive"));
    EXPECT_TRUE(augmentation.mediumPerkHover.endsWith("skill_wheel_dialog_how_augmentatios_unlock_info %1 %2 %3"));

    const TTileInformationValues passive = makeTileInformation(knightWheel({}), 0);
    EXPECT_EQ(passive.mediumPerkAdditional, "perk_description_BattleInstinct 6 1 5");
    EXPECT_TRUE(passive.aug1Info.isEmpty());
    EXPECT_TRUE(passive.aug2InfoHover.isEmpty());
    EXPECT_FALSE(passive.mediumPerkUnlocked);
    EXPECT_TRUE(passive.mediumPerkHover.endsWith("skill_wheel_dialog_medim_perk_more_than_once_info %1 %2 %3"));
    // These per-point values are the ones the small perk summary multiplies: 3 hit points and 1
    // mana for each point on tile 0.
    EXPECT_EQ(passive.smallPerkHover,
        "skill_wheel_dialog_small_perk_per_point %1 %2 %3<br>+3 hit_points %1 %2 "
        "%3<br>+1 mana %1 %2 %3");

    // Tile 1 grants mitigation, explained above the per-point value.
    EXPECT_EQ(makeTileInformation(knightWheel({}), 1).smallPerkHover,
        "skill_wheel_dialog_mitigation_perk_info %1 %2 %3<br><br>skill_wheel_dialog_small_perk_per_point %1 %2 "
        "%3<br>0.03% mitigation_multiplier %1 %2 %3");
}

TEST_F(SkillWheelPerkInformation, PerkInfoModelReplacesItsRows)
{
    TPerkInfoModel model;
    // The tester watches the model's signals from here on and aborts on an inconsistent change, so
    // it has to exist before the first setElements. Being declared after the model, it is also
    // destroyed before it.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Qt::UserRole is 256, so the custom roles start one above it. QML delegates find the values
    // under these names, spelling included.
    EXPECT_EQ(model.roleNames().value(257), "lable");
    EXPECT_EQ(model.roleNames().value(258), "effekt");
    EXPECT_EQ(model.roleNames().value(259), "additionalInfo");
    model.setElements({ { "a", "1", "x" }, { "b", "2", "y" }, { "c", "3", "z" } });
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(1), 257).toString(), "b");
    EXPECT_EQ(model.data(model.index(1), 258).toString(), "2");
    EXPECT_EQ(model.data(model.index(2), 259).toString(), "z");
    EXPECT_FALSE(model.data(model.index(0), Qt::DisplayRole).isValid());
    model.setElements({ { "d", "4", "w" } });
    EXPECT_EQ(model.rowCount(), 1);
    // Row 3 lies past the single row left, so the answer has to be an invalid variant and not a
    // value from the earlier rows.
    EXPECT_FALSE(model.data(model.index(3), 257).isValid());
    model.setElements({});
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
} // namespace quarn::gamewindow
