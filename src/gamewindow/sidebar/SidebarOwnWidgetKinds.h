#pragma once
// The sidebar's own movable widgets: skills, the VIP list, unjustified points, the spell list, the bestiary and
// boss trackers and the experience progress.

#include "gamewindow/sidebarbase/SidebarWidgetKinds.h"

namespace quarn::gamewindow {

// In kind order.
TSidebarWidgetKinds sidebarOwnWidgetKinds();

} // namespace quarn::gamewindow
