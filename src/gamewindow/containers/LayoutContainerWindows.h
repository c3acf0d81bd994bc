#pragma once
// The container windows as the sidebar's layout sees them, taken from their controller.

#include "gamewindow/sidebarbase/SidebarWidgetKinds.h"

namespace quarn::gamewindow {

class TContainerStorageController;

// The windows of `controller`, which must outlive what it returns.
TLayoutContainerWindows layoutContainerWindows(TContainerStorageController& controller);

} // namespace quarn::gamewindow
