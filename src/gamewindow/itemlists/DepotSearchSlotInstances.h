#pragma once
// The object behind one slot of the depot search's detail lists, which the widget's slot actions act on.

#include <memory>
#include <vector>

namespace quarn::appearances {
class TAppearanceInstance;
}
namespace quarn::container {
class TDepotSearchDetailListStorage;
}

namespace quarn::gamewindow {

// Storage location 0 is the depot, 2 the inbox; any other location, and a slot outside the list, gives none.
std::vector<std::shared_ptr<appearances::TAppearanceInstance>> depotSearchSlotInstances(
    int location, int slot, const container::TDepotSearchDetailListStorage& details);

} // namespace quarn::gamewindow
