#pragma once
// The depot search's sidebar widget, which the server's search result opens and its close message closes.

#include "gamewindow/sidebarbase/SidebarWidgetKinds.h"

namespace quarn::gamewindow {

TServerOpenedWidgetKinds marketWidgetKinds();

} // namespace quarn::gamewindow
