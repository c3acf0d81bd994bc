#pragma once
// The sidebar options of the character a session plays, which the sidebar's widgets, panels and managers read.

#include <memory>

namespace quarn::config {
class TSidebarOptions;
}
namespace quarn::game {
class IGameSession;
}

namespace quarn::gamewindow {

// Null while the session has no character configuration or no sidebar options.
std::shared_ptr<config::TSidebarOptions> sidebarOptionsOf(const game::IGameSession& session);

} // namespace quarn::gamewindow
