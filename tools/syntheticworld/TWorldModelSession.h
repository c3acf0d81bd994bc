#pragma once
// The world model of one game session as the synthetic world feeds it: the map, creature,
// effect and ambient light storages with the three protocol handlers over the synthetic
// appearances, wired as the game session wires them.

#include "appearances/TAppearanceInstanceFactory.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreatureStorage.h"
#include "effects/TEffectStorage.h"
#include "shared/IClockService.h"
#include "worldmap/TAmbientLightStorage.h"
#include "worldmap/TEffectProtocolMessageHandler.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"
#include "worldmap/handlers/TCreatureProtocolMessageHandler.h"
#include "worldmap/handlers/TWorldmapProtocolMessageHandler.h"

#include <memory>

namespace quarn::syntheticworld {

struct TWorldModelSession {
    // The effect bound and the light transition are the configuration's defaults.
    TWorldModelSession(std::shared_ptr<::shared::IClockService> clock,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> factory);

    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory;
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> calculator;
    std::shared_ptr<worldmap::TWorldMapStorage> storage;
    std::shared_ptr<creatures::TCreatureStorage> creatures;
    std::shared_ptr<effects::TEffectStorage> effects;
    std::shared_ptr<worldmap::TAmbientLightStorage> light;
    std::shared_ptr<worldmap::TWorldMapViewport> viewport;
    std::shared_ptr<creatures::TCreatureProtocolMessageHandler> creatureHandler;
    std::shared_ptr<effects::TEffectProtocolMessageHandler> effectHandler;
    std::shared_ptr<worldmap::TWorldmapProtocolMessageHandler> mapHandler;
};

} // namespace quarn::syntheticworld
