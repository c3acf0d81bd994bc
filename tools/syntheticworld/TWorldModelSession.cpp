/*
 * Builds the storages of a world model first and then the protocol handlers that write to them,
 * all sharing one clock and one instance factory.
 */
#include "syntheticworld/TWorldModelSession.h"

namespace quarn::syntheticworld {

namespace {
constexpr uint32_t maximumNumberOfEffects = 400;
constexpr int64_t millisecondsForAmbientLightChange = 10200;
} // namespace

// Members are initialised in the order the header declares them, so storages must stay ahead of
// handlers and creatureHandler ahead of mapHandler, which receives it. The parameter factory is
// moved from at once; this->factory names the member that holds the pointer afterwards.
TWorldModelSession::TWorldModelSession(
    std::shared_ptr<::shared::IClockService> clock, std::shared_ptr<appearances::TAppearanceInstanceFactory> factory)
    : factory(std::move(factory))
    , calculator(std::make_shared<creatures::TCreatureMovementSpeedCalculator>())
    , storage(std::make_shared<worldmap::TWorldMapStorage>(calculator, clock))
    , creatures(std::make_shared<creatures::TCreatureStorage>())
    , effects(std::make_shared<effects::TEffectStorage>(maximumNumberOfEffects))
    , light(std::make_shared<worldmap::TAmbientLightStorage>(millisecondsForAmbientLightChange))
    , viewport(std::make_shared<worldmap::TWorldMapViewport>())
    , creatureHandler(
          std::make_shared<creatures::TCreatureProtocolMessageHandler>(storage, creatures, this->factory, clock))
    , effectHandler(std::make_shared<effects::TEffectProtocolMessageHandler>(effects, storage, this->factory, clock))
    , mapHandler(std::make_shared<worldmap::TWorldmapProtocolMessageHandler>(
          storage, light, creatures, effects, this->factory, clock, viewport, creatureHandler))
{
}

} // namespace quarn::syntheticworld
