/*
 * Reaches the options through the session's character configuration, testing that for null first;
 * the dynamic cast also yields null for options of another type.
 */
#include "gamewindow/sidebarbase/SessionSidebarOptions.h"

#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"
#include "game/IGameSession.h"

namespace quarn::gamewindow {

std::shared_ptr<config::TSidebarOptions> sidebarOptionsOf(const game::IGameSession& session)
{
    const auto configuration = session.getCharacterConfigurationManager();
    return configuration ? std::dynamic_pointer_cast<config::TSidebarOptions>(configuration->getSidebarOptions())
                         : nullptr;
}

} // namespace quarn::gamewindow
