/*
 * Reaches a session's progress storage by way of its character configuration.
 */
#include "gamewindow/records/SessionProgressStorage.h"

#include "config/TCharacterConfigurationManager.h"
#include "cyclopedia/TProgressStorage.h"
#include "game/IGameSession.h"

namespace quarn::gamewindow {

std::shared_ptr<cyclopedia::TProgressStorage> progressStorageOf(const game::IGameSession& session)
{
    const auto configuration = session.getCharacterConfigurationManager();
    // The cast also gives null for a storage of another type, so callers must test the result.
    return configuration ? std::dynamic_pointer_cast<cyclopedia::TProgressStorage>(configuration->getProgressStorage())
                         : nullptr;
}

} // namespace quarn::gamewindow
