/*
 * Turns a move-object action that ends on a world map field into a protocol message and emits it.
 * handleGameAction filters by type code, and handleMoveObjectGameAction then checks the
 * destination and drops moves that would change nothing. The context helper fills in the positions
 * and the object, so the source may be any location it can describe.
 */
#include "worldmap/actions/TWorldMapGameActionHandler.h"

#include "input/TGameActionMoveObject.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "protocol/TGameActionContextHelper.h"

#include <optional>

namespace quarn::worldmap {

namespace {

constexpr int32_t moveObjectAction = 39;

// The map field a location names, with or without a stack position.
std::optional<TWorldMapCoordinate> mapFieldOf(const std::shared_ptr<input::IGameActionContext>& context)
{
    // A null context makes both casts null and gives an empty result, as does a location that is
    // not on the map.
    if (const auto field = std::dynamic_pointer_cast<const input::TLocationWorldMapCoordinateContext>(context))
        return field->getCoordinate();
    if (const auto stacked
        = std::dynamic_pointer_cast<const input::TLocationWorldMapCoordinateWithStackPositionContext>(context))
        return stacked->getCoordinate();
    return std::nullopt;
}

} // namespace

TWorldMapGameActionHandler::TWorldMapGameActionHandler(
    std::shared_ptr<protocol::TGameActionContextHelper> contextHelper)
    : m_contextHelper(std::move(contextHelper))
{
}

void TWorldMapGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getType() == moveObjectAction)
        handleMoveObjectGameAction(std::dynamic_pointer_cast<input::TGameActionMoveObject>(pGameAction));
}

void TWorldMapGameActionHandler::handleMoveObjectGameAction(std::shared_ptr<input::TGameActionMoveObject> pGameAction)
{
    if (!pGameAction)
        return;
    const std::shared_ptr<input::IGameActionContext>& destination = pGameAction->getDestinationLocationContext();
    // Moves to another kind of destination end here without a message.
    if (!destination || destination->getKind() != input::GAME_ACTION_CONTEXT_WORLD_MAP_COORDINATE)
        return;
    // A source off the map leaves this empty. It is tested before the comparison because two empty
    // optionals compare equal, which would drop the move as if the fields were the same.
    const std::optional<TWorldMapCoordinate> from = mapFieldOf(pGameAction->getSourceLocationContext());
    if (from && from == mapFieldOf(destination))
        return;
    protobuf::protocol::GameclientMessageMoveObject message;
    m_contextHelper->fillObjectPosition(pGameAction->getSourceLocationContext(), *message.mutable_source());
    m_contextHelper->fillObjectIdentifier(pGameAction->getObjectContext(), *message.mutable_object());
    m_contextHelper->fillObjectPosition(destination, *message.mutable_destination());
    // The amount is passed on as the action gives it.
    message.set_amount(pGameAction->getCount());
    emit sendMoveObject(message);
}

} // namespace quarn::worldmap
