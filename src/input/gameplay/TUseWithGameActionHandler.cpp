/*
 * Turns "use one thing on another" actions into protocol messages, in one or two rounds.
 * handleGameAction sorts incoming actions by type code; a use-with that already carries its target
 * is sent at once, while one without is kept in m_pendingUseWith and a target selection is
 * requested. When the picked target arrives, the kept action is completed and published rather
 * than sent, so the message goes out only once that published action is handed to handleGameAction
 * again.
 */
#include "input/gameplay/TUseWithGameActionHandler.h"

#include "input/TGameActionStartTargetSelection.h"
#include "input/TGameActionTargetSelected.h"
#include "input/TGameActionUseOnCreature.h"
#include "input/TGameActionUseWith.h"
#include "input/TObjectCreatureGameActionContext.h"
#include "protocol/TGameActionContextHelper.h"

namespace quarn::input {

namespace {

constexpr int32_t useWithType = 4;
constexpr int32_t useOnCreatureType = 5;
constexpr int32_t targetSelectedType = 78;
constexpr int32_t targetSelectionFinishedType = 79;

// The places a two-object use can name as its target.
bool isUsableTargetLocation(int32_t kind)
{
    return kind == GAME_ACTION_CONTEXT_INVENTORY || kind == GAME_ACTION_CONTEXT_CONTAINER_WITH_SLOT
        || kind == GAME_ACTION_CONTEXT_WORLD_MAP_COORDINATE_WITH_STACK_POSITION
        || kind == GAME_ACTION_CONTEXT_DEPOT_SEARCH_DEPOT_ITEM || kind == GAME_ACTION_CONTEXT_DEPOT_SEARCH_INBOX_ITEM;
}

} // namespace

TUseWithGameActionHandler::TUseWithGameActionHandler(std::shared_ptr<protocol::TGameActionContextHelper> contextHelper)
    : m_contextHelper(std::move(contextHelper))
{
}

void TUseWithGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> action)
{
    if (!action)
        return;
    switch (action->getType()) {
    case useWithType:
        // The type code alone does not prove the class, so an action of another class with this
        // code is ignored. The shared pointer is passed on because handleUseWith may keep the
        // action.
        if (auto useWith = std::dynamic_pointer_cast<TGameActionUseWith>(action))
            handleUseWith(useWith);
        break;
    case useOnCreatureType:
        handleUseOnCreature(*action);
        break;
    // Has to arrive before the finishing action of the same selection, which drops the waiting
    // use-with; a target that comes later finds nothing to complete.
    case targetSelectedType:
        handleTargetSelected(*action);
        break;
    case targetSelectionFinishedType:
        // Every selection ends with this, with or without a target; a use-with left waiting
        // would otherwise be completed by a later, unrelated selection.
        m_pendingUseWith.reset();
        break;
    default:
        break;
    }
}

void TUseWithGameActionHandler::handleUseWith(const std::shared_ptr<TGameActionUseWith>& action)
{
    const auto& targetLocation = action->getTargetLocationContext();
    const auto& targetObject = action->getTargetObjectContext();
    if (targetLocation && targetObject) {
        // A complete use-with whose target lies in any other kind of place ends here without a
        // message, and a use-with already waiting stays as it is.
        if (!isUsableTargetLocation(targetLocation->getKind()))
            return;
        protobuf::protocol::GameclientMessageUseTwoObjects message;
        m_contextHelper->fillObjectPosition(action->getLocationContext(), *message.mutable_position());
        m_contextHelper->fillObjectPosition(targetLocation, *message.mutable_target_position());
        m_contextHelper->fillObjectIdentifier(action->getObjectContext(), *message.mutable_object());
        m_contextHelper->fillObjectIdentifier(targetObject, *message.mutable_target_object());
        emit sendUseTwoObjects(message);
        return;
    }
    // Stored before the emit, so a slot called directly already sees isSelectingTarget() as true.
    // A second use-with without a target replaces the one that was waiting.
    m_pendingUseWith = action;
    emit publishGameAction(std::make_shared<TGameActionStartTargetSelection>());
}

void TUseWithGameActionHandler::handleUseOnCreature(const IGameAction& action)
{
    const auto* useOnCreature = dynamic_cast<const TGameActionUseOnCreature*>(&action);
    if (!useOnCreature)
        return;
    protobuf::protocol::GameclientMessageUseOnCreature message;
    m_contextHelper->fillObjectPosition(useOnCreature->getLocationContext(), *message.mutable_position());
    m_contextHelper->fillObjectIdentifier(useOnCreature->getObjectContext(), *message.mutable_object());
    message.set_creature_id(useOnCreature->getCreatureId());
    emit sendUseOnCreature(message);
}

void TUseWithGameActionHandler::handleTargetSelected(const IGameAction& action)
{
    const auto* target = dynamic_cast<const TGameActionTargetSelected*>(&action);
    if (!target || !m_pendingUseWith)
        return;
    // The member is emptied before anything is published, so a slot that runs inside the emit can
    // start a new use-with without it being wiped afterwards.
    const std::shared_ptr<TGameActionUseWith> pending = std::move(m_pendingUseWith);
    m_pendingUseWith.reset();
    const auto& targetObject = target->getObjectContext();
    // A creature is addressed by its id, not by a position, so the use-with is replaced by a
    // use-on-creature that keeps the source location and object.
    if (const auto creature = std::dynamic_pointer_cast<const TObjectCreatureGameActionContext>(targetObject)) {
        emit publishGameAction(std::make_shared<TGameActionUseOnCreature>(
            pending->getLocationContext(), pending->getObjectContext(), creature->getCreatureId()));
        return;
    }
    // The kept action itself is filled in, not a copy. Both contexts must be set: with either one
    // null, handleUseWith would treat the action as still lacking a target and ask for a selection
    // again.
    pending->setTargetLocationContext(target->getLocationContext());
    pending->setTargetObjectContext(targetObject);
    emit publishGameAction(pending);
}

} // namespace quarn::input
