#pragma once
// Builds the map renderer's tree of draw commands from the render info storage: the background, the
// map pictures of the shown floors with the darkening between them, the blinking highlight of the
// selected sub-areas and the icons. Each update replaces the tree, so every command has a fresh id.

#include "renderer/IScenegraphDrawCommandProvider.h"

#include <memory>

namespace quarn::renderer {
class IScenegraphDrawCommand;
}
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

    bool getShowExploreOverlay() const { return m_showExploreOverlay; }
    void setShowExploreOverlay(bool show) { m_showExploreOverlay = show; }
    bool getShowZones() const { return m_showZones; }
    void setShowZones(bool show) { m_showZones = show; }
    // 0 to 1: how much each floor above darkens a deeper one.
    float getLevelSeparator() const { return m_levelSeparator; }
    void setLevelSeparator(float opacity) { m_levelSeparator = opacity; }

private:
    std::shared_ptr<TMinimapRenderInfoStorage> m_renderInfos;
    std::shared_ptr<worldmap::TWorldMapCamera> m_camera;
    std::unique_ptr<renderer::IScenegraphDrawCommand> m_root;
    bool m_showExploreOverlay = false;
    bool m_showZones = false;
    float m_levelSeparator = 0;
    // Once there was something to highlight, the blinking group stays visible.
    bool m_highlightVisible = false;
};

} // namespace quarn::minimap
