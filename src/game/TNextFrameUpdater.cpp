#include "game/TNextFrameUpdater.h"

namespace quarn::worldmap {

TNextFrameUpdater::TNextFrameUpdater(std::shared_ptr<TWorldMapStorage> worldMapStorage,
    std::shared_ptr<effects::TEffectStorage> effectStorage, std::shared_ptr<TAmbientLightStorage> ambientLightStorage)
    : m_worldMapStorage(std::move(worldMapStorage))
    , m_effectStorage(std::move(effectStorage))
    , m_ambientLightStorage(std::move(ambientLightStorage))
{
}

void TNextFrameUpdater::update(int64_t timestamp)
{
    m_worldMapStorage->updateAnimations(timestamp);
    m_effectStorage->advance(timestamp);
    m_ambientLightStorage->advanceToFrameTime(timestamp);
}

} // namespace quarn::worldmap
