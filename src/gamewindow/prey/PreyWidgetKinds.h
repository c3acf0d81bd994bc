#pragma once
// The prey's sidebar widget.

#include "gamewindow/sidebarbase/SidebarWidgetKinds.h"

namespace quarn::gamewindow {

// In kind order.
TSidebarWidgetKinds preyWidgetKinds();

} // namespace quarn::gamewindow
