/*
 * Runs prey and hunting task messages through one protocol handler and checks both directions.
 * Incoming protobuf messages are converted and land in the two storages, where the tests read the
 * slots back. In between, the handler exchanges races: running tasks are made known to the prey
 * slots and active prey to the task slots, so a message for one side can change the other.
 * Outgoing requests and game actions become client messages that signal spies catch, and there the
 * presence of a field matters as much as its value.
 */
#include "PreyTestSupport.h"
#include "input/TGameActionSimple.h"
#include "prey/TGameActionChangeAutoPreyExtendType.h"
#include "prey/TGameActionSelectPreyMonsterFromBestiary.h"
#include "prey/TGameActionSelectPreyMonsterFromList.h"
#include "prey/TPreyGameActionHandler.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"
#include "protobuf/ProtocolMetaTypes.h"

#include <QSignalSpy>

#include <array>
#include <functional>
#include <stdexcept>

namespace quarn::prey::tests {
namespace {

namespace pp = protobuf::protocol;

// Wires a handler to two real storages, with a recorder that notes slot signals as "name:signal"
// in the order they are sent.
class PreyProtocolHandlerTest : public PreyRaceTableFixture {
protected:
    void SetUp() override
    {
        PreyRaceTableFixture::SetUp();
        // The spies keep signal arguments as QVariants, and getting a protobuf message in and out
        // of one needs its type registered with Qt first.
        protobuf::registerProtocolMetaTypes();
        // The prefixes "prey" and "task" keep the slots apart, as both storages number theirs from
        // 0.
        for (const auto& data : preyStorage->getPreyData())
            recorder.watch(data.get(), "prey" + QString::number(data->preyId()));
        for (const auto& data : taskStorage->getSlots())
            recorder.watch(data.get(), "task" + QString::number(data->slotId()));
    }

    // Slot, state and an auto-extend type are the common base; what a state needs beyond that is
    // added by the test, so a detail can be left out on purpose.
    static pp::GameserverMessagePreyData preyData(uint32_t slot, pp::EPreyState state)
    {
        pp::GameserverMessagePreyData message;
        message.set_slot_index(slot);
        message.set_state(state);
        message.set_auto_extend_type(pp::PREY_AUTO_BONUS_REROLL);
        return message;
    }

    static void addMonster(pp::GameserverMessagePreyData& message, const std::string& name)
    {
        message.add_monsters()->set_name(name);
    }

    static pp::GameserverMessagePreyHuntingTaskData taskData(uint32_t slot, pp::EPreyHuntingTaskState state)
    {
        pp::GameserverMessagePreyHuntingTaskData message;
        message.set_slot_index(slot);
        message.set_state(state);
        return message;
    }

    // Looks the slot up at each call, so an expectation reads what the storage holds at that
    // moment.
    TPreyData& prey(TPreyId id) { return *preyStorage->getPreyData().at(id); }
    TPreyHuntingTaskData& task(TPreyHuntingTaskID id) { return *taskStorage->getSlots().at(id); }

    std::shared_ptr<TPreyStorage> preyStorage = std::make_shared<TPreyStorage>();
    std::shared_ptr<TPreyHuntingTaskStorage> taskStorage = std::make_shared<TPreyHuntingTaskStorage>();
    // Declared after the storages it is built from. The recorder follows last and is therefore
    // destroyed first, while the objects it watches still exist.
    TPreyProtocolMessageHandler handler { preyStorage, taskStorage, nullptr };
    TSignalRecorder recorder;
};

TEST_F(PreyProtocolHandlerTest, PreyDataOfEveryStateReachesTheSlot)
{
    // One server state, the details that state needs and the state the slot must end in.
    struct Case {
        pp::EPreyState state;
        std::function<void(pp::GameserverMessagePreyData&)> fill;
        EPreyState expected;
    };
    // An empty fill is enough for the inactive state, whereas active needs a bonus and a monster,
    // and the grid and bestiary states need their monsters or race ids.
    const Case cases[] = {
        { pp::PREY_STATE_LOCKED, [](auto& m) { m.set_unlock_option(pp::PREY_ONLOCK_OPTION_STORE); },
            EPreyState::LOCKED },
        { pp::PREY_STATE_INACTIVE, [](auto&) {}, EPreyState::INACTIVE },
        { pp::PREY_STATE_ACTIVE,
            [](auto& m) {
                m.set_bonus_type(pp::PREY_BONUS_IMPROVED_LOOT);
                m.set_bonus_value(25);
                m.set_bonus_grade(7);
                m.set_seconds_left(7200);
                addMonster(m, "quill hog");
            },
            EPreyState::ACTIVE },
        { pp::PREY_STATE_GRID_SELECTION, [](auto& m) { addMonster(m, "mireback"), addMonster(m, "vexling"); },
            EPreyState::GRID_SELECTION },
        { pp::PREY_STATE_GRID_SELECTION_CHANGE_MONSTER,
            [](auto& m) {
                m.set_bonus_type(pp::PREY_BONUS_DAMAGE_BOOST);
                addMonster(m, "mireback");
            },
            EPreyState::GRID_SELECTION_CHANGE_MONSTER },
        { pp::PREY_STATE_BESTIARY_SELECTION, [](auto& m) { m.add_race_ids(9), m.add_race_ids(70002); },
            EPreyState::BESTIARY_SELECTION },
        { pp::PREY_STATE_BESTIARY_SELECTION_CHANGE_MONSTER,
            [](auto& m) {
                m.set_bonus_type(pp::PREY_BONUS_XP_BONUS);
                m.add_race_ids(5);
            },
            EPreyState::BESTIARY_SELECTION_CHANGE_MONSTER },
    };
    // The rows share slot 1, so each state also has to replace what the one before left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        pp::GameserverMessagePreyData message = preyData(1, c.state);
        message.set_seconds_until_free_list_reroll(600);
        c.fill(message);
        handler.handlePreyDataMessage(message);
        EXPECT_EQ(prey(1).state(), c.expected);
        // Checked just for being set, because this storage is built without a fake clock and the
        // exact moment is not known here.
        EXPECT_NE(prey(1).freeListRerollTime(), 0u);
        EXPECT_EQ(prey(1).automaticExtendType(), EPreyAutomaticExtendType::AUTO_BONUS_REROLL);
    }
    // Slot 1 received seven messages, but slots 0 and 2 none, and receiving counts per slot.
    EXPECT_FALSE(preyStorage->allSlotsReceived());
    // What the last row sent: race 5 has replaced 9 and 70002 from the earlier bestiary list, and
    // the experience bonus has replaced the damage boost.
    EXPECT_EQ(prey(1).monsterRaceList(), (std::vector<TMonsterRaceID> { 5 }));
    EXPECT_EQ(prey(1).bonusType(), EPreyBonusType::XP_BONUS);

    // The lambda is called on the spot so that the finished message can be passed as one argument.
    handler.handlePreyDataMessage([] {
        auto m = preyData(2, pp::PREY_STATE_ACTIVE);
        m.set_bonus_type(pp::PREY_BONUS_IMPROVED_LOOT);
        m.set_bonus_value(25);
        m.set_bonus_grade(7);
        m.set_seconds_left(7200);
        addMonster(m, "quill hog");
        return m;
    }());
    // The name arrives as "quill hog" and is held with a capital on each word.
    EXPECT_EQ(prey(2).monsterInformation().name, QString("Quill Hog"));
    EXPECT_EQ(prey(2).bonusValue(), 25);
    EXPECT_EQ(prey(2).bonusGrade(), 7);
    EXPECT_EQ(prey(2).timeLeft(), 7200);
}

// An active state needs a monster. Without one the whole state is refused, and the bonus and the
// 300 seconds that came with it do not stay on an otherwise inactive slot.
TEST_F(PreyProtocolHandlerTest, AnActiveSlotWithoutItsMonsterIsInactive)
{
    pp::GameserverMessagePreyData message = preyData(0, pp::PREY_STATE_ACTIVE);
    message.set_bonus_type(pp::PREY_BONUS_XP_BONUS);
    message.set_seconds_left(300);
    handler.handlePreyDataMessage(message);
    EXPECT_EQ(prey(0).state(), EPreyState::INACTIVE);
    EXPECT_EQ(prey(0).bonusType(), EPreyBonusType::NONE);
    EXPECT_EQ(prey(0).timeLeft(), 0);
}

TEST_F(PreyProtocolHandlerTest, SlotThreeChangesNothingButStillExchangesTheRaces)
{
    // Slots run from 0 to 2, so index 3 matches none and no prey slot signals. The exchange of
    // races runs after the message regardless.
    handler.handlePreyDataMessage(preyData(3, pp::PREY_STATE_INACTIVE));
    // Only the hunting-task slots are announced: the race exchange flags them every time.
    EXPECT_EQ(recorder.take(),
        (QStringList {
            "task0:preyHuntingTaskChanged", "task1:preyHuntingTaskChanged", "task2:preyHuntingTaskChanged" }));
}

TEST_F(PreyProtocolHandlerTest, RacesOfRunningTasksAndActivePreyAreExchanged)
{
    pp::GameserverMessagePreyHuntingTaskBaseData base;
    auto* difficulty = base.add_races();
    difficulty->set_race_id(9);
    difficulty->set_difficulty(pp::MONSTER_DIFFICULTY_HARD);
    // Race 9 appears twice, first as hard and then as easy. The first entry is kept, as the check
    // after the message shows.
    auto* repeated = base.add_races();
    repeated->set_race_id(9);
    repeated->set_difficulty(pp::MONSTER_DIFFICULTY_EASY);
    // Five hard ratings with rewards derived from the rating: rating 3 gives 3 for the small hunt
    // and 9 for the big one, so a mix-up of ratings or hunts shows in the numbers.
    for (uint32_t rating = 1; rating <= 5; ++rating) {
        auto* reward = base.add_reward_ratings();
        reward->set_difficulty(pp::MONSTER_DIFFICULTY_HARD);
        reward->set_reward_rating(rating);
        reward->mutable_small_hunt()->set_amount(100);
        reward->mutable_small_hunt()->set_reward(rating);
        reward->mutable_big_hunt()->set_amount(300);
        reward->mutable_big_hunt()->set_reward(rating * 3);
    }
    // Sent before the task data, so the difficulty of race 9 and its rewards are known when the
    // running task names it.
    handler.handlePreyHuntingTaskBaseDataMessage(base);
    EXPECT_EQ(taskStorage->getRaceDifficulty(9), EMonsterDifficulty::HARD);

    pp::GameserverMessagePreyHuntingTaskData running = taskData(0, pp::PREY_HUNTING_TASK_STATE_RUNNING);
    running.add_races()->set_race_id(9);
    running.set_big_hunt_selected(true);
    running.set_amount_to_hunt(300);
    running.set_amount_hunted(40);
    running.set_reward_rating(3);
    running.set_seconds_until_free_list_reroll(60);
    handler.handlePreyHuntingTaskDataMessage(running);
    // Copied out of the slot, which later messages in this test reset.
    const TPreyHuntingTaskRaceInfo race = task(0).getRaces().at(0);
    EXPECT_EQ(race.name, QString("Vexling"));
    // Race 9 is hard, rating 3, big hunt: 3 * 3 = 9.
    EXPECT_EQ(race.rewards.at(3).bigHuntReward, 9);
    EXPECT_EQ(race.rewards.size(), 5u);
    EXPECT_TRUE(task(0).bigHuntAmountSelected());
    EXPECT_EQ(task(0).amountHunted(), 40);
    EXPECT_NE(task(0).freeListRerollTime(), 0u);
    // Prey slot 1 has had no message of its own; the running task in task slot 0 put race 9 there
    // through the exchange.
    EXPECT_EQ(prey(1).huntingTaskRaces(), (std::unordered_set<TMonsterRaceID> { 9 }));

    // Offers races 5 and 2 before prey is active, so the flag on race 5 has to come from the later
    // prey message and not from this one.
    pp::GameserverMessagePreyHuntingTaskData selecting = taskData(1, pp::PREY_HUNTING_TASK_STATE_SELECTION_GRID);
    selecting.add_races()->set_race_id(5);
    selecting.add_races()->set_race_id(2);
    handler.handlePreyHuntingTaskDataMessage(selecting);
    pp::GameserverMessagePreyData active = preyData(0, pp::PREY_STATE_ACTIVE);
    active.set_bonus_type(pp::PREY_BONUS_DAMAGE_BOOST);
    // The message has a name but no race id. The name is looked up in the race table and leads to
    // race 5, which is how the first offered race becomes flagged.
    addMonster(active, "quillhog");
    handler.handlePreyDataMessage(active);
    EXPECT_TRUE(task(1).getRaces().at(0).isPreySelected);
    EXPECT_FALSE(task(1).getRaces().at(1).isPreySelected);
    // Flagging the races leaves the state of the task slot alone.
    EXPECT_EQ(task(1).state(), EPreyHuntingTaskState::SELECTION_GRID);
    // An unknown race has no difficulty, so every rating gives the default reward.
    EXPECT_EQ(task(1).getRaces().at(0).rewards.at(1), TPreyHuntingTaskReward {});

    // The message names no race, so the slot holds one default race info instead of an empty list,
    // and at(0) is valid.
    handler.handlePreyHuntingTaskDataMessage(taskData(0, pp::PREY_HUNTING_TASK_STATE_FINISHED));
    EXPECT_EQ(task(0).state(), EPreyHuntingTaskState::FINISHED);
    EXPECT_EQ(task(0).getRaces().at(0), TPreyHuntingTaskRaceInfo {});
    // A finished task no longer counts as running, so race 9 is withdrawn from the prey slots as
    // well.
    EXPECT_TRUE(prey(1).huntingTaskRaces().empty());
}

// Neither hunt is set in the rating. Reading an absent protobuf submessage gives its defaults, so
// amounts and rewards become 0 and the row is still stored under its difficulty and rating.
TEST_F(PreyProtocolHandlerTest, ARewardRatingWithoutItsHuntsCountsThemAsZero)
{
    pp::GameserverMessagePreyHuntingTaskBaseData base;
    auto* reward = base.add_reward_ratings();
    reward->set_difficulty(pp::MONSTER_DIFFICULTY_CHALLENGING);
    reward->set_reward_rating(2);
    handler.handlePreyHuntingTaskBaseDataMessage(base);
    EXPECT_EQ(taskStorage->getReward(EMonsterDifficulty::CHALLENGING, 2),
        (TPreyHuntingTaskReward { EMonsterDifficulty::CHALLENGING, 2, 0, 0, 0, 0 }));
}

TEST_F(PreyProtocolHandlerTest, PricesBalancesAndNotices)
{
    // One message feeds both storages. The values are all different, so a price that ends up in
    // the wrong setter argument is noticed.
    pp::GameserverMessagePreyPrices prices;
    prices.set_list_reroll_price(1000);
    prices.set_bonus_reroll_price(2);
    prices.set_choose_prey_price(5);
    prices.set_hunting_task_list_reroll_price(700);
    prices.set_hunting_task_cancel_price(800);
    prices.set_hunting_task_race_selection_price(3);
    prices.set_hunting_task_reward_reroll_price(4);
    QSignalSpy pricesChanged(taskStorage.get(), &TPreyHuntingTaskStorage::pricesChanged);
    handler.handlePreyPricesMessage(prices);
    handler.handlePreyPricesMessage(prices);
    // Task prices are announced per message, so sending equal prices twice gives two signals.
    EXPECT_EQ(pricesChanged.count(), 2);
    EXPECT_EQ(preyStorage->getListRerollPrice(), 1000u);
    EXPECT_EQ(preyStorage->getChoosePreyPrice(), 5u);
    EXPECT_EQ(taskStorage->getGoldRerollPrice(), 700u);
    EXPECT_EQ(taskStorage->getRaceSelectionPrice(), 3u);
    EXPECT_EQ(taskStorage->getCancelHuntingTaskPrice(), 800u);
    EXPECT_EQ(taskStorage->getRerollRewardPrice(), 4u);

    pp::GameserverMessageResourceBalance balance;
    balance.set_resource_type(pp::RESOURCE_PREY_WILDCARDS);
    // The message amount has 64 bits and the wildcard amount 32: 4294967296 + 5 is held as 5.
    balance.set_amount((uint64_t { 1 } << 32) + 5);
    handler.handleResourceBalanceMessage(balance);
    balance.set_resource_type(pp::RESOURCE_PREY_HUNTING_TASK_TOKENS);
    balance.set_amount(77);
    handler.handleResourceBalanceMessage(balance);
    // A balance of another resource must touch neither amount, so 9 may not appear in the checks
    // below.
    balance.set_resource_type(pp::RESOURCE_BANK_GOLD_BALANCE);
    balance.set_amount(9);
    handler.handleResourceBalanceMessage(balance);
    EXPECT_EQ(preyStorage->getPreyWildcardAmount(), 5u);
    EXPECT_EQ(taskStorage->getPreyHuntingTaskTokensAmount(), 77u);

    QSignalSpy notices(&handler, &TPreyProtocolMessageHandler::requestShowMessageDialog);
    // The two prey dialog types are passed on and the imbuement type is not, which makes two
    // signals out of three messages.
    for (const auto type : { pp::MESSAGE_PREY_MESSAGE, pp::MESSAGE_PREY_ERROR, pp::MESSAGE_IMBUMENT_SUCCESS }) {
        pp::GameserverMessageShowMessageDialog notice;
        notice.set_dialog_type(type);
        notice.set_text("Not enough <b>gold</b>");
        handler.handleShowMessageDialogMessage(notice);
    }
    ASSERT_EQ(notices.count(), 2);
    // The text is handed over with its markup as received, without escaping or stripping.
    EXPECT_EQ(notices.at(1).at(0).toString(), QString("Not enough <b>gold</b>"));
}

TEST_F(PreyProtocolHandlerTest, RequestsCarryExactlyTheirFields)
{
    QSignalSpy preyActions(&handler, &TPreyProtocolMessageHandler::sendPreyAction);
    QSignalSpy taskActions(&handler, &TPreyProtocolMessageHandler::sendPreyHuntingTaskAction);
    handler.sendListReroll(2);
    handler.sendBonusReroll(1);
    handler.sendSelectMonsterFromList(0, 8);
    handler.sendFreezeAndShowBestiaryMonsters(1);
    handler.sendSelectBestiaryMonster(2, 35);
    handler.sendAutomaticExtendType(1, EPreyAutomaticExtendType::LOCK_PREY);
    // Value 3 is no extend type. The call throws before anything is sent, which is why the six
    // expected rows contain no trace of it.
    EXPECT_THROW(handler.sendAutomaticExtendType(1, static_cast<EPreyAutomaticExtendType>(3)), std::invalid_argument);
    // slot, action, index, race, extend type; -1 for an absent field.
    const std::vector<std::array<int, 5>> expectedPrey = { { 2, 0, -1, -1, -1 }, { 1, 1, -1, -1, -1 },
        { 0, 2, 8, -1, -1 }, { 1, 3, -1, -1, -1 }, { 2, 4, -1, 35, -1 }, { 1, 5, -1, -1, 2 } };
    // An assertion rather than an expectation, as the loop indexes the spy by the expected rows.
    ASSERT_EQ(preyActions.count(), static_cast<int>(expectedPrey.size()));
    for (size_t i = 0; i < expectedPrey.size(); ++i) {
        const auto m = preyActions.at(static_cast<int>(i)).at(0).value<pp::GameclientMessagePreyAction>();
        // Absent fields are mapped to -1, so a field set by mistake to 0 differs from one that was
        // left out. Selecting race 35 for slot 2 must read { 2, 4, -1, 35, -1 }: no index and no
        // extend type.
        const std::array<int, 5> got = { m.has_prey_slot() ? int(m.prey_slot()) : -1, m.has_action() ? m.action() : -1,
            m.has_monster_index() ? int(m.monster_index()) : -1, m.has_race_id() ? int(m.race_id()) : -1,
            m.has_extend_type() ? m.extend_type() : -1 };
        EXPECT_EQ(got, expectedPrey[i]) << i;
    }

    handler.sendHuntingTaskListReroll(0);
    handler.sendHuntingTaskRaceSelection(1);
    handler.sendHuntingTaskStart(1, 35, true);
    handler.sendHuntingTaskCancel(2);
    handler.sendHuntingTaskRewardReroll(0);
    handler.sendHuntingTaskClaimReward(1);
    // slot, action, big amount, race; -1 for an absent field.
    const std::vector<std::array<int, 4>> expectedTasks
        = { { 0, 0, -1, -1 }, { 1, 2, -1, -1 }, { 1, 3, 1, 35 }, { 2, 4, -1, -1 }, { 0, 1, -1, -1 }, { 1, 5, -1, -1 } };
    ASSERT_EQ(taskActions.count(), static_cast<int>(expectedTasks.size()));
    for (size_t i = 0; i < expectedTasks.size(); ++i) {
        const auto m = taskActions.at(static_cast<int>(i)).at(0).value<pp::GameclientMessagePreyHuntingTaskAction>();
        const std::array<int, 4> got = { m.has_slot() ? int(m.slot()) : -1, m.has_action() ? m.action() : -1,
            m.has_bigger_kill_amount() ? int(m.bigger_kill_amount()) : -1, m.has_race_id() ? int(m.race_id()) : -1 };
        EXPECT_EQ(got, expectedTasks[i]) << i;
    }
}

TEST_F(PreyProtocolHandlerTest, GameActionsBecomePreyRequests)
{
    // The handler is a member of the fixture, so the shared pointer gets a deleter that does
    // nothing; the default one would delete an object that was not allocated with new.
    auto shared = std::shared_ptr<TPreyProtocolMessageHandler>(&handler, [](auto*) {});
    TPreyGameActionHandler actions(shared);
    QSignalSpy sent(&handler, &TPreyProtocolMessageHandler::sendPreyAction);
    using namespace input;
    // action sent, index, race, extend type; -1 for absent.
    const std::vector<std::pair<std::shared_ptr<IGameAction>, std::array<int, 4>>> cases = {
        { std::make_shared<TGameActionPreySystem>(204, 1), { 0, -1, -1, -1 } },
        { std::make_shared<TGameActionSelectPreyMonsterFromList>(1, 7), { 2, 7, -1, -1 } },
        { std::make_shared<TGameActionPreySystem>(206, 1), { 1, -1, -1, -1 } },
        { std::make_shared<TGameActionChangeAutoPreyExtendType>(1, EPreyAutomaticExtendType::LOCK_PREY),
            { 5, -1, -1, 2 } },
        { std::make_shared<TGameActionPreySystem>(208, 1), { 3, -1, -1, -1 } },
        { std::make_shared<TGameActionSelectPreyMonsterFromBestiary>(1, 35), { 4, -1, 35, -1 } },
    };
    // The action objects name slot 1 throughout, so the slot is checked once for the whole table
    // and left out of the rows.
    for (const auto& [action, expected] : cases) {
        actions.handleGameAction(action);
        ASSERT_EQ(sent.count(), 1) << action->getType();
        // Taking the message out empties the spy, so the count of 1 holds for the next row too.
        const auto m = sent.takeFirst().at(0).value<pp::GameclientMessagePreyAction>();
        EXPECT_EQ(m.prey_slot(), 1u);
        const std::array<int, 4> got = { m.action(), m.has_monster_index() ? int(m.monster_index()) : -1,
            m.has_race_id() ? int(m.race_id()) : -1, m.has_extend_type() ? m.extend_type() : -1 };
        EXPECT_EQ(got, expected) << action->getType();
    }
    // An index beyond the 8 bits of the request names no offered monster; other types are not prey requests.
    actions.handleGameAction(std::make_shared<TGameActionSelectPreyMonsterFromList>(1, 300));
    actions.handleGameAction(std::make_shared<TGameActionSimple>(203));
    actions.handleGameAction(std::make_shared<TGameActionSimple>(210));
    // A null action is ignored like a foreign type.
    actions.handleGameAction(nullptr);
    // Covers the four calls above together. Index 300 cut to 8 bits would be 44 and ask for a
    // different monster, so the request is dropped instead of shortened.
    EXPECT_EQ(sent.count(), 0);
}

} // namespace
} // namespace quarn::prey::tests
