#pragma once
// Turns the creatures around the player into the rows of the battle list, one per creature the
// creature storage lists inside the visible volume; the battle lists filter and sort the copy.

#include "input/IGameAction.h"
#include "worldmap/actions/TBattleListDrawCommand.h"

#include <QObject>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace quarn::config {
class TClientOptions;
}
namespace quarn::game {
class TPlayerData;
}
namespace quarn::worldmap {
class TWorldMapViewport;
}

namespace quarn::creatures {

class TCreatureStorage;

class TBattleListRenderProvider : public QObject {
    Q_OBJECT

public:
    TBattleListRenderProvider(std::shared_ptr<TCreatureStorage> creatureStorage,
        std::shared_ptr<worldmap::TWorldMapViewport> viewport, std::shared_ptr<game::TPlayerData> playerData,
        std::shared_ptr<config::TClientOptions> clientOptions);

    // In creature-id order; empty while the player's creature is unknown. A creature that comes
    // back into the list after leaving it gets a new sequence number, so it sorts as new.
    virtual std::vector<TBattleListDrawCommand> getBattleListRows();

    // The tutorial's markers on rows, by creature id; the rows carry them from the next build on.
    // A second marker for a creature replaces the first.
    void setTutorialMarker(uint32_t creatureId, int32_t markerId);
    void clearTutorialMarkers();

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    const std::shared_ptr<TCreatureStorage> m_creatureStorage;
    const std::shared_ptr<worldmap::TWorldMapViewport> m_viewport;
    const std::shared_ptr<config::TClientOptions> m_clientOptions;
    const std::shared_ptr<game::TPlayerData> m_playerData;
    std::map<uint32_t, int32_t> m_tutorialMarkers;
    std::set<uint32_t> m_seenCreatures;
    // The rows of the last build, in creature-id order: a row whose frames or state marks did not change takes their
    // texts from there instead of making them anew. Kept with its capacity, as is the list of a creature's frames.
    std::vector<TBattleListDrawCommand> m_lastRows;
    std::vector<QColor> m_frameColours;
};

} // namespace quarn::creatures
