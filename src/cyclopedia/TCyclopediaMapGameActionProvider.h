#pragma once
// The context menu's actions for a place on the cyclopedia map, with or without a minimap
// marker there: walk, smart click, teleport, the context menu and the marker dialogs.

#include "input/IGameAction.h"
#include "minimap/TMinimapMarker.h"

#include <memory>
#include <vector>

namespace quarn::cyclopedia {

class TCyclopediaMapGameActionProvider {
public:
    virtual ~TCyclopediaMapGameActionProvider();

    // The walk goes to the field that lies at the coordinate as seen from the floor shown.
    virtual std::vector<std::shared_ptr<input::IGameAction>> getGameActionsForCoordinate(
        const worldmap::TWorldMapCoordinate& coordinate, int floor);
    virtual std::vector<std::shared_ptr<input::IGameAction>> getGameActionsForMinimapMarker(
        const minimap::TMinimapMarker& marker, int floor);
};

} // namespace quarn::cyclopedia
