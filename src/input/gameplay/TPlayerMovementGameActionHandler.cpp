/*
 * Dispatches game actions by their numeric type and checks each one's class with a dynamic cast
 * before using it, so a number paired with another class does nothing. Movement intents go on to
 * the intent handler, while the other handled types can end in stopAutoWalk, which clears the walk
 * target there. The class holds no state beyond that shared handler, which must not be null
 * because it is called unchecked.
 */
#include "input/gameplay/TPlayerMovementGameActionHandler.h"

#include "input/TGameActionCreature.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TGameActionPlayerTradeItem.h"
#include "input/TGameActionSimple.h"

namespace quarn::input {

namespace {

// A world-map coordinate with stack position.
constexpr int32_t worldMapWithStackPositionContextKind = 11;
constexpr int32_t gameActionWalkStarted = 146;
constexpr int32_t gameActionStopFollowingCreature = 36;

// A missing context counts as not being on the map, so callers may pass whatever the action holds.
bool isOnWorldMap(const std::shared_ptr<IGameActionContext>& context)
{
    return context && context->getKind() == worldMapWithStackPositionContextKind;
}

} // namespace

TPlayerMovementGameActionHandler::TPlayerMovementGameActionHandler(
    std::shared_ptr<TPlayerMovementIntentHandler> intentHandler)
    : m_intentHandler(std::move(intentHandler))
{
}

void TPlayerMovementGameActionHandler::onUse(const std::shared_ptr<TGameActionUse>& action)
{
    if (isOnWorldMap(action->getLocationContext()))
        stopAutoWalk();
}

void TPlayerMovementGameActionHandler::onUseWith(const std::shared_ptr<TGameActionUseWith>& action)
{
    if (!action->getTargetLocationContext() || !action->getTargetObjectContext())
        return;
    if (isOnWorldMap(action->getLocationContext()) || isOnWorldMap(action->getTargetLocationContext()))
        stopAutoWalk();
}

void TPlayerMovementGameActionHandler::stopAutoWalk()
{
    // Changes local state without telling the server; the stop action below therefore emits its
    // own cancel.
    m_intentHandler->clearWalkTarget();
}

void TPlayerMovementGameActionHandler::handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case 3:
    case 26:
    case 27:
        if (const auto use = std::dynamic_pointer_cast<TGameActionUse>(pGameAction))
            onUse(use);
        break;
    case 4:
        if (const auto useWith = std::dynamic_pointer_cast<TGameActionUseWith>(pGameAction))
            onUseWith(useWith);
        break;
    case 33:
    case 35:
        if (std::dynamic_pointer_cast<TGameActionCreature>(pGameAction))
            stopAutoWalk();
        break;
    case 41:
        if (const auto movement = std::dynamic_pointer_cast<TGameActionPlayerMovementIntent>(pGameAction)) {
            const std::shared_ptr<TPlayerMovementIntent>& intent = movement->getIntent();
            if (!intent)
                break;
            // Listeners are told of the walk and of the end of following before the handler acts
            // on the intent. Rotations and stops go through without these two actions.
            if (intent->getKind() == MovementIntentTargetCoordinate || intent->getKind() == MovementIntentDirection) {
                emit publishGameAction(std::make_shared<TGameActionSimple>(gameActionWalkStarted));
                emit publishGameAction(std::make_shared<TGameActionCreature>(gameActionStopFollowingCreature, 0));
            }
            m_intentHandler->handleIntent(intent);
        }
        break;
    case 144:
        // A creature id of 0 leaves the walk running.
        if (const auto trade = std::dynamic_pointer_cast<TGameActionPlayerTradeItem>(pGameAction))
            if (trade->getCreatureId() != 0)
                stopAutoWalk();
        break;
    case 192:
        if (std::dynamic_pointer_cast<TGameActionSimple>(pGameAction)) {
            // Clearing the target first means that no further step can be planned from it once the
            // cancel goes out.
            stopAutoWalk();
            emit sendCancel();
        }
        break;
    default:
        break;
    }
}

} // namespace quarn::input
