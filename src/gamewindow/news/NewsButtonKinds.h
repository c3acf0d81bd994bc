#pragma once
// The news's button of the sidebar's button bar, lit while there is news the player has not read.

#include "gamewindow/sidebarbase/SidebarPanelKinds.h"

namespace quarn::gamewindow {

TButtonBarButtonKinds newsButtonKinds();

} // namespace quarn::gamewindow
