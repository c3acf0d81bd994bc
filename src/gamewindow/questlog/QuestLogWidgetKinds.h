#pragma once
// The quest log's sidebar widget: the quest tracker.

#include "gamewindow/sidebarbase/SidebarWidgetKinds.h"

namespace quarn::gamewindow {

// In kind order.
TSidebarWidgetKinds questLogWidgetKinds();

} // namespace quarn::gamewindow
