/*
 * Filters game actions down to object moves that end on a map field and sends each as a protocol
 * message. handleGameAction picks them by type; handleMoveObjectGameAction checks the destination,
 * has the context helper fill in the protocol positions and compares the two before it emits the
 * signal.
 */
#include "game/TWorldMapGameActionHandler.h"

#include "input/TGameActionMoveObject.h"
#include "protocol/TGameActionContextHelper.h"

namespace quarn::worldmap {

namespace {

constexpr int32_t moveObjectGameActionType = 39;

bool isSameMapField(const protobuf::protocol::ObjectPosition& left, const protobuf::protocol::ObjectPosition& right)
{
    // Without this test two positions off the map would compare their default coordinates and look
    // the same. A source that is not on the map never counts as the same field, so its move is
    // sent.
    if (!left.has_worldmap() || !right.has_worldmap())
        return false;
    const protobuf::protocol::Coordinate& a = left.worldmap().coordinate();
    const protobuf::protocol::Coordinate& b = right.worldmap().coordinate();
    return a.x() == b.x() && a.y() == b.y() && a.z() == b.z();
}

} // namespace

TWorldMapGameActionHandler::TWorldMapGameActionHandler(std::shared_ptr<protocol::TGameActionContextHelper> contextHelper)
    : m_contextHelper(std::move(contextHelper))
{
}

TWorldMapGameActionHandler::~TWorldMapGameActionHandler() = default;

void TWorldMapGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // The static cast checks nothing, so the type number must be compared first.
    if (pGameAction && pGameAction->getType() == moveObjectGameActionType)
        handleMoveObjectGameAction(std::static_pointer_cast<input::TGameActionMoveObject>(pGameAction));
}

void TWorldMapGameActionHandler::handleMoveObjectGameAction(
    std::shared_ptr<input::TGameActionMoveObject> pGameActionMoveObject)
{
    const std::shared_ptr<input::IGameActionContext>& destination
        = pGameActionMoveObject->getDestinationLocationContext();
    if (!destination || destination->getKind() != input::GAME_ACTION_CONTEXT_WORLD_MAP_COORDINATE)
        return;
    protobuf::protocol::GameclientMessageMoveObject message;
    message.set_amount(pGameActionMoveObject->getCount());
    m_contextHelper->fillObjectPosition(destination, *message.mutable_destination());
    m_contextHelper->fillObjectPosition(pGameActionMoveObject->getSourceLocationContext(), *message.mutable_source());
    m_contextHelper->fillObjectIdentifier(pGameActionMoveObject->getObjectContext(), *message.mutable_object());
    // Dropping an object on the field it lies on moves nothing, whatever the stack positions.
    if (isSameMapField(message.source(), message.destination()))
        return;
    emit sendMoveObject(message);
}

} // namespace quarn::worldmap
