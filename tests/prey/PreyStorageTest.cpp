/*
 * Drives the two storages through their setters and checks the resulting slots together with the
 * exact order of signals. A prey setter first clears the details of its slot, then sets the new
 * ones and announces the state last, while a hunting task setter resets the slot and sends one
 * signal for the whole of it. A table of cases covers the prey states, including incomplete input
 * that ends as inactive. Times come from a fake clock, so moments can be compared exactly.
 */
#include "PreyTestSupport.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyStorage.h"
#include "support/TFakeClockService.h"

#include <functional>

namespace quarn::prey::tests {
namespace {

// Multiplied by 1000000000 for the clock this is 1.8e18, which fits in 64 signed bits, and with an
// hour added it still fits in the 32-bit moments of the slots.
constexpr int64_t startSeconds = 1800000000;

class PreyStorageTest : public PreyRaceTableFixture {
protected:
    void SetUp() override
    {
        // Overriding SetUp hides the one of the base fixture, so it has to be called here; the
        // lookup of races by monster name depends on the table.
        PreyRaceTableFixture::SetUp();
        // The storage already holds this clock, so setting the time after construction is enough.
        clock->setNanoseconds(startSeconds * 1000000000);
        recorder.watch(&storage, "storage");
        for (const auto& data : storage.getPreyData())
            recorder.watch(data.get(), QString::number(data->preyId()));
    }

    TPreyData& slot(TPreyId id) { return *storage.getPreyData().at(id); }

    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    // Takes the clock declared above it, so the order of these members matters.
    TPreyStorage storage { clock };
    TSignalRecorder recorder;
};

const TPreyMonsterInformation quillhog { "Quillhog", nullptr };
const TPreyMonsterInformation mireback { "Mireback", nullptr };

// One row: before prepares the storage unrecorded, act is the step under test, and signalNames
// lists what act alone sends, in order. The id names the slot to check, 0 unless given.
struct StateCase {
    const char* name;
    std::function<void(TPreyStorage&)> before;
    std::function<void(TPreyStorage&)> act;
    QStringList signalNames;
    EPreyState state;
    EPreyUnlockOption unlockOption;
    EPreyBonusType bonusType;
    TPreyId id = 0;
};

// Gives slot 0 a bonus, a monster and a time left, so that a later setter has three details to
// clear.
void activate(TPreyStorage& s)
{
    s.setActive(0, EPreyBonusType::XP_BONUS, 20, 3, quillhog);
    s.setTimeLeft(0, 7200);
}

// In the first row the bonus and monster signals come twice, once for clearing and once for
// setting, while the time goes from 7200 to 0 and is not set again. No stateChanged follows, as
// the slot is active before and after. Rows on a fresh, already inactive slot that end as inactive
// send nothing.
const StateCase stateCases[] = {
    { "repeated identical setActive clears and sets the details again without a state change", activate,
        [](auto& s) { s.setActive(0, EPreyBonusType::XP_BONUS, 20, 3, quillhog); },
        { "0:bonusChanged", "0:monsterInformationChanged", "0:timeLeftChanged", "0:bonusChanged",
            "0:monsterInformationChanged" },
        EPreyState::ACTIVE, EPreyUnlockOption::NONE, EPreyBonusType::XP_BONUS },
    { "setActive without a bonus leaves the slot inactive and clears its monster", activate,
        [](auto& s) { s.setActive(0, EPreyBonusType::NONE, 20, 3, quillhog); },
        { "0:bonusChanged", "0:monsterInformationChanged", "0:timeLeftChanged", "0:stateChanged" },
        EPreyState::INACTIVE, EPreyUnlockOption::NONE, EPreyBonusType::NONE },
    { "locked with option none is inactive", activate, [](auto& s) { s.setLocked(0, EPreyUnlockOption::NONE); },
        { "0:bonusChanged", "0:monsterInformationChanged", "0:timeLeftChanged", "0:stateChanged" },
        EPreyState::INACTIVE, EPreyUnlockOption::NONE, EPreyBonusType::NONE },
    { "locked for the store", [](auto&) {}, [](auto& s) { s.setLocked(1, EPreyUnlockOption::STORE); },
        { "1:unlockOptionChanged", "1:stateChanged" }, EPreyState::LOCKED, EPreyUnlockOption::STORE,
        EPreyBonusType::NONE, 1 },
    { "an empty grid is inactive", [](auto&) {}, [](auto& s) { s.setGridSelection(0, {}); }, {}, EPreyState::INACTIVE,
        EPreyUnlockOption::NONE, EPreyBonusType::NONE },
    { "a grid", [](auto&) {},
        [](auto& s) {
            // A fresh slot has nothing to clear, so one signal for the list and one for the state
            // remain.
            s.setGridSelection(2, { quillhog, mireback });
        },
        { "2:monsterListChanged", "2:stateChanged" }, EPreyState::GRID_SELECTION, EPreyUnlockOption::NONE,
        EPreyBonusType::NONE, 2 },
    { "a grid with change of monster but no bonus is inactive", [](auto&) {},
        [](auto& s) { s.setGridSelectionChangeMonster(0, EPreyBonusType::NONE, 5, 1, { quillhog }); }, {},
        EPreyState::INACTIVE, EPreyUnlockOption::NONE, EPreyBonusType::NONE },
    { "an empty grid with change of monster is inactive", [](auto&) {},
        [](auto& s) { s.setGridSelectionChangeMonster(0, EPreyBonusType::DAMAGE_BOOST, 5, 1, {}); }, {},
        EPreyState::INACTIVE, EPreyUnlockOption::NONE, EPreyBonusType::NONE },
    { "bestiary with change of monster", [](auto&) {},
        [](auto& s) {
            // The bonus is kept along with the race list in this state, because the monster is
            // replaced but the bonus is not.
            s.setBestiarySelectionChangeMonster(0, EPreyBonusType::DAMAGE_REDUCTION, 7, 2, { 5, 9 });
        },
        { "0:bonusChanged", "0:monsterRaceListChanged", "0:stateChanged" },
        EPreyState::BESTIARY_SELECTION_CHANGE_MONSTER, EPreyUnlockOption::NONE, EPreyBonusType::DAMAGE_REDUCTION },
    { "an empty bestiary list is inactive", activate, [](auto& s) { s.setBestiarySelection(0, {}); },
        { "0:bonusChanged", "0:monsterInformationChanged", "0:timeLeftChanged", "0:stateChanged" },
        EPreyState::INACTIVE, EPreyUnlockOption::NONE, EPreyBonusType::NONE },
    { "slot 3 is ignored by every setter", activate,
        [](auto& s) {
            // There are three slots, 0 to 2. The row checks slot 0, which must still hold what
            // activate gave it, and expects no signal from the eight calls.
            s.setLocked(3, EPreyUnlockOption::STORE);
            s.setActive(3, EPreyBonusType::XP_BONUS, 1, 1, mireback);
            s.setGridSelection(3, { mireback });
            s.setBestiarySelection(3, { 2 });
            s.setTimeLeft(3, 5);
            s.setTimeUntilFreeListReroll(3, 60);
            s.setAutomaticExtendType(3, EPreyAutomaticExtendType::LOCK_PREY);
            s.setInactive(3);
        },
        {}, EPreyState::ACTIVE, EPreyUnlockOption::NONE, EPreyBonusType::XP_BONUS },
};

TEST_F(PreyStorageTest, StateSettersClearThenSetAndAnnounceTheStateLast)
{
    for (const StateCase& c : stateCases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a new storage. The recorder is declared after it and so goes away
        // first.
        TPreyStorage fresh { clock };
        TSignalRecorder caseRecorder;
        // Runs before the recorder is attached, so the signals of the preparation do not mix with
        // those of the step.
        c.before(fresh);
        for (const auto& data : fresh.getPreyData())
            caseRecorder.watch(data.get(), QString::number(data->preyId()));
        caseRecorder.watch(&fresh, "storage");
        c.act(fresh);
        // Compares the complete list, so an extra signal, a missing one or a changed order fails,
        // including a state announced before its details.
        EXPECT_EQ(caseRecorder.take(), c.signalNames);
        const TPreyData& data = *fresh.getPreyData().at(c.id);
        EXPECT_EQ(data.state(), c.state);
        EXPECT_EQ(data.unlockOption(), c.unlockOption);
        EXPECT_EQ(data.bonusType(), c.bonusType);
        // Outside the active state a slot may not keep a monster; the rows that start from
        // activate would show a leftover.
        if (c.state != EPreyState::ACTIVE) {
            EXPECT_EQ(data.monsterInformation(), TPreyMonsterInformation {});
        }
    }
}

TEST_F(PreyStorageTest, AllSlotsReceivedOnceEachSlotPassedASetter)
{
    // Time setters do not mark a slot as received. Slot 2 has got just a reroll time when the
    // first check runs, so the answer is still false.
    storage.setTimeLeft(0, 5);
    storage.setInactive(0);
    storage.setLocked(1, EPreyUnlockOption::PREMIUM_OR_STORE);
    storage.setTimeUntilFreeListReroll(2, 10);
    EXPECT_FALSE(storage.allSlotsReceived());
    // An empty grid leaves the slot inactive, yet it counts as an answer from the server and
    // completes the set.
    storage.setGridSelection(2, {});
    EXPECT_TRUE(storage.allSlotsReceived());
    // Noting slot 2 again once the set is complete returns 0.
    EXPECT_EQ(storage.noteSlotReceived(2), 0u);
}

TEST_F(PreyStorageTest, FreeRerollMomentCountsFromTheClock)
{
    // Seconds to wait and the expected moment. 60 gives 1800000060; 0 and the negative -5 both
    // give 0, meaning no waiting time.
    const std::pair<int64_t, uint32_t> cases[]
        = { { 60, startSeconds + 60 }, { 60, startSeconds + 60 }, { 0, 0 }, { 3600, startSeconds + 3600 }, { -5, 0 } };
    QStringList expected;
    uint32_t previous = 0;
    for (const auto& [seconds, moment] : cases) {
        storage.setTimeUntilFreeListReroll(1, seconds);
        EXPECT_EQ(slot(1).freeListRerollTime(), moment) << seconds;
        // Expects a signal just where the moment differs from the one before. The second 60 is
        // silent, so five calls make four signals.
        if (moment != previous)
            expected << "1:timeUntilFreeListRerollChanged";
        previous = moment;
    }
    EXPECT_EQ(recorder.take(), expected);
}

TEST_F(PreyStorageTest, WildcardsAndPricesDecideWhatIsPossible)
{
    // A price paid in wildcards announces the price and then whether the action is possible. The
    // list reroll price has no such second signal, and setting 900 again is silent.
    storage.setBonusRerollPrice(5);
    storage.setChoosePreyPrice(6);
    storage.setListRerollPrice(900);
    storage.setListRerollPrice(900);
    EXPECT_EQ(recorder.take(),
        (QStringList { "storage:bonusRerollPriceChanged", "storage:bonusRerollPossibleChanged",
            "storage:choosePreyPriceChanged", "storage:choosePreyPossibleChanged", "storage:listRerollPriceChanged" }));
    // With prices 5 and 6, four wildcards allow neither action, five allow the bonus reroll, and
    // six allow both.
    const std::tuple<uint32_t, bool, bool> cases[] = { { 4, false, false }, { 5, true, false }, { 6, true, true } };
    for (const auto& [wildcards, bonus, choose] : cases) {
        storage.setPreyWildcardAmount(wildcards);
        // The possible signals accompany a change of the amount even if the answer stays the same:
        // going from 5 to 6 leaves the bonus reroll possible but still announces it.
        EXPECT_EQ(recorder.take(),
            (QStringList { "storage:preyWildcardAmountChanged", "storage:bonusRerollPossibleChanged",
                "storage:choosePreyPossibleChanged" }));
        EXPECT_EQ(storage.isBonusRerollPossible(), bonus) << wildcards;
        EXPECT_EQ(storage.isChoosePreyPossible(), choose) << wildcards;
    }
    storage.setPreyWildcardAmount(6);
    EXPECT_TRUE(recorder.take().isEmpty());
}

TEST_F(PreyStorageTest, ActiveRacesAreFoundByNameWithoutRegardToCase)
{
    storage.setActive(0, EPreyBonusType::XP_BONUS, 1, 1, quillhog);
    // Slot 1 merely offers a monster, so its race must not appear among the active ones.
    storage.setGridSelection(1, { mireback });
    EXPECT_EQ(storage.getActivePreyRaces(), (std::unordered_set<TMonsterRaceID> { 5 }));
    // An active monster whose name is not in the table is reported as race 0 rather than left out.
    storage.setActive(2, EPreyBonusType::XP_BONUS, 1, 1, { "Nobody Known", nullptr });
    EXPECT_EQ(storage.getActivePreyRaces(), (std::unordered_set<TMonsterRaceID> { 5, 0 }));
}

TEST_F(PreyStorageTest, HuntingTaskRacesAreAnnouncedOnlyWhenTheSetDiffers)
{
    storage.setHuntingTaskRaces({ 9, 2 });
    EXPECT_EQ(recorder.take(),
        (QStringList { "0:huntingTaskRacesChanged", "1:huntingTaskRacesChanged", "2:huntingTaskRacesChanged" }));
    // The same races in another order are the same set, so no slot signals.
    storage.setHuntingTaskRaces({ 2, 9 });
    EXPECT_TRUE(recorder.take().isEmpty());
    EXPECT_EQ(slot(1).huntingTaskRaces(), (std::unordered_set<TMonsterRaceID> { 2, 9 }));
}

// Needs no race table, because hunting tasks name their races by id.
class PreyHuntingTaskStorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& data : storage.getSlots())
            recorder.watch(data.get(), QString::number(data->slotId()));
        recorder.watch(&storage, "storage");
    }

    TPreyHuntingTaskData& slot(TPreyHuntingTaskID id) { return *storage.getSlots().at(id); }

    TPreyHuntingTaskStorage storage { std::make_shared<testsupport::TFakeClockService>(startSeconds * 1000000000) };
    TSignalRecorder recorder;
};

// Sets the id alone; the remaining fields keep their defaults, which is enough for tests about
// state and race ids.
TPreyHuntingTaskRaceInfo race(TMonsterRaceID id)
{
    TPreyHuntingTaskRaceInfo info;
    info.raceId = id;
    return info;
}

TEST_F(PreyHuntingTaskStorageTest, SettersResetTheSlotAndAlwaysAnnounceIt)
{
    // The last argument tells whether the hunt is finished; false gives a running task.
    storage.setTaskActive(0, race(5), true, 300, 12, 4, false);
    EXPECT_EQ(slot(0).state(), EPreyHuntingTaskState::RUNNING);
    EXPECT_EQ(slot(0).amountToHunt(), 300);
    EXPECT_EQ(slot(0).amountHunted(), 12);
    EXPECT_EQ(slot(0).rewardRating(), 4);
    // Unlike a prey slot, which becomes inactive with option NONE, a task slot stays locked. The
    // amounts and races of the running task are gone.
    storage.setLocked(0, EPreyUnlockOption::NONE);
    EXPECT_EQ(slot(0).state(), EPreyHuntingTaskState::LOCKED);
    EXPECT_EQ(slot(0).amountToHunt(), 0);
    EXPECT_TRUE(slot(0).getRaces().empty());
    storage.setExhausted(0);
    storage.setExhausted(0);
    // The false after the races marks the offer as the full selection and not the grid.
    storage.setSelection(1, { race(2), race(9) }, false);
    EXPECT_EQ(slot(1).state(), EPreyHuntingTaskState::SELECTION_ALL);
    storage.setExhausted(3);
    storage.setTimeUntilFreeListReroll(3, 60);
    // Slot 0 signals four times, the second setExhausted included although nothing changed, and
    // slot 1 once. The two calls for slot 3 add nothing.
    EXPECT_EQ(recorder.take(),
        (QStringList { "0:preyHuntingTaskChanged", "0:preyHuntingTaskChanged", "0:preyHuntingTaskChanged",
            "0:preyHuntingTaskChanged", "1:preyHuntingTaskChanged" }));
}

TEST_F(PreyHuntingTaskStorageTest, PricesAreAnnouncedEveryTimeAndTokensOnlyOnAChange)
{
    storage.setPrices(1, 2, 3, 4);
    storage.setPrices(1, 2, 3, 4);
    storage.setPreyHuntingTaskTokensAmount(40);
    storage.setPreyHuntingTaskTokensAmount(40);
    EXPECT_EQ(recorder.take(),
        (QStringList {
            "storage:pricesChanged", "storage:pricesChanged", "storage:preyHuntingTaskTokensAmountChanged" }));
    // The second argument is the race selection price and the third the cancel price; four
    // different numbers make a swap visible.
    EXPECT_EQ(storage.getRaceSelectionPrice(), 2u);
    EXPECT_EQ(storage.getCancelHuntingTaskPrice(), 3u);
}

TEST_F(PreyHuntingTaskStorageTest, DifficultiesAndRewardsFallBackToUnknownAndTheLastMatchWins)
{
    storage.setRaceDifficulties({ { 5, EMonsterDifficulty::HARD } });
    // Two rows share hard and rating 3. The later one is used, so the small hunt amount is 11 and
    // not 10.
    storage.setRewardTable({ { EMonsterDifficulty::HARD, 3, 10, 1, 20, 2 },
        { EMonsterDifficulty::HARD, 3, 11, 5, 22, 6 }, { EMonsterDifficulty::EASY, 3, 1, 1, 2, 2 } });
    EXPECT_EQ(storage.getRaceDifficulty(5), EMonsterDifficulty::HARD);
    // Race 6 is not listed and reads as UNKNOWN. No reward row has that difficulty, so the lookup
    // ends in a default reward instead of an error, as it does for the missing rating 4.
    EXPECT_EQ(storage.getRaceDifficulty(6), EMonsterDifficulty::UNKNOWN);
    EXPECT_EQ(storage.getReward(EMonsterDifficulty::HARD, 3).smallHuntAmount, 11);
    EXPECT_EQ(storage.getReward(EMonsterDifficulty::UNKNOWN, 3), TPreyHuntingTaskReward {});
    EXPECT_EQ(storage.getReward(EMonsterDifficulty::HARD, 4), TPreyHuntingTaskReward {});
}

TEST_F(PreyHuntingTaskStorageTest, OnlyRunningTasksNameTheirRaceAndFlagsReachEverySlot)
{
    storage.setTaskActive(0, race(5), false, 100, 0, 1, false);
    // Finished with 100 of 100 hunted, so race 9 does not count as running; neither do the races
    // slot 2 merely offers. Race 5 is reported on account of slot 0.
    storage.setTaskActive(1, race(9), false, 100, 100, 1, true);
    storage.setSelection(2, { race(5), race(2) }, true);
    EXPECT_EQ(storage.getRunningTaskRaces(), (std::unordered_set<TMonsterRaceID> { 5 }));
    // Drops the signals of the three setters so that the next check sees those of the flagging
    // alone.
    recorder.take();
    // Just slot 2 holds race 2, but the other two slots signal as well: flagging does not compare
    // old and new flags.
    storage.flagPreySelectedRaces({ 2 });
    EXPECT_EQ(recorder.take(),
        (QStringList { "0:preyHuntingTaskChanged", "1:preyHuntingTaskChanged", "2:preyHuntingTaskChanged" }));
    // Race 5 runs as a task in slot 0 but is not in the given set, so it stays unflagged; the flag
    // is about prey.
    EXPECT_FALSE(slot(2).getRaces()[0].isPreySelected);
    EXPECT_TRUE(slot(2).getRaces()[1].isPreySelected);
}

} // namespace
} // namespace quarn::prey::tests
