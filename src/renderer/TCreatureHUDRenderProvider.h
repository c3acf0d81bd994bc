#pragma once
// Decides once per frame which creatures near the player get a head-up display and what each
// one shows, from the map, the creatures, the player's own data, the light and the HUD options.

#include "renderer/TCreatureHUDInfo.h"

#include <QObject>

#include <memory>
#include <vector>

namespace quarn::config {
class TClientOptions;
}
namespace quarn::creatures {
class TCreature;
class TCreatureStorage;
} // namespace quarn::creatures
namespace quarn::game {
class TPlayerData;
}
namespace quarn::worldmap {
class TWorldMapStorage;
class TWorldMapViewport;
} // namespace quarn::worldmap

namespace quarn::renderer {

class TWorldMapRenderProvider;

class TCreatureHUDRenderProvider : public QObject {
    Q_OBJECT

public:
    TCreatureHUDRenderProvider(std::shared_ptr<worldmap::TWorldMapStorage> worldMapStorage,
        std::shared_ptr<creatures::TCreatureStorage> creatureStorage,
        std::shared_ptr<worldmap::TWorldMapViewport> viewport, std::shared_ptr<TWorldMapRenderProvider> renderProvider,
        std::shared_ptr<game::TPlayerData> playerData, std::shared_ptr<config::TClientOptions> clientOptions);

    // This frame's displays, in the map storage's order of the creatures; valid until the next call. The provider
    // keeps the records and overwrites them, so a steady frame allocates nothing.
    virtual const std::vector<TCreatureHUDInfo>& getCreatureHUDInfos();
    virtual TCreatureHUDInfo createCreatureHUDInfo(const creatures::TCreature& creature, int32_t topmostVisibleFloor);

private:
    void readOptions();
    bool hasDisplay(const creatures::TCreature& creature) const;

    std::shared_ptr<worldmap::TWorldMapStorage> m_worldMapStorage;
    std::shared_ptr<creatures::TCreatureStorage> m_creatureStorage;
    std::shared_ptr<worldmap::TWorldMapViewport> m_viewport;
    std::shared_ptr<TWorldMapRenderProvider> m_renderProvider;
    std::shared_ptr<game::TPlayerData> m_playerData;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::vector<std::shared_ptr<creatures::TCreature>> m_creatures;
    std::vector<TCreatureHUDInfo> m_infos;

    bool m_playerHudEnabled = false;
    bool m_playerShowName = false;
    bool m_playerHudShowBars = false;
    bool m_playerHudShowArcs = false;
    bool m_playerShowHealth = false;
    bool m_playerShowMana = false;
    bool m_playerShowMarks = false;
    bool m_creatureHudEnabled = false;
    bool m_creatureShowName = false;
    bool m_creatureShowHealth = false;
    bool m_creatureShowMarks = false;
    bool m_creatueShowNpcIcon = false;
    float m_playerHudArcOpacity = 1.0F;
    float m_playerHudArcDistance = 1.0F;
    float m_playerHudArcHeight = 1.0F;
    int32_t m_playerHudArcWidth = 10;
};

} // namespace quarn::renderer
