#pragma once
// Decides once per frame which box of map space is drawn: the viewport's box from the first
// visible floor down, shifted for the projection of its topmost floor.

#include "shared/TWorldMapCuboid.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"

#include <memory>

namespace quarn::worldmap {

// The highest floor still drawn for a player on `position`: roofs, ceilings and bridges over
// the player or next to the player hide the floors above them.
int32_t getFirstVisibleFloor(const TWorldMapStorage& storage, const TWorldMapCoordinate& position);
// No field of the floors from `topFloor` to the one above `position` that is drawn over it
// holds ground.
bool isNotCoveredFromAbove(const TWorldMapStorage& storage, const TWorldMapCoordinate& position, int32_t topFloor);

class TRenderVolumeProvider {
public:
    TRenderVolumeProvider(std::shared_ptr<TWorldMapViewport> viewport, std::shared_ptr<TWorldMapStorage> storage);
    virtual ~TRenderVolumeProvider() = default;

    virtual void update();
    virtual TWorldMapCuboid getRenderVolume() const { return m_renderVolume; }
    virtual void setRenderVolume(const TWorldMapCuboid& volume) { m_renderVolume = volume; }
    virtual TWorldMapCuboid getPlayerAreaVolume() const { return m_viewport->getPlayerAreaVolume(); }
    virtual int32_t getPlayerAreaFloor() const { return getPlayerAreaVolume().highestTopLeftCoordinate.z; }
    virtual std::shared_ptr<TWorldMapViewport> getViewport() const { return m_viewport; }
    virtual int32_t getFirstVisibleFloor(const TWorldMapStorage& storage, const TWorldMapCoordinate& position) const;

private:
    std::shared_ptr<TWorldMapViewport> m_viewport;
    std::shared_ptr<TWorldMapStorage> m_storage;
    TWorldMapCuboid m_renderVolume;
};

} // namespace quarn::worldmap
