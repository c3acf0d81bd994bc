/*
 * Turns the stored numerical effects into per-field groups of plain values, reusing the groups of
 * the previous call. A field passes a floor test and, off the player's floor, a cover test against
 * the map before its effects are copied.
 */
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

const std::vector<TNumericalEffectsOfField>& TNumericalEffectRenderProvider::collectNumericalEffects(
    const worldmap::TWorldMapCuboid& renderVolume, int32_t playerFloor)
{
    // Floor numbers grow downwards: a top floor of 4 with an extent of 4 covers floors 4 to 7.
    // Only the volume's floors are tested here, not x and y.
    const int32_t topFloor = renderVolume.highestTopLeftCoordinate.z;
    const int32_t bottomFloor = topFloor + static_cast<int32_t>(renderVolume.extent.z) - 1;
    size_t count = 0;
    for (const auto& [coordinate, effects] : m_effectStorage->getNumericalEffectsByField()) {
        if (coordinate.z < topFloor || coordinate.z > bottomFloor)
            continue;
        if (coordinate.z != playerFloor && !worldmap::isNotCoveredFromAbove(*m_worldMapStorage, coordinate, topFloor))
            continue;
        // Grows the list only when this frame needs more groups than exist; the count is raised
        // just for fields that passed both tests.
        if (count == m_groups.size())
            m_groups.emplace_back();
        TNumericalEffectsOfField& group = m_groups[count++];
        group.coordinate = coordinate;
        group.entries.clear();
        for (const auto& effect : effects)
            group.entries.push_back({ effect->getProgress(), effect->getText(), effect->getColor() });
    }
    // Drops groups left over from a fuller frame.
    m_groups.resize(count);
    return m_groups;
}

} // namespace quarn::effects
