#pragma once
// The hunting analysers and trackers of the sidebar, and the selector that opens them.

#include "gamewindow/sidebarbase/SidebarWidgetKinds.h"

namespace quarn::gamewindow {

// In kind order.
TSidebarWidgetKinds analysersWidgetKinds();

} // namespace quarn::gamewindow
