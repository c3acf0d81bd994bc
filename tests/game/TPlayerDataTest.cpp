/*
 * Pins how TPlayerData stores the player's values and tells others about changes. Setters store at
 * once but leave the change notice to the next event-loop turn, so many changes in one turn share
 * one signal, and tests must call turn() before counting. Screenshot requests travel separately
 * through publishGameAction, which the fixture collects. The remaining tests cover percentages,
 * the skill map and the countdown of tournament playtime, whose beats are called by hand instead
 * of waiting for a timer.
 */
#include "game/TPlayerData.h"
#include "input/TGameActionTakeAutomaticScreenshot.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace quarn::game {
namespace {

class PlayerData : public ::testing::Test {
protected:
    PlayerData()
    {
        // The lambda keeps a pointer to the fixture. That holds because the sender is a member of
        // the fixture and so cannot outlive it.
        QObject::connect(&data, &TPlayerData::publishGameAction,
            [this](const std::shared_ptr<input::IGameAction>& action) { published.push_back(action); });
    }

    // One event-loop turn: the pending change notice, if any, fires.
    void turn() { QCoreApplication::processEvents(); }

    // The events of the automatic screenshots published so far.
    std::vector<int32_t> screenshotEvents() const
    {
        std::vector<int32_t> events;
        for (const auto& action : published) {
            const auto screenshot = std::dynamic_pointer_cast<input::TGameActionTakeAutomaticScreenshot>(action);
            // EXPECT records a failure but carries on, so the null check below is still needed
            // before the pointer is used.
            EXPECT_TRUE(screenshot);
            if (screenshot)
                events.push_back(screenshot->getEventId());
        }
        return events;
    }

    TPlayerData data;
    QSignalSpy changed { &data, &TPlayerData::playerDataChanged };
    std::vector<std::shared_ptr<input::IGameAction>> published;
};

TEST_F(PlayerData, TwentyChangesInOneTurnGiveOneNotice)
{
    // The setters are kept in a list so that the same values can be applied twice: first as
    // changes, then as repeats.
    const std::vector<std::function<void()>> setters = {
        [&] { data.setHitPoints(10); }, [&] { data.setMaxHitPoints(20); }, [&] { data.setFreeCapacity(3); },
        [&] { data.setTotalCapacity(4); }, [&] { data.setBaseCapacity(5); }, [&] { data.setExperience(1ull << 40); },
        [&] { data.setLevel(7); }, [&] { data.setLevelPercent(8); }, [&] { data.setMana(9); },
        [&] { data.setMaxMana(10); }, [&] { data.setSoulPoints(11); }, [&] { data.setSpeed(220); },
        [&] { data.setStamina(TPlayerMinutes(12)); }, [&] { data.setFoodTime(TPlayerSeconds(13)); },
        [&] { data.setAttackMode(1); }, [&] { data.setChaseModeEnabled(false); }, [&] { data.setPvpMode(3); },
        [&] { data.setBankGold(14); }, [&] { data.setSkill(PLAYER_ENTRY_FISHING, { 1, 2, 3, 4 }); },
        [&] { data.setPlayerStates({ 3, 7 }); }
    };
    for (const auto& set : setters)
        set();
    EXPECT_EQ(changed.count(), 0) << "setters never emit directly";
    turn();
    EXPECT_EQ(changed.count(), 1);
    // 2^40 does not fit into 32 bits, so this also guards the width of the experience value.
    EXPECT_EQ(data.getExperience(), 1ull << 40);
    EXPECT_EQ(data.getSpeed(), (TSpeedInfo { 220, 0, 0, 0 }));
    // State 7 in the list set above is what marks the player as fighting.
    EXPECT_TRUE(data.isFighting());

    for (const auto& set : setters)
        set();
    turn();
    EXPECT_EQ(changed.count(), 1) << "the same values again are no change";
}

TEST_F(PlayerData, ValueLessChangesStillNotify)
{
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        { "clearing an empty spell set", [&] { data.clearKnownSpells(); } },
        { "adding a known spell again", [&] { data.addKnownSpell(4); } },
    };
    data.addKnownSpell(4);
    turn();
    for (const auto& [name, change] : cases) {
        // Counting starts afresh for each case, so the one expected notice belongs to that case.
        changed.clear();
        change();
        turn();
        EXPECT_EQ(changed.count(), 1) << name;
    }
}

// These two values are stored and readable at once, but listeners of playerDataChanged are not
// told about them.
TEST_F(PlayerData, VocationAndGuildBalanceKnownGiveNoNotice)
{
    data.setVocation(3);
    EXPECT_EQ(data.getVocation(), 3);
    // Zero is a real balance: setting it must mark the balance as known, so "known" cannot be
    // derived from the amount.
    data.setGuildBankGold(0);
    EXPECT_TRUE(data.isGuildBankGoldKnown());
    turn();
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(PlayerData, LowHealthDropsAskForOneScreenshotEach)
{
    struct Step {
        uint32_t hitPoints;
        std::vector<int32_t> eventsAfter;
    };
    // A maximum of 100 makes hit points and percent the same number. The notice this call leaves
    // pending merges with that of the first step.
    data.setMaxHitPoints(100);
    const std::vector<Step> steps = {
        { 100, {} }, // full health
        { 3, { 53 } }, // a drop below 4 %
        { 2, { 53, 53 } }, // lower again
        { 0, { 53, 53 } }, // dead: no screenshot
        { 3, { 53, 53 } }, // back to 3 % is no drop
        { 3, { 53, 53 } }, // unchanged
    };
    for (const Step& step : steps) {
        data.setHitPoints(step.hitPoints);
        turn();
        EXPECT_EQ(screenshotEvents(), step.eventsAfter) << "after " << step.hitPoints << " hit points";
    }
    // Six steps, of which the last changes nothing, so five turns carry a notice.
    EXPECT_EQ(changed.count(), 5);
}

TEST_F(PlayerData, PercentagesNeitherDivideByZeroNorWrap)
{
    // Every maximum is still zero here, and the percentage must come out as 0 without dividing.
    EXPECT_EQ(data.getHitPointsPercent(), 0);
    EXPECT_EQ(data.getManaPercent(), 0);
    EXPECT_EQ(data.getManaShieldPercent(), 0);
    // 50,000,000 × 100 is 5,000,000,000 and exceeds 32 bits; wrapped, it would read as 7 % instead
    // of 50 %.
    data.setHitPoints(50'000'000);
    data.setMaxHitPoints(100'000'000);
    // 7 of 5 would be 140 %, which is capped at 100. 1 of 3 is 33.3 % and is cut to 33.
    data.setMana(7);
    data.setMaxMana(5);
    data.setManaShield(1);
    data.setMaxManaShield(3);
    EXPECT_EQ(data.getHitPointsPercent(), 50);
    EXPECT_EQ(data.getManaPercent(), 100) << "capped";
    EXPECT_EQ(data.getManaShieldPercent(), 33);
}

TEST_F(PlayerData, LargeHitPointsFallingSlightlyTakeNoScreenshot)
{
    // In 32 bits, 85,899,346 × 100 wraps to 8, so 85 % read as 0 % and looked like a drop.
    data.setMaxHitPoints(100'000'000);
    data.setHitPoints(100'000'000);
    turn();
    // A fall from 100 % to 85 % stays far above the 4 % limit, so no action may be published.
    data.setHitPoints(85'899'346);
    turn();
    EXPECT_EQ(data.getHitPointsPercent(), 85);
    EXPECT_TRUE(published.empty());
}

TEST_F(PlayerData, SkillsOutsideTheMapThrow)
{
    // Kinds without an entry in the skill map. Reading and writing both throw, so a write cannot
    // add a new kind.
    for (int32_t kind : { 5, 1, 29, 41 }) {
        try {
            data.getSkill(static_cast<EPlayerEntryKind>(kind));
            // ADD_FAILURE does not leave the test, so the other kinds are still checked.
            ADD_FAILURE() << "no exception for " << kind;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "invalid map<K, T> key");
        }
        EXPECT_THROW(data.setSkill(static_cast<EPlayerEntryKind>(kind), { 1, 1, 1, 1 }), std::out_of_range);
    }
    turn();
    // A rejected write must not leave a notice pending.
    EXPECT_EQ(changed.count(), 0);
    // A kind that is in the map but was never set reads as the default value instead of throwing.
    EXPECT_EQ(data.getSkill(PLAYER_ENTRY_MANA_LEECH_AMOUNT), TSkillValue());
}

TEST_F(PlayerData, PlaytimeCountsDownByTheMode)
{
    struct Case {
        const char* name;
        // Mode 0 counts the daily time, 1 the entire time and 2 both. In mode 2 the entire time
        // falls just while daily time is left: from 5 and 10, two beats give 3 and 8, but from 0
        // and 10, three beats change nothing.
        int32_t mode;
        int64_t daily;
        int64_t entire;
        int beats;
        int64_t dailyAfter;
        int64_t entireAfter;
        // In mode 2 the reduction stays active with no daily time left, as long as entire time
        // remains; in modes 0 and 1 it ends when the one counted time reaches zero.
        bool runningAfter;
    };
    const std::vector<Case> cases = {
        // The entire playtime is not lowered in the beat that used up the day's.
        { "daily and entire, the last daily second", 2, 1, 10, 1, 0, 10, true },
        { "daily and entire, no daily left", 2, 0, 10, 3, 0, 10, true },
        { "daily and entire, both running", 2, 5, 10, 2, 3, 8, true },
        { "entire only", 1, 0, 5, 5, 0, 0, false },
        { "daily only", 0, 2, 0, 2, 0, 0, false },
        { "nothing left", 1, 0, 0, 0, 0, 0, false },
    };
    for (const Case& c : cases) {
        // A fresh player for each case, so no time or mode carries over from the case before.
        TPlayerData player;
        player.setRemainingTournamentPlaytime(c.mode, TPlayerSeconds(c.daily), TPlayerSeconds(c.entire));
        for (int beat = 0; beat < c.beats; ++beat)
            player.onAutomaticRemainingTournamentPlaytimeReductionTimerBeat();
        EXPECT_EQ(player.getDailyRemainingTournamentPlaytime().count(), c.dailyAfter) << c.name;
        EXPECT_EQ(player.getEntireRemainingTournamentPlaytime().count(), c.entireAfter) << c.name;
        EXPECT_EQ(player.isPlaytimeReductionActive(), c.runningAfter) << c.name;
    }
}

TEST_F(PlayerData, FightOnlyPlaytimeRunsWhileFighting)
{
    data.setRemainingTournamentPlaytime(1, TPlayerSeconds(0), TPlayerSeconds(60));
    EXPECT_TRUE(data.isPlaytimeReductionActive());
    // The flag takes effect at once: the activity is judged anew when the flag or the states
    // change, without waiting for a turn or a beat.
    data.setPlaytimeCountsOnlyInFight(true);
    EXPECT_FALSE(data.isPlaytimeReductionActive()) << "no fighting state";
    data.setPlayerStates({ 2, 7 });
    EXPECT_TRUE(data.isPlaytimeReductionActive());
    // State 2 alone does not count as fighting; it was state 7 that kept the time running.
    data.setPlayerStates({ 2 });
    EXPECT_FALSE(data.isPlaytimeReductionActive());
    data.setPlaytimeCountsOnlyInFight(false);
    EXPECT_TRUE(data.isPlaytimeReductionActive());
    turn();
    EXPECT_EQ(changed.count(), 1) << "the fight-only flag itself is no change";
}

} // namespace
} // namespace quarn::game
