#pragma once
// What each feature adds to the sidebar's registries, one line per feature: the movable widgets that the widgets
// manager opens, the widgets that the server opens, the fixed panels and the buttons of the button bar. A feature
// with widgets, panels or buttons of its own adds its line here.

#include "gamewindow/sidebarbase/SidebarPanelKinds.h"
#include "gamewindow/sidebarbase/SidebarWidgetKinds.h"

namespace quarn::client {

// Every feature's movable widgets, in kind order.
gamewindow::TSidebarWidgetKinds sidebarWidgetKinds();
gamewindow::TServerOpenedWidgetKinds serverOpenedWidgetKinds();
// In order number.
gamewindow::TSidebarPanelKinds sidebarPanelKinds();
// In the order in which they take each session.
gamewindow::TButtonBarButtonKinds buttonBarButtonKinds();

} // namespace quarn::client
