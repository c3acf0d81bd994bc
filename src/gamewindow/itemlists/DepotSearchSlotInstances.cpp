/*
 * Turns a location and slot number from the depot search into a list of at most one object, read
 * from the depot or inbox list of the given storage.
 */
#include "gamewindow/itemlists/DepotSearchSlotInstances.h"

#include "container/TDepotSearchDetailListStorage.h"

namespace quarn::gamewindow {

std::vector<std::shared_ptr<appearances::TAppearanceInstance>> depotSearchSlotInstances(
    int location, int slot, const container::TDepotSearchDetailListStorage& details)
{
    // Stays empty for other locations, so even slot 0 then fails the range check.
    container::TContainerObjects objects;
    if (location == 0)
        objects = details.getDepotObjects();
    else if (location == 2)
        objects = details.getInboxObjects();
    if (slot < 0 || static_cast<size_t>(slot) >= objects.size() || !objects[static_cast<size_t>(slot)])
        return {};
    return { objects[static_cast<size_t>(slot)] };
}

} // namespace quarn::gamewindow
