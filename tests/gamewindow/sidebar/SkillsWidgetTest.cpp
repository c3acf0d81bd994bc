// The skills rows: each kind's value, colour, bar and tooltip from the player's data, a skill the data holds no
// record of, and the skills widget with its row table, bar switches, menu, tournament rows and stored options.
#include "gamewindow/sidebar/TSkillsWidgetController.h"
#include "gamewindow/records/TSkillsWidgetEntryUpdater.h"

#include "config/TCharacterConfigurationManager.h"
#include "cyclopedia/TExperienceChangeTracker.h"
#include "cyclopedia/TProgressStorage.h"
#include "game/TPlayerData.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/records/SkillRowTexts.h"
#include "shared/IExperiencePerHourProvider.h"
#include "shared/TExperienceGainChangeTracker.h"
#include "shared/TextFormatters.h"
#include "store/TGameActionOpenStore.h"
#include "support/TIdTranslator.h"

#include "BattleListTestSupport.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace quarn;
using namespace quarn::gamewindow;
using game::EPlayerEntryKind;
using game::TSkillsWidgetEntryData;
using SkillRow = game::TSkillsWidgetEntryData;

namespace {

// Hourly rate that a test can set by hand. It starts at 0, so a row that needs a provider can
// still fill while no gain rate is reported.
class TSkillsExperiencePerHour : public quarn::shared::IExperiencePerHourProvider {
public:
    double getExperiencePerHour() const override { return perHour; }
    // Derived from the hourly field, so the two figures cannot disagree: 600 per hour answers 10
    // per minute.
    double getExperiencePerMinute() const override { return perHour / 60; }
    double perHour = 0;
};

// Player data whose server has not sent one skill yet.
class TPlayerDataMissingSkill : public game::TPlayerData {
public:
    // Throws the exception type a failed map lookup throws for one chosen kind and passes the
    // other kinds on to the real player data. Because it overrides a virtual method, the updater
    // meets the exception through its ordinary player pointer.
    game::TSkillValue getSkill(EPlayerEntryKind kind) const override
    {
        if (kind == missing)
            throw std::out_of_range("invalid map<K, T> key");
        return TPlayerData::getSkill(kind);
    }
    // Sword fighting throws unless a test names another kind. One kind can be absent at a time, so
    // assigning a new one makes the previous one readable again.
    EPlayerEntryKind missing = game::PLAYER_ENTRY_SWORD_FIGHTING;
};

class TFixedPremium : public game::IPremiumStatusProvider {
public:
    bool isPremium() const override { return premium; }
    // Free account by default. The gain rate test switches it per case, and the other row tests
    // run with false.
    bool premium = false;
};

// Drives the updater directly, with no widget, session or window. A test changes the shared player
// or premium object and then fills a row, so each expectation depends on the data set just before
// it.
class SkillsRowTest : public ::testing::Test {
protected:
    // All three sources are handed over before a row is filled. A level row stays blank without
    // the per-hour provider, as the test of absent records and providers shows.
    SkillsRowTest()
    {
        updater.setPlayerDataProvider(player);
        updater.setExperiencePerHourProvider(std::make_shared<TSkillsExperiencePerHour>());
        updater.setPremiumStatusProvider(premium);
    }

    // A fresh row of the kind, filled once.
    std::unique_ptr<TSkillsWidgetEntryData> filled(EPlayerEntryKind kind)
    {
        // A new row carries no text from an earlier fill. That matters because an update that
        // cannot read its data leaves the row untouched, and old text would then look like a
        // result.
        auto row = std::make_unique<TSkillsWidgetEntryData>(kind, SkillRow::NONE);
        updater.updateEntry(*row);
        return row;
    }

    // With this translator a text comes out as its id followed by its arguments, and placeholders
    // nobody filled stay visible. That is why expected tooltips end in pieces such as "%2 %3".
    testsupport::TIdTranslator translator;
    // Held by its concrete type so that tests can reach the field naming the absent skill, while
    // the updater shares the same object as plain player data.
    std::shared_ptr<TPlayerDataMissingSkill> player = std::make_shared<TPlayerDataMissingSkill>();
    std::shared_ptr<TFixedPremium> premium = std::make_shared<TFixedPremium>();
    std::shared_ptr<quarn::shared::TExperienceGainChangeTracker> tracker
        = std::make_shared<quarn::shared::TExperienceGainChangeTracker>();
    // Must stay declared after the tracker: members are initialised in declaration order, and this
    // one is built from the tracker pointer.
    TSkillsWidgetEntryUpdater updater { tracker };
};

// Each case moves one part of the gain away from the plain 100%, so a wrong colour or tooltip line
// points to that part. The parts in order are the base rate, low level bonus, store boost, stamina
// factor and tournament change. The first three and the last add up, 1.0 + 0.5 giving 150%, while
// the stamina factor multiplies, 1.0 times 0.5 giving 50%.
TEST_F(SkillsRowTest, TheExperienceGainRateItsColourAndItsParts)
{
    // Each arg() call fills the lowest numbered placeholder still open. So base.arg(150).arg(100)
    // gives "xp_gain_default_tooltip 150 100 %3": the resulting rate first, then the base rate.
    const QString base = "xp_gain_default_tooltip %1 %2 %3";
    const struct {
        const char* what;
        game::TExperienceGain gain;
        // Time left on the store boost, separate from the boost's strength in the gain. 600
        // seconds left with a strength of 0 reads as paused. 61 seconds with a strength of 0.5
        // reads as running and shows 2 minutes, since a started minute counts as whole.
        int64_t boostSeconds;
        // In minutes. At 2400 a premium player has 60 bonus minutes left, which is 2400 less the
        // 2340 where the bonus range ends; a free player with the same stamina is shown 0.
        int stamina;
        bool premium;
        QString value;
        SkillRow::EValueColorType colour;
        // Compared in full, so an extra or absent line fails the case. In the tournament case
        // -0.255 keeps its half percent in the value, 74.5%, but the tooltip rounds -25.5 away
        // from zero to -26.
        QString tooltip;
    } cases[] = {
        { "plain", { 1.0, 0, 0, 1.0, 0 }, 0, 2000, true, "100%", SkillRow::DEFAULT, base.arg(100).arg(100) },
        { "low level bonus", { 1.0, 0.5, 0, 1.0, 0 }, 0, 2000, true, "150%", SkillRow::MODIFIER_POSITIVE,
            base.arg(150).arg(100) + "xp_gain_lowlevel_tooltip 50 %2 %3" },
        { "nothing", { 0, 0, 0, 1.0, 0 }, 0, 2000, true, "0%", SkillRow::MODIFIER_ZERO, base.arg(0).arg(0) },
        { "malus", { 1.0, 0, 0, 0.5, 0 }, 0, 500, true, "50%", SkillRow::MODIFIER_NEGATIVE,
            base.arg(50).arg(100) + "xp_gain_hunting_malus_tooltip 0.5 %2 %3" },
        { "store boost paused", { 1.0, 0, 0, 1.0, 0 }, 600, 2000, true, "100%", SkillRow::DEFAULT,
            base.arg(100).arg(100) + "xp_gain_storeboost_paused_tooltip 0 %2 %3" },
        { "store boost running, minutes rounded up", { 1.0, 0, 0.5, 1.0, 0 }, 61, 2000, true, "150%",
            SkillRow::MODIFIER_POSITIVE,
            base.arg(150).arg(100) + "xp_gain_storeboost_running_tooltip 50 " + ::shared::formatMinutesSeconds(2)
                + " %3" },
        { "stamina bonus of a premium player", { 1.0, 0, 0, 1.5, 0 }, 0, 2400, true, "150%",
            SkillRow::MODIFIER_POSITIVE,
            base.arg(150).arg(100) + "xp_gain_hunting_bonus_tooltip 1.5 " + ::shared::formatMinutesSeconds(60)
                + " %3" },
        { "no bonus minutes for a free player", { 1.0, 0, 0, 1.5, 0 }, 0, 2400, false, "150%",
            SkillRow::MODIFIER_POSITIVE,
            base.arg(150).arg(100) + "xp_gain_hunting_bonus_tooltip 1.5 " + ::shared::formatMinutesSeconds(0) + " %3" },
        { "tournament malus rounded away", { 1.0, 0, 0, 1.0, -0.255 }, 0, 2000, true, "74.5%",
            SkillRow::MODIFIER_NEGATIVE, base.arg(74.5).arg(100) + "xp_gain_tournament_tooltip  -26 %3" },
    };
    // The player and premium objects are shared by all cases, so every round sets all four inputs
    // again. Otherwise the 600 boost seconds of the paused case, for example, would leak into the
    // next one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player->setExperienceGain(c.gain);
        player->setExperienceBoostTime(game::TPlayerSeconds(c.boostSeconds));
        player->setStamina(game::TPlayerMinutes(c.stamina));
        premium->premium = c.premium;
        const auto row = filled(game::PLAYER_ENTRY_EXPERIENCE_GAIN);
        EXPECT_EQ(row->getValueString(), c.value);
        EXPECT_EQ(row->getValueStringColor(), c.colour);
        // Converted to std::string so that a mismatch is printed as readable text.
        EXPECT_EQ(row->getTooltip().toStdString(), c.tooltip.toStdString());
    }
}

// The highlight depends on what the row showed before, so this test keeps one row through all
// updates instead of taking a fresh one from filled().
TEST_F(SkillsRowTest, TheGainRowBlinksOncePerChangeOfTheRate)
{
    TSkillsWidgetEntryData row(game::PLAYER_ENTRY_EXPERIENCE_GAIN, SkillRow::NONE);
    // The first 1.0 counts as a change because the row was still empty. The repeated 1.0 clears
    // the highlight, 1.5 sets it again and the repeated 1.5 clears it once more.
    const struct {
        double base;
        bool highlight;
    } steps[] = { { 1.0, true }, { 1.0, false }, { 1.5, true }, { 1.5, false } };
    for (const auto& step : steps) {
        player->setExperienceGain({ step.base, 0, 0, 1.0, 0 });
        updater.updateEntry(row);
        EXPECT_EQ(row.getChangeHighlight(), step.highlight) << step.base;
    }
}

// The four numbers of a skill are its current value, its base, its base with loyalty and its
// progress in percent. The three skills chosen stand above their base, exactly at it, and at zero.
TEST_F(SkillsRowTest, ASkillItsBreakdownItsBoostsAndItsIcon)
{
    // 85 lies 3 above the loyalty base of 82, which lies 2 above the plain base of 80. Those two
    // differences are the +3 and the 2 in the breakdown expected below.
    player->setSkill(game::PLAYER_ENTRY_MAGIC_LEVEL, { 85, 80, 82, 25 });
    player->setSkill(game::PLAYER_ENTRY_FISHING, { 12, 12, 12, 99.5 });
    // Zero has a colour of its own: although 0 is also below the base of 10, the row must report
    // MODIFIER_ZERO and not the negative colour.
    player->setSkill(game::PLAYER_ENTRY_SHIELDING, { 0, 10, 10, 0 });
    auto magic = filled(game::PLAYER_ENTRY_MAGIC_LEVEL);
    EXPECT_EQ(magic->getValueString(), "85");
    EXPECT_EQ(magic->getValueStringColor(), SkillRow::MODIFIER_POSITIVE) << "against the base with loyalty";
    // Progress is stored in percent but the bar wants a fraction, so 25 becomes 0.25. The tooltip
    // states what is still to go, 100 - 25 = 75.00.
    EXPECT_DOUBLE_EQ(magic->getProgressBarValue(), 0.25);
    EXPECT_EQ(magic->getProgressBarColor(), QColor(0, 192, 0));
    EXPECT_EQ(magic->getTooltip().toStdString(), "85 = 80 +3loyalty_bonus + 2 \nskill_progress_tooltip 75.00 %2 %3");
    EXPECT_EQ(magic->getIconSource(), getSkillIconSource(game::PLAYER_ENTRY_MAGIC_LEVEL));

    // Boosts are added after the first fill, which shows the tooltip first without and then with
    // the extra paragraph.
    player->setMagicSkillBoosts({ { 1, 3 } });
    magic = filled(game::PLAYER_ENTRY_MAGIC_LEVEL);
    // The expected ending comes from the same helper that writes boost texts. The check is
    // therefore about the paragraph being appended after a blank line, not about its wording.
    EXPECT_TRUE(
        magic->getTooltip().endsWith("\n\n" + makeSpecialMagicSkillBoostText(*player, game::PLAYER_ENTRY_MAGIC_LEVEL)));

    // Value, base and loyalty base are all 12, so the tooltip consists of the progress line alone:
    // 100 - 99.5 = 0.50.
    const auto fishing = filled(game::PLAYER_ENTRY_FISHING);
    EXPECT_EQ(fishing->getTooltip(), "skill_progress_tooltip 0.50 %2 %3") << "no breakdown for a skill at its base";
    EXPECT_EQ(fishing->getValueStringColor(), SkillRow::DEFAULT);
    EXPECT_EQ(filled(game::PLAYER_ENTRY_SHIELDING)->getValueStringColor(), SkillRow::MODIFIER_ZERO);
}

// Cases sit on both sides of each limit: 840 minutes still belongs to the malus range and 841 does
// not, 2340 is still normal and 2341 is not. The fixture's account is a free one here, so the
// premium text and the green bar follow from the minutes alone.
TEST_F(SkillsRowTest, StaminaFallsIntoMalusNormalAndPremium)
{
    const struct {
        int minutes;
        const char* tooltipId;
        QColor colour;
    } cases[] = {
        { 0, "no_stamina_left_tooltip", QColor(255, 0, 0) },
        { 840, "stamina_left_malus_tooltip", QColor(255, 0, 0) },
        { 841, "stamina_left_tooltip", QColor(192, 96, 0) },
        { 2340, "stamina_left_tooltip", QColor(192, 96, 0) },
        { 2341, "stamina_left_premium_tooltip", QColor(0, 255, 0) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutes);
        player->setStamina(game::TPlayerMinutes(c.minutes));
        const auto row = filled(game::PLAYER_ENTRY_STAMINA);
        EXPECT_EQ(row->getValueString(), ::shared::formatMinutesSeconds(c.minutes));
        // The id at the start is enough to tell the ranges apart, since none of the four ids is
        // the beginning of another.
        EXPECT_TRUE(row->getTooltip().startsWith(c.tooltipId));
        EXPECT_EQ(row->getProgressBarColor(), c.colour);
        // A full bar stands for 2520 minutes, or 42 hours, so 840 minutes fill one third. The
        // comparison tolerates single precision rounding.
        EXPECT_FLOAT_EQ(row->getProgressBarValue(), c.minutes / 2520.0f);
    }
}

// Chances and amounts come in pairs, and each row's tooltip quotes both halves whichever half the
// row shows. Leech amounts keep two decimals, 12.5 becoming "12.50%", while critical extra damage
// is rounded, 12.6 becoming "13%".
TEST_F(SkillsRowTest, CombatChancesWholeExceptTheLeechAmounts)
{
    player->setSkill(game::PLAYER_ENTRY_LIFE_LEECH_CHANCE, { 7, 7, 7, 0 });
    // Above its base of 10, unlike the other skills set here, which is what gives this row the
    // positive colour checked at the end.
    player->setSkill(game::PLAYER_ENTRY_LIFE_LEECH_AMOUNT, { 12.5, 10, 10, 0 });
    player->setSkill(game::PLAYER_ENTRY_MANA_LEECH_CHANCE, { 3, 3, 3, 0 });
    player->setSkill(game::PLAYER_ENTRY_CRITICAL_HIT_CHANCE, { 10, 10, 10, 0 });
    player->setSkill(game::PLAYER_ENTRY_CRITICAL_EXTRA_DAMAGE, { 12.6, 12.6, 12.6, 0 });
    // The mana leech amount is left unset on purpose: it reads as a plain "0%" and not "0.00%",
    // and its tooltip shows 0 as well.
    const struct {
        EPlayerEntryKind kind;
        QString value;
        QString tooltip;
    } cases[] = {
        { game::PLAYER_ENTRY_LIFE_LEECH_CHANCE, "7%", "life_leech_tooltip 7 12.50 %3" },
        { game::PLAYER_ENTRY_LIFE_LEECH_AMOUNT, "12.50%", "life_leech_tooltip 7 12.50 %3" },
        { game::PLAYER_ENTRY_MANA_LEECH_CHANCE, "3%", "mana_leech_tooltip 3 0 %3" },
        { game::PLAYER_ENTRY_MANA_LEECH_AMOUNT, "0%", "mana_leech_tooltip 3 0 %3" },
        { game::PLAYER_ENTRY_CRITICAL_EXTRA_DAMAGE, "13%", "crit_damage_tooltip 10 13 %3" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto row = filled(c.kind);
        EXPECT_EQ(row->getValueString(), c.value);
        EXPECT_EQ(row->getTooltip(), c.tooltip);
    }
    EXPECT_EQ(filled(game::PLAYER_ENTRY_LIFE_LEECH_AMOUNT)->getValueStringColor(), SkillRow::MODIFIER_POSITIVE);
}

// Rows that do not follow the common skill layout, each with its own unit. Values are set once at
// the top, and single ones are changed later to reach the other branch of the same row.
TEST_F(SkillsRowTest, PointsCapacitySpeedAndTimes)
{
    player->setHitPoints(1250);
    player->setMaxHitPoints(2000);
    player->setFreeCapacity(0);
    // Capacity is kept in hundredths and the fraction is cut off, so 150099 shows as 1,500. With
    // the base of 140000 shown as 1,400, the tooltip's difference is +100.
    player->setTotalCapacity(150099);
    player->setBaseCapacity(140000);
    player->setSpeedAndBaseSpeed(230, 220);
    // 125 seconds are 2 minutes and 5 seconds. The finished time text goes into the food tooltip
    // as one argument, which is why the expected string holds two sets of leftover placeholders.
    player->setFoodTime(game::TPlayerSeconds(125));
    player->setOfflineTraining(game::TPlayerMinutes(360));
    player->setOnslaught({ 0, 0, 0, 0 });
    player->setRuse({ 1.5, 0, 0, 0 });

    const auto hitPoints = filled(game::PLAYER_ENTRY_HIT_POINTS);
    EXPECT_EQ(hitPoints->getValueString(), "1,250");
    // The name of the thing counted is itself a translated text and is inserted as the third
    // argument, bringing its own unfilled placeholders along.
    EXPECT_EQ(hitPoints->getTooltip(), "x_of_y_foos_left_tooltips 1,250 2,000 hit_points %1 %2 %3");

    auto capacity = filled(game::PLAYER_ENTRY_CAPACITY);
    EXPECT_EQ(capacity->getValueString(), "0");
    EXPECT_EQ(capacity->getValueStringColor(), SkillRow::MODIFIER_ZERO) << "nothing free";
    EXPECT_EQ(capacity->getTooltip(), "1,500 = 1,400 +100\nx_of_y_foos_left_tooltips 0 1,500 capacity %1 %2 %3");
    // Less than one displayed unit is free, yet this no longer counts as nothing. The colour now
    // comes from total against base, 150099 over 140000, hence positive.
    player->setFreeCapacity(50);
    EXPECT_EQ(filled(game::PLAYER_ENTRY_CAPACITY)->getValueStringColor(), SkillRow::MODIFIER_POSITIVE);
    // Puts the total below the base of 140000 while something is still free, which selects the
    // negative colour.
    player->setTotalCapacity(130000);
    EXPECT_EQ(filled(game::PLAYER_ENTRY_CAPACITY)->getValueStringColor(), SkillRow::MODIFIER_NEGATIVE);

    const auto speed = filled(game::PLAYER_ENTRY_SPEED);
    EXPECT_EQ(speed->getValueString(), "230");
    EXPECT_EQ(speed->getValueStringColor(), SkillRow::MODIFIER_POSITIVE);
    EXPECT_EQ(speed->getTooltip(), "230 = 220 +10");

    const auto food = filled(game::PLAYER_ENTRY_FOOD);
    EXPECT_EQ(food->getValueString(), ::shared::formatHoursMinutes(125));
    EXPECT_EQ(food->getTooltip(), "food_tooltip time_minutes_and_seconds 2 5 %3 %2 %3");
    // An empty timer switches to another text instead of showing zero minutes and seconds.
    player->setFoodTime(game::TPlayerSeconds(0));
    EXPECT_EQ(filled(game::PLAYER_ENTRY_FOOD)->getTooltip(), "food_hungry_tooltip %1 %2 %3");

    const auto training = filled(game::PLAYER_ENTRY_OFFLINE_TRAINING);
    // 360 of 720 minutes: the offline training bar is full at 12 hours.
    EXPECT_FLOAT_EQ(training->getProgressBarValue(), 0.5f);
    EXPECT_EQ(training->getValueString(), ::shared::formatMinutesSeconds(360));

    // The row is hidden, not just blank, at 0. Ruse at 1.5 takes the opposite branch below and
    // keeps two decimals.
    EXPECT_FALSE(filled(game::PLAYER_ENTRY_ONSLAUGHT)->isEntryVisible()) << "hidden while 0";
    const auto ruse = filled(game::PLAYER_ENTRY_RUSE);
    EXPECT_TRUE(ruse->isEntryVisible());
    EXPECT_EQ(ruse->getValueString(), "1.50%");
    EXPECT_EQ(ruse->getTooltip(), "ruse_tooltip 1.50 %2 %3");
}

// One absent input must not disturb the rest: the exception stays inside updateEntry, the affected
// texts remain empty, and other kinds fill as usual with the same updater.
TEST_F(SkillsRowTest, AMissingSkillRecordOrProviderLeavesTheRowAsItWas)
{
    auto row = filled(game::PLAYER_ENTRY_SWORD_FIGHTING);
    EXPECT_TRUE(row->getValueString().isEmpty()) << "no record: nothing written and nothing thrown";
    EXPECT_TRUE(row->getTooltip().isEmpty());
    EXPECT_EQ(filled(game::PLAYER_ENTRY_AXE_FIGHTING)->getValueString(), "0") << "the other skills fill";

    // From here on the sword skill is readable and the leech amount throws. The chance itself can
    // still be read, but its tooltip quotes both numbers and so stays empty.
    player->missing = game::PLAYER_ENTRY_LIFE_LEECH_AMOUNT;
    EXPECT_TRUE(filled(game::PLAYER_ENTRY_LIFE_LEECH_CHANCE)->getTooltip().isEmpty())
        << "the chance's tooltip needs its amount too";

    // The level is plain player data, yet without the per-hour provider the row is not written at
    // all, not even its value.
    updater.setExperiencePerHourProvider(nullptr);
    EXPECT_TRUE(filled(game::PLAYER_ENTRY_LEVEL)->getValueString().isEmpty());
}

// Session whose player and tournament type a test can change at will. Both getters read the fields
// at the time of the call, so a new type is seen when the widget next asks.
class TSkillsSession : public sidebartest::TSidebarTestSession {
public:
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return player; }
    game::EWorldTournamentType getWorldTournamentType() const override { return tournament; }

    std::shared_ptr<TPlayerDataMissingSkill> player = std::make_shared<TPlayerDataMissingSkill>();
    game::EWorldTournamentType tournament = game::EWorldTournamentType::NoTournamentWorld;
};

// Tests here go through the complete widget: session in, rows, menu and stored options out. The
// window and the QML engine come from the battle list fixture.
class SkillsWidgetTest : public ::testing::Test, public sidebartest::TBattleListFixtureBase {
protected:
    std::unique_ptr<TSkillsWidgetController> makeWidget()
    {
        return std::make_unique<TSkillsWidgetController>(window.contentItem(), &engine);
    }

    // The menu's entries as "caption|x" (checked) or "caption|", separators as "-".
    static QStringList menuLines()
    {
        // Read from the one shared menu controller, so this describes the menu requested last. A
        // test has to call onRequestContextMenu() first.
        QStringList lines;
        for (QObject* object : TContextMenuController::instance()->getEntries()) {
            const auto* entry = qobject_cast<TContextMenuEntryItem*>(object);
            lines << (entry->isSeparator() ? QStringLiteral("-")
                                           : entry->getText() + (entry->isChecked() ? "|x" : "|"));
        }
        return lines;
    }

    testsupport::TIdTranslator translator;
    std::shared_ptr<TSkillsSession> skills = std::make_shared<TSkillsSession>();
};

// Pins the row order by kind number and checks each row's separator against the widget's table.
// Adding or moving a row means changing this list and the fixed indexes 3 and 27 used in later
// tests.
TEST_F(SkillsWidgetTest, ThirtySevenRowsInTableOrderWithTheirBarsShown)
{
    auto widget = makeWidget();
    ASSERT_NE(widget->widgetQuickItem(), nullptr);
    EXPECT_EQ(widget->widgetQuickItem()->property("widgetController").value<QObject*>(), widget.get());
    const QList<QObject*> rows = widget->skillsModel();
    ASSERT_EQ(rows.size(), 37);
    const std::vector<TSkillsWidgetController::TRow>& table = TSkillsWidgetController::rowTable();
    QList<int> kinds;
    int bars = 0;
    for (int index = 0; index < rows.size(); ++index) {
        const auto* row = qobject_cast<TSkillsWidgetEntryData*>(rows[index]);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getSeparatorType(), table[static_cast<size_t>(index)].separator);
        kinds << row->getEntryKind();
        bars += row->isProgressBarVisible() ? 1 : 0;
    }
    // A kind does not identify a row. Kind 3 stands at indexes 2 and 3, and kind 25 at 27 and 28,
    // where one of the two is a button or a caption; valueRow() is the way to the row with the
    // value.
    EXPECT_EQ(kinds,
        QList<int>({ 2, 1, 3, 3, 6, 7, 18, 9, 8, 17, 19, 20, 21, 22, 0, 4, 15, 12, 13, 14, 11, 10, 16, 0, 23, 23, 24,
            25, 25, 26, 27, 27, 28, 0, 29, 30, 31 }));
    // The same eleven bars have a switch each in the context menu, which the next test counts.
    EXPECT_EQ(bars, 11);
}

TEST_F(SkillsWidgetTest, ABarSwitchIsSavedByNameAndShowAllSwitchesEveryBar)
{
    auto widget = makeWidget();
    widget->setGameSession(skills);
    // Attached after the session is bound, so that anything announced during binding is not
    // counted.
    QSignalSpy saved(skills->sidebarOptions.get(), &config::TSidebarOptions::skillsWidgetOptionsChanged);

    widget->onRequestContextMenu();
    QStringList lines = menuLines();
    ASSERT_EQ(lines.size(), 15) << "the reset, a separator, eleven bars, a separator, all bars";
    EXPECT_EQ(lines.last(), qtTrId("show_all_skill_bars") + "|x");
    TContextMenuEntryItem* magic = menuEntry(SkillRow::getSkillCaption(game::PLAYER_ENTRY_MAGIC_LEVEL));
    ASSERT_NE(magic, nullptr);
    // Emitting toggled stands in for the user's click. The widget must hide the bar and store the
    // choice in the same call, because no event loop runs before the checks.
    emit magic->toggled(false);
    EXPECT_FALSE(widget->valueRow(game::PLAYER_ENTRY_MAGIC_LEVEL)->isProgressBarVisible());
    // In memory the hidden bars are kept by kind number, 4 for magic level, while the saved
    // section uses the name "magiclevel".
    EXPECT_EQ(skills->sidebarOptions->skillsWidgetOptions().invisibleProgressBars, std::set<int>({ 4 }));
    EXPECT_EQ(saved.count(), 1) << "saved at once";
    EXPECT_TRUE(skills->sidebarOptions->saveSection()["skillsWidgetOptions"]
                    .toObject()["invisibleProgressBars"]
                    .toArray()
                    .contains("magiclevel"));

    widget->onRequestContextMenu();
    EXPECT_EQ(menuLines().last(), qtTrId("show_all_skill_bars") + "|") << "not every bar shows";
    // The entry passes its new state on to every bar, so false hides them all. Magic level is
    // hidden already and causes no save, which leaves 11 - 1 = 10 further saves.
    emit menuEntry(qtTrId("show_all_skill_bars"))->toggled(false);
    EXPECT_EQ(skills->sidebarOptions->skillsWidgetOptions().invisibleProgressBars.size(), 11U);
    EXPECT_EQ(saved.count(), 1 + 10) << "one save per bar that changed";
    for (const QObject* object : widget->skillsModel())
        EXPECT_FALSE(qobject_cast<const TSkillsWidgetEntryData*>(object)->isProgressBarVisible());
}

// Stamina and the two playtime rows exclude each other. The tournament round runs first, so the
// second round also proves that the rows switch back.
TEST_F(SkillsWidgetTest, ATournamentWorldShowsPlaytimeInsteadOfStamina)
{
    auto widget = makeWidget();
    for (const bool tournament : { true, false }) {
        SCOPED_TRACE(tournament);
        skills->tournament
            = tournament ? game::EWorldTournamentType::Regular : game::EWorldTournamentType::NoTournamentWorld;
        // The same session object is bound again, and the widget must read the tournament type
        // anew instead of ignoring a pointer it already has.
        widget->setGameSession(skills);
        EXPECT_EQ(widget->valueRow(game::PLAYER_ENTRY_STAMINA)->isEntryVisible(), !tournament);
        EXPECT_EQ(
            widget->valueRow(game::PLAYER_ENTRY_DAILY_REMAINING_TOURNAMENT_PLAYTIME)->isEntryVisible(), tournament);
        EXPECT_EQ(
            widget->valueRow(game::PLAYER_ENTRY_ENTIRE_REMAINING_TOURNAMENT_PLAYTIME)->isEntryVisible(), tournament);
        widget->onRequestContextMenu();
        // A hidden row also loses its bar switch in the menu, so the menu offers nothing without a
        // visible effect.
        EXPECT_EQ(menuEntry(SkillRow::getSkillCaption(game::PLAYER_ENTRY_STAMINA)) != nullptr, !tournament);
    }
    // Back to a tournament world first, as stamina is already visible after the loop and the check
    // without a session would otherwise prove nothing.
    skills->tournament = game::EWorldTournamentType::Regular;
    widget->setGameSession(skills);
    widget->setGameSession(nullptr);
    EXPECT_TRUE(widget->valueRow(game::PLAYER_ENTRY_STAMINA)->isEntryVisible()) << "no session: stamina again";
}

TEST_F(SkillsWidgetTest, EveryRowIsRefreshedBeforeATooltipAndKeptWithoutSession)
{
    auto widget = makeWidget();
    widget->setGameSession(skills);
    EXPECT_TRUE(widget->valueRow(game::PLAYER_ENTRY_SWORD_FIGHTING)->getValueString().isEmpty())
        << "binding a session with a skill not yet sent throws nothing";
    // Changed after binding, so the rows hold older values until something refreshes them.
    skills->player->setLevel(31);
    skills->player->setSoulPoints(77);
    skills->player->setSkill(game::PLAYER_ENTRY_FISHING, { 44, 44, 44, 0 });
    skills->player->setSkill(game::PLAYER_ENTRY_LIFE_LEECH_CHANCE, { 8, 8, 8, 0 });
    skills->player->setSkill(game::PLAYER_ENTRY_LIFE_LEECH_AMOUNT, { 2.25, 2.25, 2.25, 0 });
    // The data's own announcement comes later, from the event loop: the tooltip does not wait for it.
    QMetaObject::invokeMethod(widget->widgetQuickItem(), "beforeTooltipShow");
    EXPECT_EQ(widget->valueRow(game::PLAYER_ENTRY_LEVEL)->getValueString(), "31");
    EXPECT_EQ(widget->valueRow(game::PLAYER_ENTRY_SOUL_POINTS)->getValueString(), "77");
    EXPECT_EQ(widget->valueRow(game::PLAYER_ENTRY_FISHING)->getValueString(), "44");
    EXPECT_EQ(widget->valueRow(game::PLAYER_ENTRY_LIFE_LEECH_AMOUNT)->getValueString(), "2.25%");
    // Captions are reached by index, since valueRow() leads to the row holding the value. The
    // amount of 2.25 reads "2.25%" in its own row but 2 in this caption's tooltip.
    const auto* leechCaption = qobject_cast<TSkillsWidgetEntryData*>(widget->skillsModel()[27]);
    ASSERT_EQ(leechCaption->getSeparatorType(), SkillRow::CAPTION);
    EXPECT_EQ(leechCaption->getTooltip(), "life_leech_tooltip 8 2 %3") << "the caption's amount is whole";

    widget->setGameSession(nullptr);
    // The widget has let go of the session, so the refresh below finds no data and the row must
    // keep 31 rather than turn to 32 or go blank.
    skills->player->setLevel(32);
    widget->onBeforeTooltipShow();
    EXPECT_EQ(widget->valueRow(game::PLAYER_ENTRY_LEVEL)->getValueString(), "31");
}

TEST_F(SkillsWidgetTest, TheExperienceRowReadsTheCharactersGainsAndTheMenuResetsThem)
{
    auto widget = makeWidget();
    widget->setGameSession(skills);
    skills->player->setLevel(9);
    // The tooltip later names 1,300 as still needed, so the next level lies at 8000 + 1300 = 9300
    // points.
    skills->player->setExperience(8000);
    // Goes through the refresh that runs before a tooltip is shown, so each reading reflects the
    // data of that moment.
    const auto tooltip = [&] {
        widget->onBeforeTooltipShow();
        return widget->valueRow(game::PLAYER_ENTRY_EXPERIENCE)->getTooltip();
    };
    EXPECT_TRUE(tooltip().startsWith("exp_to_levelup_tooltip")) << "nothing gained yet";

    // The second amount is the one the total counts, as the 500 at the end of this test shows. The
    // update at 2000 ms then gives the tracker a span of time to compute a rate from.
    skills->progress->onExperienceGained(400, 500, ::shared::TMilliseconds(1000));
    skills->progress->update(2000);
    const auto perHour = static_cast<int64_t>(skills->progress->getExperienceTracker()->getExperiencePerHour());
    // Without a rate the row would keep the text for no gains, and the comparison below would fail
    // for an unrelated reason.
    ASSERT_GT(perHour, 0);
    EXPECT_TRUE(tooltip().startsWith(
        "exp_to_levelup_progress_tooltip 1,300 " + ::shared::formatInt64WithEnglishLocale(perHour) + " "));

    widget->onRequestContextMenu();
    EXPECT_EQ(menuLines().mid(0, 2), (QStringList { qtTrId("rest_exp_counter") + "|", "-" }));
    QSignalSpy reset(skills->progress.get(), &cyclopedia::TProgressStorage::experienceDataReset);
    emit menuEntry(qtTrId("rest_exp_counter"))->triggered();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(skills->progress->getExperienceTracker()->getTotalExperience(), 0);
    EXPECT_TRUE(tooltip().startsWith("exp_to_levelup_tooltip")) << "the gain figures start again";

    // The menu is opened while a session is bound and used after it is gone. The old entry must
    // then do nothing: after the reset the total was 0, and the 500 gained since is still there.
    widget->onRequestContextMenu();
    widget->setGameSession(nullptr);
    skills->progress->onExperienceGained(400, 500, ::shared::TMilliseconds(3000));
    emit menuEntry(qtTrId("rest_exp_counter"))->triggered();
    EXPECT_EQ(skills->progress->getExperienceTracker()->getTotalExperience(), 500) << "no session: nothing reset";
}

TEST_F(SkillsWidgetTest, TheBoostButtonShowsWhenTheServerAllowsAndOpensTheStore)
{
    auto widget = makeWidget();
    widget->setGameSession(skills);
    // This pointer is read again after updateEntries(), which refills the rows in place instead of
    // creating new ones.
    const auto* button = qobject_cast<TSkillsWidgetEntryData*>(widget->skillsModel()[3]);
    ASSERT_EQ(button->getSeparatorType(), SkillRow::XP_BOOST_BUTTON);
    EXPECT_FALSE(button->getShowButton());
    skills->player->setExperienceBoostFlag(true);
    // Refreshes directly, because the player data's own change signal would arrive later through
    // the event loop.
    widget->updateEntries();
    EXPECT_TRUE(button->getShowButton());

    QSignalSpy published(widget.get(), &TSidebarWidgetControllerBase::publishGameAction);
    // Called by name on the item, the way the QML side reaches the controller. The store is not
    // opened here; an action is published for others to carry out.
    QMetaObject::invokeMethod(widget->widgetQuickItem(), "openStoreWithXpBoost");
    ASSERT_EQ(published.count(), 1);
    const auto action = published.at(0).at(0).value<std::shared_ptr<input::IGameAction>>();
    EXPECT_EQ(action->getType(), 223);
}

TEST_F(SkillsWidgetTest, TheSizeAndHiddenBarsComeBackAfterTheCharactersFileIsSavedAndLoaded)
{
    // Loading names the character whose file is written later, as saveCharacterConfiguration()
    // takes no id itself.
    skills->configuration->loadCharacterConfiguration(63);
    auto widget = makeWidget();
    widget->setGameSession(skills);
    widget->setInitialContentHeightAndMaximized(120, false);
    widget->setProgressBarVisible(game::PLAYER_ENTRY_STAMINA, false);
    widget->setProgressBarVisible(game::PLAYER_ENTRY_FIST_FIGHTING, false);
    // A copy, so it keeps the state from before saving and can be compared with what the second
    // session loads.
    const config::TSkillsWidgetSettings saved = skills->sidebarOptions->skillsWidgetOptions();
    ASSERT_EQ(saved.base, (config::TSidebarWidgetBase { 120, false }));
    skills->configuration->saveCharacterConfiguration();

    auto later = std::make_shared<TSkillsSession>();
    // Reads from the first session's directory but fills the second session's own options. Equal
    // settings can therefore only have come through the file. The other storages are not needed
    // and stay null.
    later->configuration = std::make_shared<config::TCharacterConfigurationManager>(
        std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
            QDir(skills->directory.path()), std::make_shared<::shared::TFileSystemHelper>()),
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, later->sidebarOptions, nullptr,
        nullptr, nullptr, nullptr);
    later->configuration->loadCharacterConfiguration(63);
    EXPECT_EQ(later->sidebarOptions->skillsWidgetOptions(), saved);
    auto reopened = makeWidget();
    reopened->setGameSession(later);
    EXPECT_FALSE(reopened->valueRow(game::PLAYER_ENTRY_STAMINA)->isProgressBarVisible());
    EXPECT_FALSE(reopened->valueRow(game::PLAYER_ENTRY_FIST_FIGHTING)->isProgressBarVisible());
    // A bar that was left on guards against a load that simply hides them all.
    EXPECT_TRUE(reopened->valueRow(game::PLAYER_ENTRY_LEVEL)->isProgressBarVisible());
    EXPECT_FALSE(reopened->isMaximized());
    EXPECT_EQ(reopened->maximizedContentHeight(), 120);
}

} // namespace
