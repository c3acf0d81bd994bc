/*
 * Brings a session to the measured state by passing the synthetic server's messages through the
 * session's own handlers: login first, then the map, then effects if more than zero are asked for;
 * the centre comes last, since it is read from the player's creature.
 */
#include "SyntheticFullView.h"

namespace quarn::renderbench {

void enterSyntheticFullView(
    syntheticworld::TWorldModelSession& session, const syntheticworld::TSyntheticWorld::TOptions& options, int effects)
{
    using syntheticworld::TSyntheticWorld;
    session.calculator->setParameters(0.0, 1.0, 220.0);
    session.calculator->setTick(50);
    protobuf::protocol::GameserverMessageLoginSuccess login;
    login.set_player_creature_id(TSyntheticWorld::PlayerId);
    session.creatureHandler->handleLoginSuccess(login);
    TSyntheticWorld server({ 1000, 1000, 7 }, options);
    session.mapHandler->handleFullMapMessage(server.makeFullMap());
    if (effects > 0)
        session.effectHandler->handleGraphicalEffectsMessage(server.makeEffects(effects));
    session.viewport->setSizeInPixels(480, 352);
    session.viewport->setCenter(session.creatures->getPlayerCreature()->getSubfieldPosition());
}

} // namespace quarn::renderbench
