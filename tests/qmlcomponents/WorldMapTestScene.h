#pragma once
// The synthetic world on screen: the world model the synthetic server feeds, its render
// provider, and a "WorldMap" item in the renderer test window over the decoded synthetic
// sheets, with the pixels each visible sprite must show.

#include "RendererTestScene.h"

#include "qmlcomponents/TWorldMapQuickItem.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "support/TFakeClockService.h"
#include "syntheticworld/TSyntheticWorld.h"
#include "syntheticworld/TWorldModelSession.h"
#include "worldmap/TWorldMapCamera.h"

#include <QImage>

namespace quarn::worldmaptest {

// Counts its synchronisations and remembers whether the last one returned a node.
class TCountingWorldMapItem : public worldmap::TWorldMapQuickItem {
public:
    int synchronisations = 0;
    bool lastHadNode = false;

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
};

// What a grab showed of the sprites that lie on top somewhere in the window.
struct TSpriteCheck {
    int checkedPixels = 0;
    int wrongPixels = 0;
    int spritesSeen = 0;
    QString firstWrong;
};

class TWorldMapTestScene {
public:
    static constexpr int width = 480;
    static constexpr int height = 352;

    TWorldMapTestScene();

    // Moves the viewport onto the player and rebuilds the draw list.
    void frame();
    // Asks the item for a frame and waits until it synchronised at least once more.
    void paint();
    // Compares every pixel where a plain sheet sprite is on top with that sprite's colour, at the
    // item's scale.
    TSpriteCheck checkSprites(const QImage& picture) const;

    rendertest::TRendererTestScene scene;
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    syntheticworld::TWorldModelSession session;
    syntheticworld::TSyntheticWorld server;
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    std::shared_ptr<worldmap::TRenderVolumeProvider> volume;
    std::shared_ptr<renderer::TWorldMapRenderProvider> provider;
    std::shared_ptr<worldmap::TWorldMapCamera> camera = std::make_shared<worldmap::TWorldMapCamera>();
    TCountingWorldMapItem* map = nullptr;
};

} // namespace quarn::worldmaptest
