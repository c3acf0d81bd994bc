// The skill wheel's perk texts: which translation ids they use and what they fill into them.
#include "skillwheel/SkillWheelPerkTexts.h"
#include "skillwheel/SkillWheelTables.h"
#include "skillwheel/TGridConfiguration.h"
#include "skillwheel/TGridState.h"
#include "support/TIdTranslator.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace skillwheel {

namespace {

// Gives the stage-values format all six of its placeholders, which the id translator's three cannot show.
class TStageValuesTranslator : public QTranslator {
public:
    // Qt asks the most recently installed translator first, so this one has to be installed after
    // the id translator to be consulted before it.
    TStageValuesTranslator() { QCoreApplication::installTranslator(this); }
    ~TStageValuesTranslator() override { QCoreApplication::removeTranslator(this); }
    // A translator that has loaded no file reports itself empty by default; this one has a text to
    // offer without a file.
    bool isEmpty() const override { return false; }
    // The translation id arrives as the source text. It is compared by content, and the context is
    // ignored, so the match does not depend on which class asks.
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        if (QByteArray(sourceText) == "skill_wheel_dialog_large_perk_effect_values_format")
            return QStringLiteral("values %1 %2 %3 %4 %5 %6");
        // A null string makes Qt go on to the next translator, here the id translator; an empty
        // but non-null string would end the search with a blank text.
        return {};
    }
};

// The real tables, except that every tile carries one chosen medium perk: counts of filled tiles that the real
// board cannot reach (no perk lies on three tiles of one vocation).
class TOneMediumPerkConfiguration : public TGridConfiguration {
public:
    explicit TOneMediumPerkConfiguration(int32_t mediumPerk)
        : m_mediumPerk(mediumPerk)
    {
    }
    // Both arguments are ignored. The maximum points of each tile still come from the real tables,
    // so filling a tile takes its real amount.
    int32_t getMediumPerk(unsigned, unsigned) const override { return m_mediumPerk; }

private:
    int32_t m_mediumPerk;
};

// Fills tiles 0 to count - 1 to their maximum and leaves the others at zero. The state keeps
// pointers to the configuration, which therefore has to outlive it.
TGridState filledTiles(const TGridConfiguration& configuration, int count)
{
    TGridState state { &configuration, 0, { &configuration, {} } };
    for (int tile = 0; tile < count; ++tile)
        state.distribution.points[tile] = configuration.getMaxPoints(tile);
    return state;
}

class SkillWheelPerkTexts : public ::testing::Test {
protected:
    // Answers with the id followed by %1 %2 %3. An argument that was filled in shows in its place,
    // and an unused placeholder stays visible in the expected texts.
    quarn::testsupport::TIdTranslator translator;
    // Declared after translator so that it is installed later; in the other order the id
    // translator would answer the stage-values id first, with three placeholders for six
    // arguments.
    TStageValuesTranslator stageValues;
};

} // namespace

TEST_F(SkillWheelPerkTexts, StageValuesAreWhiteOnlyAtTheirOwnStage)
{
    // Stages count from 1. Stage 0 whitens nothing, and stage 2 whitens the second value alone:
    // the first, already passed, goes back to grey.
    EXPECT_EQ(formatStageValues("1", "2", "3", 0), "values 1 #a0a0a0 2 #a0a0a0 3 #a0a0a0");
    EXPECT_EQ(formatStageValues("1", "2", "3", 2), "values 1 #a0a0a0 2 #ffffff 3 #a0a0a0");

    const QString locked = getLargePerkDescription(0, 0);
    EXPECT_TRUE(locked.startsWith("perk_description_GiftOfLife values 20% #a0a0a0 25% #a0a0a0 30% #a0a0a0 60 values "))
        << locked.toStdString();
    EXPECT_FALSE(locked.contains("#ffffff"));
    // Two groups of three values, the percentages and the durations, each run through the stage
    // format.
    EXPECT_EQ(locked.count("#a0a0a0"), 6);

    const QString full = getLargePerkDescription(0, 3);
    EXPECT_TRUE(full.contains("30% #ffffff")) << full.toStdString();
    // 600 minutes: ten hours, the third duration, in white.
    EXPECT_TRUE(full.contains("time_hour_short 10 %2 %3 #ffffff")) << full.toStdString();
    // One white value in each of the two groups.
    EXPECT_EQ(full.count("#ffffff"), 2);
}

TEST_F(SkillWheelPerkTexts, LargePerksByIdAndStage)
{
    const QString avatar = getLargePerkDescription(3, 1);
    EXPECT_TRUE(avatar.startsWith("perk_description_AvatarOfVocation 15 values 5% #ffffff")) << avatar.toStdString();
    // The four avatar ids share their description and short description, whereas
    // getLargePerkName(12) below names one particular avatar.
    for (int32_t id : { 6, 9, 12 }) {
        EXPECT_EQ(getLargePerkDescription(id, 1), avatar) << id;
        EXPECT_EQ(getLargePerkShortDescription(id), getLargePerkShortDescription(3)) << id;
    }
    EXPECT_EQ(getLargePerkShortDescription(3), "perk_description_short_AvatarOfVocation %1 %2 %3");
    // Ids just outside the range, 13 and -1 for perks and 4 for the level, have to end in the
    // fallback text.
    for (const QString& unknown : { getLargePerkDescription(13, 0), getLargePerkDescription(-1, 0),
             getLargePerkName(13), getLargePerkShortDescription(13), getLargePerkLevelName(4) })
        EXPECT_EQ(unknown, "dummy_unknown %1 %2 %3");
    EXPECT_EQ(getLargePerkName(12), "perk_name_AvatarOfNature %1 %2 %3");
    EXPECT_EQ(getLargePerkLevelName(3), "skill_wheel_dialog_perk_level_3 %1 %2 %3");
    // Two decimals for the draining perk; its mana values are the second argument.
    EXPECT_TRUE(getLargePerkDescription(8, 2).startsWith("perk_description_DrainBody values 1.00% #a0a0a0 2.00% "
                                                         "#ffffff 3.00% #a0a0a0 values 3.00% #a0a0a0 4.00% #ffffff"));
}

TEST_F(SkillWheelPerkTexts, MediumPerkEffectsCountTheFilledTiles)
{
    const TOneMediumPerkConfiguration fire(0);
    // Three filled tiles at 2 percent each make 6; the amount for a single tile appears in the
    // label of perk 0 further down.
    EXPECT_EQ(
        getMediumPerkEffect(0, filledTiles(fire, 3)), "skill_wheel_dialog_perk_percent_bonus_effect_format 6 %2 %3");
    const TOneMediumPerkConfiguration manaLeech(5);
    // Fractional bonuses keep two decimals, so half a percent reads 0.50, while the whole number
    // above has none.
    EXPECT_EQ(getMediumPerkEffect(5, filledTiles(manaLeech, 2)),
        "skill_wheel_dialog_perk_percent_bonus_effect_format 0.50 %2 %3");
    const TOneMediumPerkConfiguration lifeLeech(6);
    EXPECT_EQ(getMediumPerkEffect(6, filledTiles(lifeLeech, 1)),
        "skill_wheel_dialog_perk_percent_bonus_effect_format 0.75 %2 %3");
    const TOneMediumPerkConfiguration magic(34);
    // This bonus is a plain number with a sign, one for each filled tile, and does not go through
    // the percent format.
    EXPECT_EQ(getMediumPerkEffect(34, filledTiles(magic, 2)), "+2");
    // An empty text differs from the fallback: perk 8 is known but has no effect to show. The
    // temporary configuration lives until the whole comparison has ended, so the state's pointers
    // to it stay valid.
    EXPECT_EQ(getMediumPerkEffect(8, filledTiles(TOneMediumPerkConfiguration(8), 2)), "");

    const TOneMediumPerkConfiguration augmentation(10);
    struct TCase {
        int filled;
        QString effect;
    };
    // Augmentations count in two steps: one tile gives the first text, and three tiles still give
    // the second. With no filled tile the fallback appears.
    for (const TCase& testCase :
        { TCase { 0, "dummy_unknown %1 %2 %3" }, TCase { 1, "skill_wheel_dialog_aug_count1 %1 %2 %3" },
            TCase { 3, "skill_wheel_dialog_aug_count2 %1 %2 %3" } })
        EXPECT_EQ(getMediumPerkEffect(10, filledTiles(augmentation, testCase.filled)), testCase.effect)
            << testCase.filled;
    // A partly filled tile does not count.
    TGridState partly = filledTiles(augmentation, 1);
    // One point below the maximum takes tile 0 out of the count, so the result equals that of the
    // row with 0 filled tiles.
    partly.distribution.points[0] -= 1;
    EXPECT_EQ(getMediumPerkEffect(10, partly), "dummy_unknown %1 %2 %3");
    EXPECT_EQ(getMediumPerkEffect(4, partly), "dummy_unknown %1 %2 %3");
    EXPECT_EQ(getMediumPerkEffect(37, partly), "dummy_unknown %1 %2 %3");
}

TEST_F(SkillWheelPerkTexts, MediumPerkNamesAndLabels)
{
    EXPECT_EQ(getMediumPerkName(1), "perk_name_ResistanceEnergy %1 %2 %3");
    // U+009C is Qt's separator between variants of one text, longest first, so a widget can pick
    // the one that fits. The spell name brings its own %1 %2 %3, and the prefix's unused %2 %3
    // follow it.
    EXPECT_EQ(getMediumPerkName(10),
        "perk_name_prefix_augmentation spell_name_exori_gran %1 %2 %3 %2 %3\u009cperk_name_prefix_augmentation_short "
        "spell_name_exori_gran %1 %2 %3 %2 %3");
    // Takes the long variant, the part before the separator.
    EXPECT_EQ(getMediumPerkName(27).section(QChar(0x9c), 0, 0),
        "perk_name_prefix_augmentation perk_name_AugFocusSpells %1 %2 %3 %2 %3");
    EXPECT_EQ(getMediumPerkName(37), "dummy_unknown %1 %2 %3");

    // A label describes a single tile: first its amount, then the perk's name.
    EXPECT_EQ(getMediumPerkInstanceLabel(0),
        "skill_wheel_dialog_perk_percent_bonus_effect_format 2 %2 %3 perk_name_ResistanceFire %1 %2 %3");
    // Perk 4 is split into two halves of 1 percent, each with its own name, on two lines.
    EXPECT_EQ(getMediumPerkInstanceLabel(4),
        "skill_wheel_dialog_perk_percent_bonus_effect_format 1 %2 %3 perk_split_name_ResistanceHolyDeath_holy %1 %2 "
        "%3<br>skill_wheel_dialog_perk_percent_bonus_effect_format 1 %2 %3 perk_split_name_ResistanceHolyDeath_death "
        "%1 %2 %3");
    EXPECT_EQ(getMediumPerkInstanceLabel(6),
        "skill_wheel_dialog_perk_percent_bonus_effect_format 0.75 %2 %3 perk_name_LifeLeech %1 %2 %3");
    EXPECT_EQ(getMediumPerkInstanceLabel(15), "+1 perk_name_SkillBonusDistance %1 %2 %3");
    // A perk without an amount is labelled with its name alone.
    EXPECT_EQ(getMediumPerkInstanceLabel(28), "perk_name_HealingLink %1 %2 %3");
}

TEST_F(SkillWheelPerkTexts, PassivePerksHaveOneLineWithTheirArguments)
{
    const TGridState empty = filledTiles(gridConfiguration, 0);
    // Perks 15, 34 and 0 have no description, so the list is empty and does not hold a fallback
    // line.
    EXPECT_TRUE(getMediumPerkDescriptionLines(15, empty, true).isEmpty());
    EXPECT_TRUE(getMediumPerkDescriptionLines(34, empty, true).isEmpty());
    EXPECT_TRUE(getMediumPerkDescriptionLines(0, empty, true).isEmpty());
    // The last argument asks for the state prefix that augmentations get; a passive perk's line
    // comes without one even when it is true.
    EXPECT_EQ(getMediumPerkDescriptionLines(7, empty, true),
        QStringList { "perk_description_SkillBonusAxeClubSword %1 %2 %3" });
    EXPECT_EQ(
        getMediumPerkDescriptionLines(9, empty, false), QStringList { "perk_description_BattleHealing 60 30 %3" });
    EXPECT_EQ(
        getMediumPerkDescriptionLines(17, empty, false), QStringList { "perk_description_PositionalTactics 3 3 3" });
}

TEST_F(SkillWheelPerkTexts, AugmentationLinesDescribeTheFirstSpellOfEachEntry)
{
    // Utito tempo san: the group cooldown, then the cooldown and the distance skill.
    const auto [sharpshooterFirst, sharpshooterSecond] = getAugmentationLines(22);
    // The group's name keeps its own %1 %2 %3 while the 8 lands in the outer %2, so both arguments
    // have to go in with one call. Chained arg calls would put the 8 into the name's %1.
    EXPECT_EQ(sharpshooterFirst,
        QStringList {
            "perk_description_augmentation_secondary_group_cooldown spellcooldown_spell_focus %1 %2 %3 8 %3" });
    // An entry with several effects gives one line for each, in this order. The two spaces before
    // 45 are part of the expected text.
    EXPECT_EQ(sharpshooterSecond,
        (QStringList { "perk_description_augmentation_cooldown 6 %2 %3",
            "perk_description_augmentation_skill_increase distance  45 %3" }));

    // Focus spells: two spells per entry, only the first (spell 24, 40 s cooldowns) described.
    const auto [focusFirst, focusSecond] = getAugmentationLines(27);
    EXPECT_EQ(focusFirst, QStringList { "perk_description_augmentation_mean_damage %1 %2 %3" });
    EXPECT_EQ(focusSecond,
        (QStringList { "perk_description_augmentation_cooldown 4 %2 %3",
            "perk_description_augmentation_secondary_group_cooldown spellcooldown_spell_focus %1 %2 %3 4 %3" }));

    const auto [manaCost, chain] = getAugmentationLines(14);
    // Exeta amp res costs 80 mana; the augmentation takes 60 off.
    EXPECT_EQ(manaCost, QStringList { "perk_description_augmentation_mana_costs 20 %2 %3" });
    // A chain length of 1 selects the singular form of the text.
    EXPECT_EQ(chain, QStringList { "perk_description_augmentation_chain_length_singular 1 %2 %3" });
    // A perk that is no augmentation yields two empty lists.
    EXPECT_EQ(getAugmentationLines(7), (std::pair<QStringList, QStringList> {}));
}

TEST_F(SkillWheelPerkTexts, AugmentationPerksHaveTwoLinesAnnotatedWithTheirState)
{
    const TOneMediumPerkConfiguration sharpshooter(22);
    // Without the state prefix; these lines serve as the base for the annotated ones below.
    const QStringList plain = getMediumPerkDescriptionLines(22, filledTiles(sharpshooter, 0), false);
    ASSERT_EQ(plain.size(), 2);
    EXPECT_TRUE(plain[0].startsWith("perk_description_AugSharpshooter_level1_special_long %1 %2 %3 "
                                    "perk_description_augmentation_secondary_group_cooldown"))
        << plain[0].toStdString();
    // The effects that getAugmentationLines(22) returns separately are joined here with a
    // semicolon, the cooldown first.
    EXPECT_TRUE(plain[1].startsWith("perk_description_augmentation_cooldown 6 %2 %3; ")) << plain[1].toStdString();

    // The first filled tile activates the first augmentation, while the second stays inactive
    // until two tiles are filled.
    const QStringList one = getMediumPerkDescriptionLines(22, filledTiles(sharpshooter, 1), true);
    EXPECT_EQ(one[0], "skill_wheel_dialog_augmentation1_active %1 %2 %3: " + plain[0]);
    EXPECT_EQ(one[1], "skill_wheel_dialog_augmentation2_inactive %1 %2 %3: " + plain[1]);
    const QStringList two = getMediumPerkDescriptionLines(22, filledTiles(sharpshooter, 2), true);
    EXPECT_EQ(two[1], "skill_wheel_dialog_augmentation2_active %1 %2 %3: " + plain[1]);

    const TGridState empty = filledTiles(gridConfiguration, 0);
    const QStringList focus = getMediumPerkDescriptionLines(27, empty, false);
    ASSERT_EQ(focus.size(), 2);
    // Perk 27 ends both lines with the same special text, whereas perk 19 below has one for each
    // level.
    EXPECT_TRUE(focus[0].endsWith(" perk_description_AugFocusSpells_special %1 %2 %3"));
    EXPECT_TRUE(focus[1].endsWith(" perk_description_AugFocusSpells_special %1 %2 %3"));
    const QStringList swiftFoot = getMediumPerkDescriptionLines(19, empty, false);
    EXPECT_TRUE(swiftFoot[0].endsWith("perk_description_AugSwiftFoot_level1_special_long %1 %2 %3"));
    EXPECT_TRUE(swiftFoot[1].endsWith("perk_description_AugSwiftFoot_level2_special_long %1 %2 %3"));
}

TEST_F(SkillWheelPerkTexts, SmallPerkValuesPerVocation)
{
    struct TCase {
        int32_t kind;
        int32_t points;
        int32_t vocationIndex;
        QString text;
    };
    // Amounts are points times a rate for the vocation: 10 points of kind 0 at 3 each give +30,
    // and 1000 give +3,000 with a thousands separator. Kind 4 gives 0.03 a point for index 0 and
    // index 1 alike, so 50 points read 1.50%, while zero is written without decimals. A rate of
    // zero still prints +0, and the unknown kind 5 falls back.
    for (const TCase& testCase : {
             TCase { 0, 10, 0, "+30 hit_points %1 %2 %3" },
             TCase { 0, 1000, 0, "+3,000 hit_points %1 %2 %3" },
             TCase { 1, 10, 2, "+60 mana %1 %2 %3" },
             TCase { 3, 10, 1, "+40 capacity %1 %2 %3" },
             TCase { 3, 10, 4, "+0 capacity %1 %2 %3" },
             TCase { 4, 0, 3, "0% mitigation_multiplier %1 %2 %3" },
             TCase { 4, 1, 0, "0.03% mitigation_multiplier %1 %2 %3" },
             TCase { 4, 50, 1, "1.50% mitigation_multiplier %1 %2 %3" },
             TCase { 5, 10, 0, "dummy_unknown %1 %2 %3" },
         })
        EXPECT_EQ(getSmallPerkText(testCase.kind, testCase.points, testCase.vocationIndex), testCase.text)
            << testCase.kind << " " << testCase.points;
    // Kind 2 combines kinds 0 and 1 for the same points and vocation, on two lines.
    EXPECT_EQ(getSmallPerkText(2, 7, 1), getSmallPerkText(0, 7, 1) + "<br>" + getSmallPerkText(1, 7, 1));
}

} // namespace skillwheel
