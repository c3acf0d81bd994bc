/*
 * Wraps a container controller in three callbacks that list its windows, switch automatic
 * placement and queue a container for display, so the caller needs only int ids and base-class
 * pointers.
 */
#include "gamewindow/containers/LayoutContainerWindows.h"

#include "gamewindow/containers/TContainerController.h"
#include "gamewindow/containers/TContainerStorageController.h"

namespace quarn::gamewindow {

TLayoutContainerWindows layoutContainerWindows(TContainerStorageController& controller)
{
    return { [&controller] {
                // Built anew on each call; the raw pointers own nothing and last only as long as
                // the controller's windows.
                std::vector<std::pair<int, TSidebarWidgetControllerBase*>> windows;
                for (const auto& [containerId, window] : controller.containerWindows())
                    windows.emplace_back(static_cast<int>(containerId), window.get());
                return windows;
            },
        [&controller](bool enabled) { controller.setAutomaticPlacementEnabled(enabled); },
        [&controller](int containerId) {
            controller.queueContainerForDisplay(static_cast<container::TContainerID>(containerId));
        } };
}

} // namespace quarn::gamewindow
