#pragma once
// Wiring of the creatures, the party and the VIP list: the creature, VIP and unjustified-points messages of every
// session reach their handlers, and on a game server the creature and VIP actions leave as requests.

namespace quarn::creatures {
class TCreatureProtocolMessageHandler;
class TCreaturesGameActionHandler;
class TUnjustifiedPointsProtocolMessageHandler;
class TVipGameActionHandler;
class TVipProtocolMessageHandler;
} // namespace quarn::creatures
namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::game::wiring {

void wireCreatures(protocol::TProtocolMessageQueue* queue, creatures::TCreatureProtocolMessageHandler* creatures,
    creatures::TVipProtocolMessageHandler* vips, creatures::TUnjustifiedPointsProtocolMessageHandler* unjustified);
void wireLiveCreatures(protocol::TProtocolMessageQueue* queue, creatures::TCreaturesGameActionHandler* creatureActions,
    creatures::TVipGameActionHandler* vipActions);

} // namespace quarn::game::wiring
