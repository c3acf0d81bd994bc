#pragma once
// The party entries of a creature's context menu: invite, join, revoke, pass leadership, join an
// aggression, and for the player's own creature shared experience and leaving the party.

#include "input/ContextMenuTemplates.h"

#include <cstdint>
#include <memory>

namespace quarn::game {
class TPlayerData;
}

namespace quarn::creatures {

class TCreatureStorage;

class TPartyGameActionProvider {
public:
    TPartyGameActionProvider(
        std::shared_ptr<TCreatureStorage> creatureStorage, std::shared_ptr<game::TPlayerData> playerData);
    virtual ~TPartyGameActionProvider() = default;

    // Adds nothing unless both the creature and the player's own creature are known.
    virtual void getPartyGameActions(input::TGameActionList& actions, uint32_t creatureId) const;

private:
    const std::shared_ptr<TCreatureStorage> m_creatureStorage;
    const std::shared_ptr<game::TPlayerData> m_playerData;
};

} // namespace quarn::creatures
