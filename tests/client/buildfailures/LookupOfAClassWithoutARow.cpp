// Must not compile: the chat's mode manager is registered with the window's controllers but kept by the client, so
// the set has no row for it to be found by.
#include "client/TWindowControllerSet.h"

namespace quarn::chat {
class TChatModeManager;
}

quarn::chat::TChatModeManager* lookUp(const quarn::client::TWindowControllerSet& controllers)
{
    return controllers.controller<quarn::chat::TChatModeManager>();
}
