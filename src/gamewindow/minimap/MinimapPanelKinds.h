#pragma once
// The minimap's fixed sidebar panel, first in the stored order.

#include "gamewindow/sidebarbase/SidebarPanelKinds.h"

namespace quarn::gamewindow {

TSidebarPanelKinds minimapPanelKinds();

} // namespace quarn::gamewindow
