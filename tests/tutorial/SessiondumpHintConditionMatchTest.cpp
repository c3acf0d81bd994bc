/*
 * Checks which player actions fulfil a tutorial condition, how a condition passes through its
 * states, and what skipping does to pending hints. Conditions are created from JSON as in a hints
 * document, asked for their actions to start them, and then shown an action to compare with the
 * expected one. Most cases are rows of a table that differ from a fulfilling action in one detail.
 * The skip tests load a whole document and compare which hints are done afterwards.
 */
#include "TutorialHintsDocuments.h"
#include "input/TGameActionCreatureWithName.h"
#include "input/TGameActionMoveObject.h"
#include "input/TGameActionOpenInNewWindow.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TGameActionRemoveAllTutorialMarkers.h"
#include "input/TGameActionStartTalkingToNPC.h"
#include "input/TGameActionTutorialProgress.h"
#include "input/TGameActionUse.h"
#include "input/TGameActionUseWith.h"
#include "input/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "input/TObjectCreatureGameActionContext.h"
#include "sound/TGameActionSendChatMessageToNpc.h"
#include "tutorial/GameActionsMatch.h"
#include "tutorial/TSessiondumpHintCondition.h"
#include "tutorial/TSessiondumpHintTutorialProgress.h"
#include "tutorial/TSessiondumpHints.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

namespace quarn::tutorial::tests {
namespace {

using input::IGameAction;
using input::IGameActionContext;
using TContext = std::shared_ptr<IGameActionContext>;

// This field and the creature id below are repeated as plain numbers in the JSON texts further
// down. Change them together, or rows that should fulfil their condition will stop matching.
const worldmap::TWorldMapCoordinate matchField(32100, 31900, 7);
constexpr uint32_t matchCreature = 1073741830;

TContext mapField(const worldmap::TWorldMapCoordinate& field)
{
    return std::make_shared<input::TLocationWorldMapCoordinateContext>(field);
}

// Differs from mapField in naming a position in the field's stack as well. Several rows depend on
// whether that position is given, and not just on its value.
TContext stackedField(const worldmap::TWorldMapCoordinate& field, int32_t stackPosition)
{
    return std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(field, stackPosition);
}

TContext objectType(uint16_t typeId)
{
    return std::make_shared<input::TObjectApperanceTypeGameActionContext>(typeId);
}

// The type is placed between quotes, but the data is inserted as it stands, so it must be a
// complete JSON object. The result is null if the created hint is not a condition, which is why
// callers assert on it first.
std::shared_ptr<TSessiondumpHintCondition> conditionOf(const QByteArray& type, const QByteArray& data)
{
    const QJsonDocument hint = QJsonDocument::fromJson(
        R"({"type": "CONDITION", "conditiontype": ")" + type + R"(", "conditiondata": )" + data + "}");
    return std::dynamic_pointer_cast<TSessiondumpHintCondition>(
        TSessiondumpHintBase::createFromJsonObject(hint.object(), 1000));
}

std::shared_ptr<IGameAction> moveAction(
    const TContext& source, const TContext& object, uint8_t amount, const TContext& destination)
{
    return std::make_shared<input::TGameActionMoveObject>(source, object, amount, destination);
}

// The target is set after construction, as a player picks it after choosing the object. Null
// targets are allowed and stand for a choice not yet made.
std::shared_ptr<IGameAction> useWithAction(
    const TContext& location, const TContext& object, const TContext& targetLocation, const TContext& targetObject)
{
    auto useWith = std::make_shared<input::TGameActionUseWith>(location, object);
    useWith->setTargetLocationContext(targetLocation);
    useWith->setTargetObjectContext(targetObject);
    return useWith;
}

// The same field as matchField.
const QByteArray walkData = R"({"coordinate": {"x": 32100, "y": 31900, "z": 7}})";
// From the field (any stack position) into slot 4 of container 2.
const QByteArray moveData = R"({"objecttypeid": 3031, "amount": 5, "source": {"x": 32100, "y": 31900, "z": 7},
                                "destination": {"x": 65535, "y": 66, "z": 4}})";
// Here the source names stack position 1. The rows show that a move from position 2 is refused,
// while one from position 1 or from the field with no position given is accepted.
const QByteArray stackedMoveData = R"({"objecttypeid": 3031, "amount": 5,
                                       "source": {"x": 32100, "y": 31900, "z": 7, "stackposition": 1},
                                       "destination": {"x": 65535, "y": 66, "z": 4}})";
// The same creature as matchCreature. Both the attack and the greet rows use it, so the condition
// type alone decides which action counts.
const QByteArray creatureData = R"({"creatureid": 1073741830})";
// Use is stricter than move about the stack position: an action that names the field without one
// does not fulfil this condition. The data also serves the condition for opening in a new window.
const QByteArray useData = R"({"usetypeid": 2850, "coordinate": {"x": 32100, "y": 31900, "z": 7, "stackposition": 2}})";
// The text is compared with its case, so "Ember" does not fulfil it. No NPC is named here, and an
// action that names one still matches.
const QByteArray talkData = R"({"text": "ember"})";
// The object in inventory slot 3 on the field.
const QByteArray useWithData = R"({"objecttypeid": 3003, "targettypeid": 5000,
                                   "coordinate": {"x": 65535, "y": 3, "z": 0},
                                   "multiusetarget": {"x": 32100, "y": 31900, "z": 7}})";

// One row of the table. The action is held as a function, so it is built when its test runs and
// not when the table is set up. The name becomes part of the test's name, so it must be unique and
// made of letters, digits and underscores.
struct TConditionMatchCase {
    const char* name;
    QByteArray conditionType;
    QByteArray conditionData;
    std::function<std::shared_ptr<IGameAction>()> playerAction;
    bool fulfils;
};

class TConditionMatchTest : public ::testing::TestWithParam<TConditionMatchCase> { };

TEST_P(TConditionMatchTest, OnlyTheExpectedActionFulfilsAWaitingCondition)
{
    const TConditionMatchCase& row = GetParam();
    const auto condition = conditionOf(row.conditionType, row.conditionData);
    ASSERT_TRUE(condition);
    // Called for its effect: it moves the condition from NotStarted to Waiting. Without it the
    // action below would be ignored and the fulfilling rows would fail.
    condition->getGameActions();
    ASSERT_EQ(condition->getState(), TSessiondumpHintCondition::Waiting);

    condition->checkGameAction(row.playerAction());

    // A refused action leaves the condition waiting, so the player can still do the right thing
    // later.
    EXPECT_EQ(
        condition->getState(), row.fulfils ? TSessiondumpHintCondition::Fulfilled : TSessiondumpHintCondition::Waiting);
    // Holds for both outcomes. Even a fulfilled condition needs one more getGameActions call,
    // which hands out the removal of the markers.
    EXPECT_FALSE(condition->isDone()) << "done only once the removal of the markers is published";
}

// Container 2 is the one that the move data names with y 66, and the slot corresponds to its z.
// Slot 4 therefore matches and slot 5 does not.
const auto containerSlot
    = [](uint8_t slot) { return std::make_shared<input::TLocationContainerWithSlotGameActionContext>(2, slot, 0, 0); };
// One step east of matchField, so just the x coordinate differs.
const worldmap::TWorldMapCoordinate nextField(32101, 31900, 7);

// Each condition type has at least one row that fulfils it, and the others change one thing, such
// as 4 objects instead of 5 or type 3032 instead of 3031. A new condition type needs both sorts: a
// refusing row alone would also pass if nothing ever matched.
INSTANTIATE_TEST_SUITE_P(EveryConditionType, TConditionMatchTest,
    ::testing::Values(TConditionMatchCase { "walk_on_the_world_map_to_the_field", "AUTOWALK", walkData,
                          [] { return input::makeWalkToCoordinateAction(matchField, true); }, true },
        TConditionMatchCase { "walk_from_the_minimap_to_the_field", "AUTOWALK", walkData,
            [] { return input::makeWalkToCoordinateAction(matchField, false); }, false },
        TConditionMatchCase { "walk_to_the_next_field", "AUTOWALK", walkData,
            [] { return input::makeWalkToCoordinateAction(nextField, true); }, false },
        TConditionMatchCase { "move_from_any_stack_position_of_the_field", "MOVE", moveData,
            [] { return moveAction(stackedField(matchField, 3), objectType(3031), 5, containerSlot(4)); }, true },
        TConditionMatchCase { "move_of_another_amount", "MOVE", moveData,
            [] { return moveAction(stackedField(matchField, 3), objectType(3031), 4, containerSlot(4)); }, false },
        TConditionMatchCase { "move_of_another_object_type", "MOVE", moveData,
            [] { return moveAction(stackedField(matchField, 3), objectType(3032), 5, containerSlot(4)); }, false },
        TConditionMatchCase { "move_of_a_creature", "MOVE", moveData,
            [] {
                // The creature id is deliberately the same number as the expected object type. The
                // row stays waiting because the kind of context differs, so comparing bare numbers
                // is not enough.
                return moveAction(stackedField(matchField, 3),
                    std::make_shared<input::TObjectCreatureGameActionContext>(3031), 5, containerSlot(4));
            },
            false },
        TConditionMatchCase { "move_into_another_slot", "MOVE", moveData,
            [] { return moveAction(stackedField(matchField, 3), objectType(3031), 5, containerSlot(5)); }, false },
        TConditionMatchCase { "move_from_another_stack_position", "MOVE", stackedMoveData,
            [] { return moveAction(stackedField(matchField, 2), objectType(3031), 5, containerSlot(4)); }, false },
        TConditionMatchCase { "move_from_the_field_without_a_stack_position", "MOVE", stackedMoveData,
            [] { return moveAction(mapField(matchField), objectType(3031), 5, containerSlot(4)); }, true },
        TConditionMatchCase { "move_from_the_named_stack_position", "MOVE", stackedMoveData,
            [] { return moveAction(stackedField(matchField, 1), objectType(3031), 5, containerSlot(4)); }, true },
        TConditionMatchCase { "attack_the_creature", "ATTACK", creatureData,
            [] { return std::make_shared<input::TGameActionCreature>(33, matchCreature); }, true },
        TConditionMatchCase { "attack_the_creature_from_a_named_menu", "ATTACK", creatureData,
            [] { return std::make_shared<input::TGameActionCreatureWithName>(33, matchCreature, "Wenna Dusk"); },
            true },
        TConditionMatchCase { "attack_another_creature", "ATTACK", creatureData,
            [] { return std::make_shared<input::TGameActionCreature>(33, matchCreature + 1); }, false },
        TConditionMatchCase { "stop_attacking_the_creature", "ATTACK", creatureData,
            [] { return std::make_shared<input::TGameActionCreature>(34, matchCreature); }, false },
        TConditionMatchCase { "greet_the_creature", "GREET", creatureData,
            [] { return std::make_shared<input::TGameActionStartTalkingToNPC>(matchCreature); }, true },
        TConditionMatchCase { "greet_another_creature", "GREET", creatureData,
            [] { return std::make_shared<input::TGameActionStartTalkingToNPC>(matchCreature + 1); }, false },
        TConditionMatchCase { "attack_the_creature_to_be_greeted", "GREET", creatureData,
            [] { return std::make_shared<input::TGameActionCreature>(33, matchCreature); }, false },
        TConditionMatchCase { "use_the_object_at_its_stack_position", "USE", useData,
            [] { return std::make_shared<input::TGameActionUse>(stackedField(matchField, 2), objectType(2850)); },
            true },
        TConditionMatchCase { "use_the_object_named_by_its_field_only", "USE", useData,
            [] { return std::make_shared<input::TGameActionUse>(mapField(matchField), objectType(2850)); }, false },
        TConditionMatchCase { "use_another_object_type", "USE", useData,
            [] { return std::make_shared<input::TGameActionUse>(stackedField(matchField, 2), objectType(2851)); },
            false },
        TConditionMatchCase { "open_in_a_new_window_what_is_to_be_used", "USE", useData,
            [] {
                // Location and object are exactly those of the use condition. Only the kind of
                // action differs, and that is enough to refuse it.
                return std::make_shared<input::TGameActionOpenInNewWindow>(
                    stackedField(matchField, 2), objectType(2850));
            },
            false },
        TConditionMatchCase { "open_in_a_new_window", "OPEN_IN_NEW_WINDOW", useData,
            [] {
                // The same action as in the row before, now under the condition type that expects
                // it.
                return std::make_shared<input::TGameActionOpenInNewWindow>(
                    stackedField(matchField, 2), objectType(2850));
            },
            true },
        TConditionMatchCase { "say_the_words", "TALK", talkData,
            [] { return std::make_shared<input::TGameActionSendChatMessageToNpc>("ember", "Wenna Dusk", 8); }, true },
        TConditionMatchCase { "say_the_words_capitalised", "TALK", talkData,
            [] { return std::make_shared<input::TGameActionSendChatMessageToNpc>("Ember", "Wenna Dusk", 8); }, false },
        TConditionMatchCase { "use_with_on_the_target_at_a_stack_position", "USE_WITH", useWithData,
            [] {
                // The expected target names a field with no stack position, so a target at
                // position 1 of that field is accepted. The source is inventory slot 3, written in
                // the data as x 65535 and y 3.
                return useWithAction(std::make_shared<input::TLocationInventoryGameActionContext>(3), objectType(3003),
                    stackedField(matchField, 1), objectType(5000));
            },
            true },
        TConditionMatchCase { "use_with_no_target_chosen", "USE_WITH", useWithData,
            [] {
                // The object is right but both target contexts are null. The comparison has to
                // cope with that and leave the condition waiting.
                return useWithAction(std::make_shared<input::TLocationInventoryGameActionContext>(3), objectType(3003),
                    nullptr, nullptr);
            },
            false },
        TConditionMatchCase { "use_with_on_another_target_type", "USE_WITH", useWithData,
            [] {
                // The target field is right, but its type is 5001 where 5000 is expected.
                return useWithAction(std::make_shared<input::TLocationInventoryGameActionContext>(3), objectType(3003),
                    mapField(matchField), objectType(5001));
            },
            false },
        TConditionMatchCase { "use_with_a_filled_object_of_the_type", "USE_WITH", useWithData,
            [] {
                // The type id 3003 is the expected one, but it comes in a context for liquid
                // objects. That context does not count as the plain object, although the rest of
                // the action matches.
                return useWithAction(std::make_shared<input::TLocationInventoryGameActionContext>(3),
                    std::make_shared<input::TLiquidObjectApperanceTypeGameActionContext>(3003, 1), mapField(matchField),
                    objectType(5000));
            },
            false },
        TConditionMatchCase { "use_with_from_another_slot", "USE_WITH", useWithData,
            [] {
                // Slot 4 where slot 3 is expected, with the object and the target unchanged.
                return useWithAction(std::make_shared<input::TLocationInventoryGameActionContext>(4), objectType(3003),
                    mapField(matchField), objectType(5000));
            },
            false }),
    [](const ::testing::TestParamInfo<TConditionMatchCase>& info) { return std::string(info.param.name); });

// Follows one condition from NotStarted through Waiting to Fulfilled and then to done. Calls to
// getGameActions start and finish it, while checkGameAction can move it only from Waiting to
// Fulfilled.
TEST(SessiondumpHintConditionStates, AConditionMovesOnlyForwardsAndIsDoneAfterItsMarkersAreRemoved)
{
    const auto condition = conditionOf("AUTOWALK", walkData);
    ASSERT_TRUE(condition);
    const auto walk = input::makeWalkToCoordinateAction(matchField, true);

    // The right action at the wrong time: before the condition has started, it must not count.
    condition->checkGameAction(walk);
    EXPECT_EQ(condition->getState(), TSessiondumpHintCondition::NotStarted) << "done before it was due";

    const std::vector<std::shared_ptr<IGameAction>> shown = condition->getGameActions();
    // Shared pointers compare by address, so this asks for the very same action objects and not
    // for equal ones.
    EXPECT_EQ(shown, condition->getHintGameActions());
    EXPECT_EQ(shown.size(), 1u) << "the marker; the document gives no text";
    EXPECT_EQ(condition->getState(), TSessiondumpHintCondition::Waiting);
    EXPECT_TRUE(condition->getGameActions().empty()) << "nothing more while it waits";

    // Its own marker passes the bus while it waits.
    condition->checkGameAction(shown.front());
    // A null action is ignored and neither fulfils nor resets the condition.
    condition->checkGameAction(nullptr);
    EXPECT_EQ(condition->getState(), TSessiondumpHintCondition::Waiting);

    condition->checkGameAction(walk);
    // A walk to another field after the right one must not take the condition back to waiting.
    condition->checkGameAction(input::makeWalkToCoordinateAction(nextField, true));
    EXPECT_EQ(condition->getState(), TSessiondumpHintCondition::Fulfilled);
    // Fulfilled is not yet done: the markers are still to be removed.
    EXPECT_FALSE(condition->isDone());

    // This call does two things: it hands out the action that removes the markers, and it makes
    // the condition done. A caller that drops the result would leave the markers in place.
    const std::vector<std::shared_ptr<IGameAction>> removal = condition->getGameActions();
    ASSERT_EQ(removal.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<input::TGameActionRemoveAllTutorialMarkers>(removal.front()));
    EXPECT_TRUE(condition->isDone());
}

// Unlike a condition, this hint waits for no player action. The first call already makes it done,
// and a second call still returns its action, so a caller must look at isDone to avoid publishing
// it twice.
TEST(SessiondumpHintConditionStates, APublishingHintGivesItsActionOnEveryCallAndIsDoneAtOnce)
{
    TSessiondumpHintTutorialProgress hint(QStringLiteral("FirstSteps"));
    EXPECT_FALSE(hint.isDone());
    for (int call = 0; call < 2; ++call) {
        const std::vector<std::shared_ptr<IGameAction>> actions = hint.getGameActions();
        ASSERT_EQ(actions.size(), 1u);
        // Compares addresses: the hint gives out one and the same action each time.
        EXPECT_EQ(actions.front(), hint.getGameAction());
        EXPECT_TRUE(hint.isDone());
    }
}

TEST(SessiondumpHintConditionStates, NothingMatchesWithoutBothActions)
{
    const auto walk = input::makeWalkToCoordinateAction(matchField, true);
    // Two separately built walks match, so the comparison looks at their contents and not at their
    // addresses.
    EXPECT_TRUE(gameActionsMatch(walk, input::makeWalkToCoordinateAction(matchField, true)));
    EXPECT_FALSE(gameActionsMatch(walk, nullptr));
    EXPECT_FALSE(gameActionsMatch(nullptr, walk));
    // A type no condition expects never matches, not even itself.
    const auto progress = std::make_shared<input::TGameActionTutorialProgress>(QStringLiteral("FirstSteps"));
    // Passing the same object twice rules out any difference in content as the reason for the
    // refusal.
    EXPECT_FALSE(gameActionsMatch(progress, progress));
}

// Each case: skips applied one after the other, and the progress texts then done.
struct TSkipMarkingCase {
    const char* name;
    std::vector<int64_t> skips;
    QStringList done;
};

class TSkipMarkingTest : public ::testing::TestWithParam<TSkipMarkingCase> { };

// Gives an empty text for a null hint and for one of another kind, since both casts pass null on.
// The last check of the skip test relies on this when no hint is left pending.
QString skippedProgressText(const std::shared_ptr<TSessiondumpHintBase>& hint)
{
    const auto progress = std::dynamic_pointer_cast<TSessiondumpHintTutorialProgress>(hint);
    const auto action
        = progress ? std::dynamic_pointer_cast<input::TGameActionTutorialProgress>(progress->getGameAction()) : nullptr;
    return action ? action->getProgressText() : QString();
}

TEST_P(TSkipMarkingTest, ASkipMarksThePendingHintsBeforeItsTime)
{
    // The keys are the hints' times. Two hints share the time 5000, so the cases can show that a
    // skip treats them alike, and the letters make the order visible.
    TSessiondumpHints hints(QJsonDocument::fromJson(hintsDocumentWithActions(R"({
        "1000": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "a"}],
        "3000": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "b"}],
        "5000": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "c"},
                 {"type": "TUTORIAL_PROGRESS", "tutorialprogress": "d"}],
        "8000": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "e"}]})")));
    for (int64_t skip : GetParam().skips)
        hints.markHintsBeforeAsDone(skip);

    // Collects the done texts in the order of the hints and remembers the first one that is not
    // done. The texts in the document are not empty, so an empty firstPending means that none has
    // been found yet.
    QStringList done;
    QString firstPending;
    for (const auto& hint : hints.getHints()) {
        const QString text = skippedProgressText(hint);
        if (hint->isDone())
            done << text;
        else if (firstPending.isEmpty())
            firstPending = text;
    }
    EXPECT_EQ(done, GetParam().done);
    // The next pending hint must be the first one that the loop found pending. After a skip past
    // the end both sides are empty.
    EXPECT_EQ(skippedProgressText(hints.getNextPendingHint()), firstPending);
}

// The limit itself is excluded: a skip to 5000 leaves "c" and "d" pending, and 5001 marks them
// too. A later skip back to 2000 does not make "b" at 3000 pending again, so marks are added and
// not taken back.
INSTANTIATE_TEST_SUITE_P(SkipTargets, TSkipMarkingTest,
    ::testing::Values(TSkipMarkingCase { "to_the_start", { 0 }, {} },
        TSkipMarkingCase { "to_exactly_a_hint_time", { 5000 }, { "a", "b" } },
        TSkipMarkingCase { "just_past_two_hints_of_one_time", { 5001 }, { "a", "b", "c", "d" } },
        TSkipMarkingCase { "backwards_after_forwards", { 5000, 2000 }, { "a", "b" } },
        TSkipMarkingCase { "past_the_end", { 9000 }, { "a", "b", "c", "d", "e" } }),
    [](const ::testing::TestParamInfo<TSkipMarkingCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace quarn::tutorial::tests
