#pragma once
// Advances the time-dependent state of one game session to the predicted presentation time
// of the next frame, in a fixed order, before the viewport, camera and draw list follow.
// Storages of features that keep time (texts, cooldowns, analysers, sounds) join the order
// in their place, after the ambient light and with the sounds last.

#include "effects/TEffectStorage.h"
#include "worldmap/TAmbientLightStorage.h"
#include "worldmap/TWorldMapStorage.h"

#include <cstdint>
#include <memory>

namespace quarn::worldmap {

class TNextFrameUpdater {
public:
    TNextFrameUpdater(std::shared_ptr<TWorldMapStorage> worldMapStorage,
        std::shared_ptr<effects::TEffectStorage> effectStorage,
        std::shared_ptr<TAmbientLightStorage> ambientLightStorage);
    virtual ~TNextFrameUpdater() = default;

    // Every participant gets the same time stamp, once.
    virtual void update(int64_t timestamp);

private:
    std::shared_ptr<TWorldMapStorage> m_worldMapStorage;
    std::shared_ptr<effects::TEffectStorage> m_effectStorage;
    std::shared_ptr<TAmbientLightStorage> m_ambientLightStorage;
};

} // namespace quarn::worldmap
