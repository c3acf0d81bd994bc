#pragma once
// The store's button of the sidebar's button bar.

#include "gamewindow/sidebarbase/SidebarPanelKinds.h"

namespace quarn::gamewindow {

TButtonBarButtonKinds storeButtonKinds();

} // namespace quarn::gamewindow
