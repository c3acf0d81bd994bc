#pragma once
// A hint that stops the tutorial replay until the player does one thing (walk to a field, move,
// use or open an object, attack or greet a creature, say a word to an NPC): the action it
// expects, and the markers, texts and mouse trails that show the player what to do.

#include "input/IGameAction.h"
#include "input/IGameActionContext.h"
#include "tutorial/TSessiondumpHintBase.h"

#include <memory>
#include <vector>

namespace quarn::tutorial {

class TSessiondumpHintCondition : public TSessiondumpHintBase {
public:
    // A condition only moves forwards: its hints are shown (waiting), the player does the expected
    // action (fulfilled), and the hint is done once the markers' removal has been published.
    enum EState : int32_t { NotStarted = 0, Waiting = 1, Fulfilled = 2 };

    explicit TSessiondumpHintCondition(std::shared_ptr<input::IGameAction> ExpectedGameAction);

    // Not started: the hint game actions, and the condition waits. Waiting: nothing. Fulfilled:
    // the removal of every tutorial marker, and the hint is done.
    std::vector<std::shared_ptr<input::IGameAction>> getGameActions() override;
    // A waiting condition is fulfilled by an action that matches the expected one; an action
    // done before the condition is due does not count.
    virtual void checkGameAction(const std::shared_ptr<input::IGameAction>& GameAction);
    virtual std::shared_ptr<input::IGameAction> getExpectedGameAction() const;
    // In the order they were added, which is the order they are shown in.
    virtual std::vector<std::shared_ptr<input::IGameAction>> getHintGameActions() const;
    virtual void addHintGameAction(std::shared_ptr<input::IGameAction> GameAction);
    EState getState() const { return m_state; }

    // Needs an object "conditiondata" and a string "conditiontype"; null for a condition type the
    // client does not know. Throws std::invalid_argument for a malformed condition.
    static std::shared_ptr<TSessiondumpHintBase> createFromJsonObject(const QJsonObject& HintObject);

    static std::shared_ptr<TSessiondumpHintCondition> createAutowalkHintFromJsonObject(
        const QJsonObject& ConditionData);
    static std::shared_ptr<TSessiondumpHintCondition> createMoveHintFromJsonObject(const QJsonObject& ConditionData);
    // `GameActionType` is 33 (attack) or 70 (greet an NPC).
    static std::shared_ptr<TSessiondumpHintCondition> createAttackOrGreetHintFromJsonObject(
        const QJsonObject& ConditionData, int32_t GameActionType);
    // `GameActionType` is 3 (use) or 27 (open in a new window).
    static std::shared_ptr<TSessiondumpHintCondition> createUseHintFromJsonObject(
        const QJsonObject& ConditionData, int32_t GameActionType);
    static std::shared_ptr<TSessiondumpHintCondition> createTalkHintFromJsonObject(const QJsonObject& ConditionData);
    static std::shared_ptr<TSessiondumpHintCondition> createUseWithHintFromJsonObject(const QJsonObject& ConditionData);

    // A map field (with a stack position when the object names one), an inventory slot or a
    // container slot.
    static std::shared_ptr<input::IGameActionContext> createLocationContextFromJsonObject(
        const QJsonObject& LocationObject);
    // The hint text of a text hint object, shown at the marker `MarkerId`.
    static std::shared_ptr<input::IGameAction> createTextHintFromJsonObject(
        const QJsonObject& TextHintObject, int32_t MarkerId);
    // Adds the text hints "texthint" at the first and "destinationtexthint" at the second marker;
    // a marker id of 0 means there is no such marker, and its text hint is not read.
    static void addTextHintsFromJsonObject(const QJsonObject& ConditionData,
        const std::shared_ptr<TSessiondumpHintCondition>& Hint, int32_t FirstMarkerId, int32_t SecondMarkerId);

private:
    std::shared_ptr<input::IGameAction> m_expectedGameAction;
    std::vector<std::shared_ptr<input::IGameAction>> m_hintGameActions;
    EState m_state = NotStarted;
};

} // namespace quarn::tutorial
