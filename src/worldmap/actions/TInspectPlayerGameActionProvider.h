#pragma once
// The inspection entries of a player's context menu: inspect or ask to inspect, and, unless
// everybody may inspect the player anyway, invite, allow or revoke.

#include "input/ContextMenuTemplates.h"

#include <cstdint>
#include <memory>

namespace quarn::config {
class TClientOptions;
}

namespace quarn::creatures {

class TCreatureStorage;

class TInspectPlayerGameActionProvider {
public:
    TInspectPlayerGameActionProvider(
        std::shared_ptr<TCreatureStorage> creatureStorage, std::shared_ptr<config::TClientOptions> clientOptions);
    virtual ~TInspectPlayerGameActionProvider() = default;

    // Adds nothing for an unknown creature or one that is not a player.
    virtual void getInspectPlayerGameActions(input::TGameActionList& actions, uint32_t creatureId) const;

private:
    const std::shared_ptr<TCreatureStorage> m_creatureStorage;
    const std::shared_ptr<config::TClientOptions> m_clientOptions;
};

} // namespace quarn::creatures
