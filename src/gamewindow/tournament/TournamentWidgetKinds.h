#pragma once
// The tournament's sidebar widget: the leaderboard, shown only on a tournament world.

#include "gamewindow/sidebarbase/SidebarWidgetKinds.h"

namespace quarn::gamewindow {

// In kind order.
TSidebarWidgetKinds tournamentWidgetKinds();

} // namespace quarn::gamewindow
