#pragma once
// The game actions a click on the sidebar minimap can lead to, for a field and for a marker, in the order the
// context menu and the mouse table choose from.

#include "minimap/TMinimapMarker.h"

#include <memory>
#include <vector>

namespace quarn::input {
class IGameAction;
}

namespace quarn::minimap {

class TMinimapGameActionProvider {
public:
    using TGameActions = std::vector<std::shared_ptr<input::IGameAction>>;

    TMinimapGameActionProvider();
    virtual ~TMinimapGameActionProvider();

    // Walk there, the smart click wrapping that walk, teleport there, the context menu, create a marker there.
    virtual TGameActions getGameActionsForField(const worldmap::TWorldMapCoordinate& coordinate) const;
    // The first four of the field's, then edit the marker and delete it.
    virtual TGameActions getGameActionsForMarker(const TMinimapMarker& marker) const;

private:
    TGameActions getMovementActions(const worldmap::TWorldMapCoordinate& coordinate) const;
};

} // namespace quarn::minimap
