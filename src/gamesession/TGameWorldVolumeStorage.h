#pragma once
// A small world map of its own for showing a stored piece of the world outside the game
// world (a house's surroundings): it reads a recorded map area and lets a world-map item draw
// it with its own camera. Creatures, effects and ambient light take no part.

#include "shared/IClockService.h"
#include "shared/TWorldMapCuboid.h"

#include <memory>

namespace quarn::appearances {
class TAppearancesManager;
class TAppearanceInstanceFactory;
} // namespace quarn::appearances
namespace quarn::config {
class TClientOptions;
}
namespace quarn::protobuf::protocol {
class MapFields;
}
namespace quarn::renderer {
class TWorldMapRenderProvider;
}
namespace quarn::worldmap {
class TRenderVolumeProvider;
class TWorldMapCameraViewport;
class TWorldMapStorage;
class TWorldMapViewport;
} // namespace quarn::worldmap

namespace quarn::game {

class TGameWorldVolumeStorage {
public:
    TGameWorldVolumeStorage(std::shared_ptr<appearances::TAppearancesManager> appearancesManager,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory,
        std::shared_ptr<config::TClientOptions> clientOptions, std::shared_ptr<::shared::IClockService> clockService);
    virtual ~TGameWorldVolumeStorage();

    virtual std::shared_ptr<renderer::TWorldMapRenderProvider> getWorldMapRenderProvider() const;
    virtual std::shared_ptr<worldmap::TWorldMapCameraViewport> getWorldMapCameraViewport() const;

    // Replaces the whole map by the area's fields, listed y fastest, then x, then floor. An
    // invalid area leaves the map empty. Throws std::runtime_error when the listing does not
    // cover the area exactly; the fields read until then stay.
    void readMapArea(const worldmap::TWorldMapCuboid& area, const protobuf::protocol::MapFields& fields);
    // Draws what the camera now shows.
    void updateRenderVolume();

    std::shared_ptr<worldmap::TWorldMapStorage> getWorldMapStorage() const { return m_worldMapStorage; }
    std::shared_ptr<worldmap::TWorldMapViewport> getWorldMapViewport() const { return m_viewport; }
    std::shared_ptr<worldmap::TRenderVolumeProvider> getRenderVolumeProvider() const { return m_renderVolumeProvider; }

private:
    std::shared_ptr<appearances::TAppearancesManager> m_appearancesManager;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_appearanceInstanceFactory;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<::shared::IClockService> m_clockService;
    std::shared_ptr<worldmap::TWorldMapViewport> m_viewport;
    std::shared_ptr<worldmap::TWorldMapStorage> m_worldMapStorage;
    std::shared_ptr<renderer::TWorldMapRenderProvider> m_worldMapRenderProvider;
    std::shared_ptr<worldmap::TRenderVolumeProvider> m_renderVolumeProvider;
    std::shared_ptr<worldmap::TWorldMapCameraViewport> m_cameraViewport;
};

} // namespace quarn::game
