/*
 * Builds new action objects for one coordinate on each call. Both lists start with the same four
 * movement actions and append their own entries behind them, so a movement action has the same
 * position for a field as for a marker.
 */
#include "minimap/TMinimapGameActionProvider.h"

#include "input/TGameActionContextMenu.h"
#include "input/TGameActionDeleteMinimapMarker.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TGameActionShowDialogCreateMinimapMarker.h"
#include "input/TGameActionShowDialogEditMinimapMarker.h"
#include "input/TGameActionSmartClick.h"
#include "input/TGameActionTeleportToCoordinate.h"

namespace quarn::minimap {

TMinimapGameActionProvider::TMinimapGameActionProvider() = default;

TMinimapGameActionProvider::~TMinimapGameActionProvider() = default;

TMinimapGameActionProvider::TGameActions TMinimapGameActionProvider::getMovementActions(
    const worldmap::TWorldMapCoordinate& coordinate) const
{
    // This one walk object is both the first entry and what the smart click is built from, so the
    // two cannot lead to different targets.
    const auto walk = input::makeWalkToCoordinateAction(coordinate, false);
    return { walk, std::make_shared<input::TGameActionSmartClick>(walk),
        std::make_shared<input::TGameActionTeleportToCoordinate>(coordinate),
        std::make_shared<input::TGameActionContextMenu>() };
}

TMinimapGameActionProvider::TGameActions TMinimapGameActionProvider::getGameActionsForField(
    const worldmap::TWorldMapCoordinate& coordinate) const
{
    TGameActions actions = getMovementActions(coordinate);
    actions.push_back(std::make_shared<input::TGameActionShowDialogCreateMinimapMarker>(coordinate));
    return actions;
}

TMinimapGameActionProvider::TGameActions TMinimapGameActionProvider::getGameActionsForMarker(
    const TMinimapMarker& marker) const
{
    TGameActions actions = getMovementActions(marker.coordinate);
    // Editing needs the marker's present content to fill the dialog, while deletion needs the
    // coordinate alone, because a field holds at most one marker.
    actions.push_back(std::make_shared<input::TGameActionShowDialogEditMinimapMarker>(
        marker.coordinate, marker.icon, marker.description, marker.lastModified));
    actions.push_back(std::make_shared<input::TGameActionDeleteMinimapMarker>(marker.coordinate));
    return actions;
}

} // namespace quarn::minimap
