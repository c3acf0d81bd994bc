#include "cyclopedia/TCyclopediaMapGameActionProvider.h"

#include "input/TGameActionContextMenu.h"
#include "input/TGameActionDeleteMinimapMarker.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TGameActionShowDialogCreateMinimapMarker.h"
#include "input/TGameActionShowDialogEditMinimapMarker.h"
#include "input/TGameActionSmartClick.h"
#include "input/TGameActionTeleportToCoordinate.h"

namespace quarn::cyclopedia {

namespace {

// The most actions a list gets: the four below, two for a marker and the map's selection, which the tab puts first.
constexpr std::size_t mostActions = 7;

// Walk, smart click, teleport and the context menu.
std::vector<std::shared_ptr<input::IGameAction>> makePlaceActions(
    const worldmap::TWorldMapCoordinate& coordinate, int floor)
{
    const worldmap::TWorldMapCoordinate target(
        coordinate.x + coordinate.z - floor, coordinate.y + coordinate.z - floor, floor);
    std::vector<std::shared_ptr<input::IGameAction>> actions;
    actions.reserve(mostActions);
    actions.push_back(input::makeWalkToCoordinateAction(target, false));
    actions.push_back(std::make_shared<input::TGameActionSmartClick>(actions.front()));
    actions.push_back(std::make_shared<input::TGameActionTeleportToCoordinate>(coordinate));
    actions.push_back(std::make_shared<input::TGameActionContextMenu>());
    return actions;
}

} // namespace

TCyclopediaMapGameActionProvider::~TCyclopediaMapGameActionProvider() = default;

std::vector<std::shared_ptr<input::IGameAction>> TCyclopediaMapGameActionProvider::getGameActionsForCoordinate(
    const worldmap::TWorldMapCoordinate& coordinate, int floor)
{
    auto actions = makePlaceActions(coordinate, floor);
    actions.push_back(std::make_shared<input::TGameActionShowDialogCreateMinimapMarker>(coordinate));
    return actions;
}

std::vector<std::shared_ptr<input::IGameAction>> TCyclopediaMapGameActionProvider::getGameActionsForMinimapMarker(
    const minimap::TMinimapMarker& marker, int floor)
{
    auto actions = makePlaceActions(marker.coordinate, floor);
    actions.push_back(std::make_shared<input::TGameActionShowDialogEditMinimapMarker>(
        marker.coordinate, marker.icon, marker.description, marker.lastModified));
    actions.push_back(std::make_shared<input::TGameActionDeleteMinimapMarker>(marker.coordinate));
    return actions;
}

} // namespace quarn::cyclopedia
