#pragma once
// The HUD's fixed sidebar panels: the inventory and status panel and the hit points and mana panel, second and
// third in the stored order.

#include "gamewindow/sidebarbase/SidebarPanelKinds.h"

namespace quarn::gamewindow {

TSidebarPanelKinds hudPanelKinds();

} // namespace quarn::gamewindow
