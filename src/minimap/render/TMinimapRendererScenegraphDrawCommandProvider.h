#pragma once
// Builds the map renderer's tree of draw commands from the render info storage: the background, the
// map pictures of the shown floors with the darkening between them, the blinking highlight of the
// selected sub-areas and the icons. While the view stays inside the region the tree covers and nothing
// else changed, an update keeps the tree and only moves it with the camera (and sets the blinking's
// opacity), so that a scroll or a still frame allocates nothing. A tree is built for the view; one built
// because a scroll left its region also covers a margin around the view, for the scroll to go on over.

#include "renderer/IScenegraphDrawCommandProvider.h"
#include "shared/TWorldMapCuboid.h"

#include <QPointF>
#include <QSize>

#include <cstdint>
#include <memory>
#include <vector>

namespace quarn::renderer {
class IScenegraphDrawCommand;
class TCameraScenegraphDrawCommand;
class TColoredRectangleScenegraphDrawCommand;
class TOpacityScenegraphDrawCommand;
class TSpriteScenegraphDrawCommand;
} // namespace quarn::renderer
namespace quarn::worldmap {
class TWorldMapCamera;
}

namespace quarn::minimap {

class TMinimapRenderInfoStorage;

class TMinimapRendererScenegraphDrawCommandProvider : public renderer::IScenegraphDrawCommandProvider {
public:
    explicit TMinimapRendererScenegraphDrawCommandProvider(std::shared_ptr<TMinimapRenderInfoStorage> renderInfos);
    ~TMinimapRendererScenegraphDrawCommandProvider() override;

    std::unique_ptr<renderer::IScenegraphDrawCommand>& getRootDrawCommand() override { return m_root; }
    // Throws std::runtime_error for a tile type outside Satellite, Minimap and LocalMinimap.
    void updateSpriteDrawCommands();
    // The next update builds the whole tree anew, e.g. after the map's records changed without a signal.
    void markStale() { m_stale = true; }

    bool getShowExploreOverlay() const { return m_showExploreOverlay; }
    void setShowExploreOverlay(bool show) { m_showExploreOverlay = show; }
    bool getShowZones() const { return m_showZones; }
    void setShowZones(bool show) { m_showZones = show; }
    // 0 to 1: how much each floor above darkens a deeper one.
    float getLevelSeparator() const { return m_levelSeparator; }
    void setLevelSeparator(float opacity) { m_levelSeparator = opacity; }
    // Whether the tree shows highlighted sub-areas, whose opacity follows the pulse from frame to frame.
    bool isBlinking() const { return m_blinkingMasks; }

private:
    // What the tree was built for: a change of any of these, or a view outside the region, builds it anew.
    struct TBuiltFor {
        uint64_t revision = 0;
        int tileType = 0;
        int floor = 0;
        float scale = 0;
        QSize viewport;
        bool showZones = false;
        float levelSeparator = 0;
        // What the tree covers, in fields of the camera's floor: the view, with a margin after a scroll.
        worldmap::TWorldMapCuboid region;
    };
    // An icon and the centre of its field in map pixels, to move it with the camera.
    struct TPlacedIcon {
        renderer::TSpriteScenegraphDrawCommand* command;
        QPointF mapCentre;
    };

    // Whether the tree shows what is wanted but for the camera's position.
    bool drawsAsBuilt(const TBuiltFor& wanted) const;
    void build(const TBuiltFor& wanted, const worldmap::TWorldMapCuboid& view);
    // Puts the camera's matrix, the icons and the shading where the camera's view now is.
    void moveWithCamera(const worldmap::TWorldMapCuboid& view);
    void setBlinkingOpacity();

    std::shared_ptr<TMinimapRenderInfoStorage> m_renderInfos;
    std::shared_ptr<worldmap::TWorldMapCamera> m_camera;
    std::unique_ptr<renderer::IScenegraphDrawCommand> m_root;
    bool m_showExploreOverlay = false;
    bool m_showZones = false;
    float m_levelSeparator = 0;
    // Once there was something to highlight, the blinking group stays visible.
    bool m_highlightVisible = false;
    bool m_blinkingMasks = false;
    bool m_stale = true;
    TBuiltFor m_builtFor;
    // Parts of m_root that follow the camera.
    renderer::TCameraScenegraphDrawCommand* m_cameraCommand = nullptr;
    renderer::TOpacityScenegraphDrawCommand* m_blinking = nullptr;
    std::vector<renderer::TColoredRectangleScenegraphDrawCommand*> m_shades;
    std::vector<TPlacedIcon> m_icons;
};

} // namespace quarn::minimap
