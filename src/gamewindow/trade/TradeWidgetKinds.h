#pragma once
// The trades' sidebar widgets, which the server opens and closes: the NPC trade and the trade with a player.

#include "gamewindow/sidebarbase/SidebarWidgetKinds.h"

namespace quarn::gamewindow {

TServerOpenedWidgetKinds tradeWidgetKinds();

} // namespace quarn::gamewindow
