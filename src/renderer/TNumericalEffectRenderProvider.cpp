#include "renderer/TNumericalEffectRenderProvider.h"

#include "effects/TEffectStorage.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/TWorldMapStorage.h"

namespace quarn::effects {

TNumericalEffectRenderProvider::TNumericalEffectRenderProvider(
    std::shared_ptr<TEffectStorage> effectStorage, std::shared_ptr<worldmap::TWorldMapStorage> worldMapStorage)
    : m_effectStorage(std::move(effectStorage))
    , m_worldMapStorage(std::move(worldMapStorage))
{
}

std::vector<TNumericalEffectsOfField> TNumericalEffectRenderProvider::collectNumericalEffects(
    const worldmap::TWorldMapCuboid& renderVolume, int32_t playerFloor) const
{
    const int32_t topFloor = renderVolume.highestTopLeftCoordinate.z;
    const int32_t bottomFloor = topFloor + static_cast<int32_t>(renderVolume.extent.z) - 1;
    std::vector<TNumericalEffectsOfField> groups;
    for (const auto& coordinate : m_effectStorage->getNumericalEffectCoordinates(topFloor, bottomFloor)) {
        if (coordinate.z != playerFloor && !worldmap::isNotCoveredFromAbove(*m_worldMapStorage, coordinate, topFloor))
            continue;
        TNumericalEffectsOfField group { coordinate, {} };
        const auto end = m_effectStorage->getNumericalEffectsEnd(coordinate);
        for (auto it = m_effectStorage->getNumericalEffectsBegin(coordinate); it != end; ++it)
            group.entries.push_back({ (*it)->getProgress(), QString::number((*it)->getValue()), (*it)->getColor() });
        groups.push_back(std::move(group));
    }
    return groups;
}

} // namespace quarn::effects
