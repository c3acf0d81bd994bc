#pragma once
// Hands the synthetic world's walk messages to the handlers that the message queue would
// call for them.

#include "syntheticworld/TSyntheticWorld.h"
#include "worldmap/handlers/TCreatureProtocolMessageHandler.h"
#include "worldmap/handlers/TWorldmapProtocolMessageHandler.h"

namespace quarn::syntheticworld {

void deliver(const TSyntheticWorld::TWalkMessage& message, worldmap::TWorldmapProtocolMessageHandler& mapHandler,
    creatures::TCreatureProtocolMessageHandler& creatureHandler);

} // namespace quarn::syntheticworld
