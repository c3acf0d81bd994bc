#pragma once
// The friends' button of the sidebar's button bar, lit while an invitation waits.

#include "gamewindow/sidebarbase/SidebarPanelKinds.h"

namespace quarn::gamewindow {

TButtonBarButtonKinds socialButtonKinds();

} // namespace quarn::gamewindow
