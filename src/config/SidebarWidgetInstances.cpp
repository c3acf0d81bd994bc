/*
 * Defines the set that both layout reader and writer consult.
 */
#include "config/SidebarWidgetInstances.h"

namespace quarn::config {

const std::set<int> sidebarWidgetsWithInstances { 1, 8 };

} // namespace quarn::config
