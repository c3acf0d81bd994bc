#pragma once
// The widget kinds of which a sidebar may hold several (battle list 1,
// container 8): only their entries carry an "instance" number.

#include <set>

namespace quarn::config {

extern const std::set<int> sidebarWidgetsWithInstances;

} // namespace quarn::config
