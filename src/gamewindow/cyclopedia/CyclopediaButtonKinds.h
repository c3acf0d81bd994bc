#pragma once
// The cyclopedia's buttons of the sidebar's button bar: the cyclopedia and the bosstiary.

#include "gamewindow/sidebarbase/SidebarPanelKinds.h"

namespace quarn::gamewindow {

TButtonBarButtonKinds cyclopediaButtonKinds();

} // namespace quarn::gamewindow
