#pragma once
// Lists every game action that makes sense for an object or a creature at a place, in a fixed
// order, with the default action wrapped as the smart click. The panels fill their candidate
// lists through it; the mouse controls pick one of them or a context menu shows them.
// One per game session.

#include "input/ContextMenuTemplates.h"
#include "input/IGameActionContext.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace quarn::appearances {
class TAppearanceInstance;
}
namespace quarn::creatures {
class TCreature;
class TCreatureStorage;
class TInspectPlayerGameActionProvider;
class TPartyGameActionProvider;
} // namespace quarn::creatures
namespace quarn::quickloot {
class TQuickLootBlackWhitelistStorage;
}

namespace quarn::input {

class TGenericChatGameActionProvider;

class TGenericObjectGameActionProvider {
public:
    // Whether the open container of the id is one of the player's loot containers.
    using TLootContainerOptions = std::function<bool(uint8_t containerId)>;

    TGenericObjectGameActionProvider(std::shared_ptr<creatures::TCreatureStorage> creatureStorage,
        std::shared_ptr<TGenericChatGameActionProvider> chatProvider,
        std::shared_ptr<creatures::TPartyGameActionProvider> partyProvider,
        std::shared_ptr<creatures::TInspectPlayerGameActionProvider> inspectPlayerProvider,
        std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> lootListStorage);
    virtual ~TGenericObjectGameActionProvider() = default;

    // Until set, no container counts as a loot container.
    virtual void setLootContainerOptions(TLootContainerOptions options);

    // The creature of the id in the creature storage, or null.
    virtual std::shared_ptr<creatures::TCreature> findCreature(uint32_t creatureId) const;
    // Ends with code 37 (the id, 0 when the creature is unknown) even for an unknown creature.
    virtual void addCreatureActions(TGameActionList& actions, uint32_t creatureId) const;
    // The creature's default action wrapped in a smart click (198).
    virtual void addCreatureDefaultAction(TGameActionList& actions, const creatures::TCreature& creature) const;
    // Adds nothing for an empty instance.
    virtual void addObjectActions(TGameActionList& actions,
        const std::shared_ptr<appearances::TAppearanceInstance>& instance,
        const std::shared_ptr<IGameActionContext>& locationContext, bool stashActionsWanted,
        bool marketActionsWanted) const;
    // The object-type context of the instance, with its liquid or tier where the type has one.
    virtual std::shared_ptr<IGameActionContext> makeObjectContext(
        const std::shared_ptr<appearances::TAppearanceInstance>& instance) const;

private:
    bool isOwnCharacter(const creatures::TCreature& creature) const;

    std::shared_ptr<creatures::TCreatureStorage> m_creatureStorage;
    std::shared_ptr<TGenericChatGameActionProvider> m_chatProvider;
    std::shared_ptr<creatures::TPartyGameActionProvider> m_partyProvider;
    std::shared_ptr<creatures::TInspectPlayerGameActionProvider> m_inspectPlayerProvider;
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> m_lootListStorage;
    TLootContainerOptions m_lootContainerOptions;
};

} // namespace quarn::input
