#include "worldmap/TRenderVolumeProvider.h"

#include <algorithm>

namespace quarn::worldmap {

namespace {

bool holdsGroundWithoutDontHide(const std::shared_ptr<TWorldMapField>& field, bool orBottom)
{
    return field && (field->hasGround() || (orBottom && field->hasBottom())) && !field->hasDontHide();
}
} // namespace

int32_t getFirstVisibleFloor(const TWorldMapStorage& storage, const TWorldMapCoordinate& position)
{
    int32_t value = position.z <= groundFloor ? 0 : std::min(std::max(position.z - 2, 8), deepestFloor);
    for (int32_t x = std::max(position.x - 1, 0); x <= position.x + 1; ++x)
        for (int32_t y = std::max(position.y - 1, 0); y <= position.y + 1; ++y) {
            if (x != position.x && y != position.y)
                continue;
            const auto own = storage.getField(TWorldMapCoordinate(x, y, position.z));
            if (own && own->hasSightBlocker())
                continue;
            for (int32_t floor = position.z - 1; floor >= value; --floor) {
                const int32_t shift = position.z - floor;
                if (holdsGroundWithoutDontHide(storage.getField(TWorldMapCoordinate(x + shift, y + shift, floor)), true)
                    || holdsGroundWithoutDontHide(storage.getField(TWorldMapCoordinate(x, y, floor)), false)) {
                    value = floor + 1;
                    break;
                }
            }
        }
    return value;
}

bool isNotCoveredFromAbove(const TWorldMapStorage& storage, const TWorldMapCoordinate& position, int32_t topFloor)
{
    for (int32_t floor = position.z - 1; floor >= topFloor; --floor) {
        const int32_t shift = position.z - floor;
        const auto field = storage.getField(TWorldMapCoordinate(position.x + shift, position.y + shift, floor));
        if (field && field->hasGround())
            return false;
    }
    return true;
}

TRenderVolumeProvider::TRenderVolumeProvider(
    std::shared_ptr<TWorldMapViewport> viewport, std::shared_ptr<TWorldMapStorage> storage)
    : m_viewport(std::move(viewport))
    , m_storage(std::move(storage))
{
}

void TRenderVolumeProvider::update()
{
    const auto centre = m_viewport->getCenterField();
    const int32_t top = getFirstVisibleFloor(*m_storage, centre);
    // The floors from the first visible one down, at non-negative x and y.
    const auto visible = m_viewport->getVolume().makeFloorRangeVolume(top, deepestFloor - top + 1);
    const int32_t shift = centre.z - visible.highestTopLeftCoordinate.z;
    m_renderVolume = TWorldMapCuboid(
        TWorldMapCoordinate(visible.highestTopLeftCoordinate.x + shift, visible.highestTopLeftCoordinate.y + shift,
            visible.highestTopLeftCoordinate.z),
        visible.extent);
}

int32_t TRenderVolumeProvider::getFirstVisibleFloor(
    const TWorldMapStorage& storage, const TWorldMapCoordinate& position) const
{
    return worldmap::getFirstVisibleFloor(storage, position);
}

} // namespace quarn::worldmap
