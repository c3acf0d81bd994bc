#pragma once
// The progress storage of the character a session plays: its experience tracker feeds the status bar, the skills
// widget and the progress widget.

#include <memory>

namespace quarn::cyclopedia {
class TProgressStorage;
}
namespace quarn::game {
class IGameSession;
}

namespace quarn::gamewindow {

// Null while the session has no character configuration or no progress storage.
std::shared_ptr<cyclopedia::TProgressStorage> progressStorageOf(const game::IGameSession& session);

} // namespace quarn::gamewindow
