/*
 * Builds action lists along two paths. For a slot or a depot search entry it finds the object,
 * wraps its place in a context, lets the object action provider fill an offer and picks from that
 * offer with an order table before it adds entries of its own. For a bare object type there is no
 * object to ask about, so objectTypeActions puts the list together from the properties of the
 * appearance type. Stash, market and loot-list state is read anew on each call, so two calls for
 * the same object can differ.
 */
#include "container/actions/TContainerGameActionProvider.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "container/ContainerTables.h"
#include "container/TContainerStorage.h"
#include "container/TDepotSearchDetailListStorage.h"
#include "container/TStashStorage.h"
#include "input/TGameActionContextMenu.h"
#include "input/TGameActionMarketBrowse.h"
#include "input/TGameActionMoveUp.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "input/TGameActionOpenParentContainer.h"
#include "input/TGameActionStashOpenRetrieveDialog.h"
#include "input/TGameActionStashRetrieve.h"
#include "input/TGameActionToggleBlackWhitelistStatus.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/TLocationDepotSearchDepotItemGameActionContext.h"
#include "input/TLocationDepotSearchInboxItemGameActionContext.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/gameplay/TGenericObjectGameActionProvider.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"

#include <QDebug>

namespace quarn::container {

namespace {

constexpr int32_t cyclopediaItemsPage = 0;
// The toggle action takes one of these two numbers as its type; objectTypeActions chooses by
// whether the object type is on the loot list at that moment.
constexpr int32_t addToLootListType = 259;
constexpr int32_t removeFromLootListType = 260;
// The move-up action moves the whole stack.
constexpr uint8_t wholeStackCount = 255;

// Only objects a player can pick up and carry off go on a loot list: takeable, and neither
// fixed in place, a corpse nor a pool on the ground.
bool passesQuickLootTest(const appearances::TAppearanceType& type)
{
    return type.takeable && !type.unmovable && !type.corpse && !type.liquidPool;
}

// Takes the list by value and puts the entry in front of it. An empty selection still comes back
// as a list with this one entry.
input::TGameActionList withContextMenuFirst(input::TGameActionList actions)
{
    actions.insert(actions.begin(), std::make_shared<input::TGameActionContextMenu>());
    return actions;
}

} // namespace

// Only the quick-loot lists are tested for null before use. The other five pointers are
// dereferenced directly, so they must be set.
TContainerGameActionProvider::TContainerGameActionProvider(std::shared_ptr<TContainerStorage> containerStorage,
    std::shared_ptr<TStashStorage> stashStorage, std::shared_ptr<TDepotSearchDetailListStorage> depotSearchDetailList,
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> quickLootLists,
    std::shared_ptr<input::TGenericObjectGameActionProvider> objectActionProvider,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceTypes)
    : m_containerStorage(std::move(containerStorage))
    , m_stashStorage(std::move(stashStorage))
    , m_depotSearchDetailList(std::move(depotSearchDetailList))
    , m_quickLootLists(std::move(quickLootLists))
    , m_objectActionProvider(std::move(objectActionProvider))
    , m_appearanceTypes(std::move(appearanceTypes))
{
}

TContainerGameActionProvider::~TContainerGameActionProvider() = default;

// Returns what the provider adds for this object at this place, given whether the supply stash and
// the market are available now. The result is raw: each caller still runs it through
// selectGameActionsByType to choose and order the entries.
input::TGameActionList TContainerGameActionProvider::offeredObjectActions(
    const TContainerObject& object, const std::shared_ptr<input::IGameActionContext>& locationContext) const
{
    input::TGameActionList offered;
    m_objectActionProvider->addObjectActions(offered, object, locationContext,
        m_containerStorage->isSupplyStashAvailable(), m_containerStorage->isMarketAvailable());
    return offered;
}

input::TGameActionList TContainerGameActionProvider::getInventorySlotActions(int32_t slot) const
{
    const TContainerObject object = m_containerStorage->getInventoryContainer()->getObject(slot);
    if (!object)
        return {};
    const auto context = std::make_shared<input::TLocationInventoryGameActionContext>(slot);
    return withContextMenuFirst(
        input::selectGameActionsByType(offeredObjectActions(object, context), inventoryActionProviderOrder));
}

input::TGameActionList TContainerGameActionProvider::getContainerSlotActions(
    TContainerID containerId, uint32_t index) const
{
    const std::shared_ptr<TContainer> container = m_containerStorage->getContainer(containerId);
    // A container that is not open yields a null object here, so the single test below covers both
    // a closed container and an empty slot, and past it the container is known to exist.
    const TContainerObject object = container ? container->getObjectAt(index) : nullptr;
    if (!object)
        return {};
    // The first flag marks a corpse being looted, the second a browse field, whose corpses quick loot may take.
    const TContainerObject containerObject = container->getContainerObject();
    // The container may have no object of its own; it then counts as no corpse.
    const bool lootedCorpse = containerObject && containerObject->getAppearanceType().corpse;
    const auto context = std::make_shared<input::TLocationContainerWithSlotGameActionContext>(
        containerId, static_cast<int32_t>(index), lootedCorpse ? 1 : 0, container->isBrowseField() ? 1 : 0);

    input::TGameActionList actions;
    // Moving up needs a parent to move into and an object that can be moved. The entry goes in
    // before the context menu entry, so the finished list reads move up, context menu, then the
    // selected offers.
    if (container->hasParent() && !object->getAppearanceType().unmovable)
        actions.push_back(std::make_shared<input::TGameActionMoveUp>(
            context, m_objectActionProvider->makeObjectContext(object), wholeStackCount));
    actions.push_back(std::make_shared<input::TGameActionContextMenu>());
    const input::TGameActionList picked
        = input::selectGameActionsByType(offeredObjectActions(object, context), containerActionProviderOrder);
    actions.insert(actions.end(), picked.begin(), picked.end());
    return actions;
}

input::TGameActionList TContainerGameActionProvider::getDepotSearchItemActions(int32_t place, int32_t index) const
{
    // For an unknown place both stay empty, and the null context then leads to the empty result
    // below.
    std::shared_ptr<input::IGameActionContext> context;
    TContainerObjects objects;
    if (place == depotSearchDepotPlace) {
        context = std::make_shared<input::TLocationDepotSearchDepotItemGameActionContext>(index);
        objects = m_depotSearchDetailList->getDepotObjects();
    } else if (place == depotSearchInboxPlace) {
        context = std::make_shared<input::TLocationDepotSearchInboxItemGameActionContext>(index);
        objects = m_depotSearchDetailList->getInboxObjects();
    }
    // The range tests stand before the element access, which relies on them: with 3 objects the
    // indexes 0 to 2 get through, while -1 and 3 end here. An entry inside the range may still be
    // null.
    if (!context || index < 0 || static_cast<size_t>(index) >= objects.size() || !objects[index])
        return {};
    input::TGameActionList actions
        = input::selectGameActionsByType(offeredObjectActions(objects[index], context), containerActionProviderOrder);
    // Unlike in the slot lists, the context menu entry comes last here, after the entry for the
    // parent container, which is added for every object found.
    actions.push_back(std::make_shared<input::TGameActionOpenParentContainer>(context));
    actions.push_back(std::make_shared<input::TGameActionContextMenu>());
    return actions;
}

input::TGameActionList TContainerGameActionProvider::getObjectTypeActions(uint16_t typeId) const
{
    return objectTypeActions(typeId, {});
}

input::TGameActionList TContainerGameActionProvider::getObjectTypeActionsWithRetrieve(
    uint16_t typeId, int32_t retrieveSource) const
{
    // The two counts are not added up. The depot search is asked only when the stash holds none:
    // with 5 in the stash and 8 in the search the retrieve action carries 5, with 0 and 8 it
    // carries 8.
    uint32_t count = m_stashStorage->getObjectCount(typeId, 0);
    if (count == 0)
        count = m_depotSearchDetailList->getStashCountStorage()->getObjectCount(typeId, 0);
    input::TGameActionList retrieve;
    if (count > 0)
        retrieve.push_back(std::make_shared<input::TGameActionStashOpenRetrieveDialog>(
            std::make_shared<input::TGameActionStashRetrieve>(typeId, count, retrieveSource)));
    return objectTypeActions(typeId, retrieve);
}

// The order is fixed: context menu, cyclopedia, the caller's entries, loot-list toggle, market. An
// entry whose condition fails is left out and the rest keep their order.
input::TGameActionList TContainerGameActionProvider::objectTypeActions(
    uint16_t typeId, const input::TGameActionList& afterCyclopedia) const
{
    // The test comes before the type is fetched. An unknown id ends with a warning and an empty
    // list, which also drops any retrieve entry the caller prepared.
    if (!m_appearanceTypes->hasAppearanceType(appearances::EAppearanceKind::OBJECT, typeId)) {
        qWarning().noquote() << QStringLiteral("No actions for the unknown object type %1.").arg(typeId);
        return {};
    }
    const appearances::TAppearanceType& type
        = m_appearanceTypes->getAppearanceType(appearances::EAppearanceKind::OBJECT, typeId);
    input::TGameActionList actions { std::make_shared<input::TGameActionContextMenu>() };
    // The cyclopedia opens at the id stored in the type, not at typeId itself.
    if (type.cyclopediaTypeId)
        actions.push_back(
            std::make_shared<input::TGameActionOpenCyclopedia>(cyclopediaItemsPage, 0, *type.cyclopediaTypeId));
    actions.insert(actions.end(), afterCyclopedia.begin(), afterCyclopedia.end());
    if (m_quickLootLists && passesQuickLootTest(type)) {
        // The entry offers the opposite of the present state: a listed type gets 260, an unlisted
        // one 259.
        const bool listed = m_quickLootLists->isObjectTypeInLootList(typeId);
        actions.push_back(std::make_shared<input::TGameActionToggleBlackWhitelistStatus>(
            listed ? removeFromLootListType : addToLootListType, typeId));
    }
    if (m_containerStorage->isMarketAvailable() && type.marketProperties) {
        // Without an object at hand an upgradeable type is browsed at its lowest tier.
        market::TMarketItemKey key { typeId, {} };
        // Only a type with an upgrade classification gets an explicit tier; the others go out with
        // the tier as the braces above left it.
        if (type.upgradeClassification)
            key.tier = 0;
        actions.push_back(std::make_shared<input::TGameActionMarketBrowse>(key));
    }
    return actions;
}

} // namespace quarn::container
