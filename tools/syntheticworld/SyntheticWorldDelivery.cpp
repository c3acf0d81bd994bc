/*
 * Routes each message of a player's walk to one of two protocol handlers, chosen at compile time
 * by the message's type. deliver() wraps both handlers in a TDelivery and lets std::visit pick the
 * overload.
 */
#include "syntheticworld/SyntheticWorldDelivery.h"

namespace quarn::syntheticworld {

namespace {
namespace protocol = quarn::protobuf::protocol;

// Creature moves go to the creature handler, everything else to the map handler. There is no
// catch-all overload, so a new alternative in TWalkMessage does not compile until it is given a
// handler here.
struct TDelivery {
    worldmap::TWorldmapProtocolMessageHandler& map;
    creatures::TCreatureProtocolMessageHandler& creatures;

    void operator()(const protocol::GameserverMessageMoveCreature& message) const
    {
        creatures.handleMoveCreature(message);
    }
    void operator()(const protocol::GameserverMessageTopRow& message) const { map.handleTopRowMessage(message); }
    void operator()(const protocol::GameserverMessageRightColumn& message) const
    {
        map.handleRightColumnMessage(message);
    }
    void operator()(const protocol::GameserverMessageBottomRow& message) const { map.handleBottomRowMessage(message); }
    void operator()(const protocol::GameserverMessageLeftColumn& message) const
    {
        map.handleLeftColumnMessage(message);
    }
    void operator()(const protocol::GameserverMessageTopFloor& message) const { map.handleTopFloorMessage(message); }
    void operator()(const protocol::GameserverMessageBottomFloor& message) const
    {
        map.handleBottomFloorMessage(message);
    }
    void operator()(const protocol::GameserverMessageFieldData& message) const { map.handleFieldDataMessage(message); }
};
} // namespace

void deliver(const TSyntheticWorld::TWalkMessage& message, worldmap::TWorldmapProtocolMessageHandler& mapHandler,
    creatures::TCreatureProtocolMessageHandler& creatureHandler)
{
    // The temporary holds references only, and the handler has returned before it ends.
    std::visit(TDelivery { mapHandler, creatureHandler }, message);
}

} // namespace quarn::syntheticworld
