#pragma once
// The actions a context menu offers for an inventory slot, a container slot, a depot search
// entry and a bare object type. Holds no state: it reads the storages each time it is asked.

#include "container/TContainer.h"
#include "input/ContextMenuTemplates.h"

#include <cstdint>
#include <memory>

namespace quarn::appearances {
class TAppearanceInstanceFactory;
}
namespace quarn::input {
class IGameActionContext;
class TGenericObjectGameActionProvider;
} // namespace quarn::input
namespace quarn::quickloot {
class TQuickLootBlackWhitelistStorage;
}

namespace quarn::container {

class TContainerStorage;
class TDepotSearchDetailListStorage;
class TStashStorage;

class TContainerGameActionProvider {
public:
    // Where a depot search entry lies.
    static constexpr int32_t depotSearchDepotPlace = 0;
    static constexpr int32_t depotSearchInboxPlace = 1;

    // The quick-loot lists may be missing; then no loot-list toggle is offered.
    TContainerGameActionProvider(std::shared_ptr<TContainerStorage> containerStorage,
        std::shared_ptr<TStashStorage> stashStorage,
        std::shared_ptr<TDepotSearchDetailListStorage> depotSearchDetailList,
        std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> quickLootLists,
        std::shared_ptr<input::TGenericObjectGameActionProvider> objectActionProvider,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceTypes);
    virtual ~TContainerGameActionProvider();

    // Empty for an empty slot.
    virtual input::TGameActionList getInventorySlotActions(int32_t slot) const;
    // `index` counts over the whole container; empty for a container that is not open or an empty slot.
    virtual input::TGameActionList getContainerSlotActions(TContainerID containerId, uint32_t index) const;
    // Adds the stash retrieve entry, from `retrieveSource`, when the stash or the depot search holds the type.
    virtual input::TGameActionList getObjectTypeActionsWithRetrieve(uint16_t typeId, int32_t retrieveSource) const;
    // Empty for an unknown place or an index outside its list.
    virtual input::TGameActionList getDepotSearchItemActions(int32_t place, int32_t index) const;
    // Empty for a type id the appearances do not know.
    virtual input::TGameActionList getObjectTypeActions(uint16_t typeId) const;

private:
    input::TGameActionList objectTypeActions(uint16_t typeId, const input::TGameActionList& afterCyclopedia) const;
    input::TGameActionList offeredObjectActions(
        const TContainerObject& object, const std::shared_ptr<input::IGameActionContext>& locationContext) const;

    std::shared_ptr<TContainerStorage> m_containerStorage;
    std::shared_ptr<TStashStorage> m_stashStorage;
    std::shared_ptr<TDepotSearchDetailListStorage> m_depotSearchDetailList;
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> m_quickLootLists;
    std::shared_ptr<input::TGenericObjectGameActionProvider> m_objectActionProvider;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_appearanceTypes;
};

} // namespace quarn::container
