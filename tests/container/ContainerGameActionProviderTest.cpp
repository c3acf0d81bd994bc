// The container's action provider: the menus of inventory and container slots, depot search
// entries and bare object types, built from the generic object actions and the storages.
#include "ContainerTestAssets.h"
#include "container/ContainerTables.h"
#include "container/TContainerStorage.h"
#include "container/TDepotSearchDetailListStorage.h"
#include "container/TStashStorage.h"
#include "container/actions/TContainerGameActionProvider.h"
#include "input/TGameActionLook.h"
#include "input/TGameActionMarketBrowse.h"
#include "input/TGameActionMoveUp.h"
#include "input/TGameActionOpenParentContainer.h"
#include "input/TGameActionStashOpenRetrieveDialog.h"
#include "input/TGameActionStashRetrieve.h"
#include "input/TGameActionToggleBlackWhitelistStatus.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/TLocationDepotSearchGameActionContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "input/gameplay/TGenericObjectGameActionProvider.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "support/GameActionTypes.h"
#include "support/TLogMessageCollector.h"

#include <gtest/gtest.h>

namespace quarn::container::tests {
namespace {

using testsupport::typesOf;

// Builds a provider on real storages, which the tests fill before asking for a menu. The provider
// shares these storages, so a later change, such as making the stash or the market available,
// shows in the next list without a new provider. Most checks reduce a list to its type numbers,
// which pins both the choice of actions and their order.
class ContainerActionProvider : public ::testing::Test {
protected:
    TContainerObject object(uint16_t typeId)
    {
        return std::make_shared<appearances::TObjectAppearanceInstance>(
            factory->getAppearanceType(appearances::EAppearanceKind::OBJECT, typeId), appearances::TAnimationInfo {});
    }

    // A container of four slots on one page.
    void openContainer(TContainerID id, const QString& name, bool hasParent, TContainerObjects objects,
        TContainerObject containerObject = nullptr)
    {
        // Read before the call because the objects are moved in it, and the order in which
        // arguments are evaluated is not fixed.
        const auto total = static_cast<uint32_t>(objects.size());
        containers->addContainer(std::make_shared<TContainer>(
            id, std::move(containerObject), name, 4, hasParent, false, false, false, total, 0, std::move(objects)));
    }

    // Takes the loot lists as a parameter so that one test can pass null and see the menu without
    // them.
    TContainerGameActionProvider makeProvider(std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> lists)
    {
        return TContainerGameActionProvider(containers, stash, detailList, std::move(lists),
            std::make_shared<input::TGenericObjectGameActionProvider>(nullptr, nullptr, nullptr, nullptr, nullptr),
            factory);
    }

    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory = makeContainerTestFactory();
    std::shared_ptr<TContainerStorage> containers = std::make_shared<TContainerStorage>();
    std::shared_ptr<TStashStorage> stash = std::make_shared<TStashStorage>();
    std::shared_ptr<TDepotSearchDetailListStorage> detailList = std::make_shared<TDepotSearchDetailListStorage>();
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> lootLists
        = std::make_shared<quickloot::TQuickLootBlackWhitelistStorage>();
    // Has to stay the last member: its initialiser calls makeProvider, which reads the storages
    // and the factory declared above.
    TContainerGameActionProvider provider = makeProvider(lootLists);
};

// Both orders begin with the same seven ids. The container order then adds 20, 21, 22, 23 and 12,
// further down 268, and a separator before the closing 153, none of which the inventory order has.
TEST(ContainerActionTemplates, PickTheActionsInTheirMenuOrder)
{
    EXPECT_EQ(inventoryActionProviderOrder,
        (std::vector<int> { 9, 11, 246, 3, 4, 26, 27, 39, 144, 78, 198, 253, 259, 260, 269, 271, 275, 153 }));
    EXPECT_EQ(containerActionProviderOrder,
        (std::vector<int> { 9, 11, 246, 3, 4, 26, 27, 20, 21, 22, 23, 12, 39, 144, 78, 198, 253, 259, 260, 268, 269,
            271, 275, 1, 153 }));
}

TEST_F(ContainerActionProvider, EmptyPlacesOfferNothing)
{
    // One object in a container of four places, so slot 1 below is a valid place that happens to
    // be empty.
    openContainer(3, QStringLiteral("bag"), true, { object(buckleId) });
    // One entry in the depot list and none in the inbox, so for the depot index 1 is the first
    // beyond the end and for the inbox index 0 already is.
    detailList->setDetails(buckleId, 0, { object(buckleId) }, 1, {}, 0, {});
    EXPECT_TRUE(provider.getInventorySlotActions(1).empty());
    // The inventory slots begin at 1, so 0 names no slot and is treated like an empty one.
    EXPECT_TRUE(provider.getInventorySlotActions(0).empty());
    EXPECT_TRUE(provider.getContainerSlotActions(3, 1).empty()) << "an empty slot";
    EXPECT_TRUE(provider.getContainerSlotActions(4, 0).empty()) << "a container that is not open";
    EXPECT_TRUE(provider.getDepotSearchItemActions(0, 1).empty()) << "beyond the depot list";
    EXPECT_TRUE(provider.getDepotSearchItemActions(0, -1).empty());
    EXPECT_TRUE(provider.getDepotSearchItemActions(1, 0).empty()) << "the inbox is empty";
    EXPECT_TRUE(provider.getDepotSearchItemActions(2, 0).empty()) << "no such place";
}

TEST_F(ContainerActionProvider, InventorySlotOpensWithTheContextMenuAndOffersStowingOnlyAtTheStash)
{
    containers->getInventoryContainer()->setObject(3, object(travelPackId));
    // The leading 2 is the action that opens the context menu. It is not part of the provider
    // order but is put in front of it; the rest follows that order with the unsuitable actions
    // left out.
    const std::vector<int32_t> withoutStash { 2, 9, 11, 26, 27, 39, 144, 78, 198, 253 };
    EXPECT_EQ(typesOf(provider.getInventorySlotActions(3)), withoutStash);

    // The same provider is asked again. Its list grows by 269 at the end, because that id stands
    // after 253 in the order and nothing later than it is offered here.
    containers->setSupplyStashAvailable(true);
    std::vector<int32_t> withStash = withoutStash;
    withStash.push_back(269);
    EXPECT_EQ(typesOf(provider.getInventorySlotActions(3)), withStash);
}

TEST_F(ContainerActionProvider, ContainerSlotOffersMoveUpFirstOnlyWhereItCanMove)
{
    // Moving up needs a parent and a movable object. Container 2 has a parent and holds one
    // movable and one unmovable object, while container 5 has a movable object but no parent, so
    // each condition fails once on its own.
    openContainer(2, QStringLiteral("inner bag"), true, { object(buckleId), object(anvilId) });
    openContainer(5, QStringLiteral("outer bag"), false, { object(buckleId) });

    // Kept in a variable because the references below point into actions owned by this list. The
    // 29 stands even before the context menu action 2.
    const input::TGameActionList actions = provider.getContainerSlotActions(2, 0);
    EXPECT_EQ(typesOf(actions), (std::vector<int32_t> { 29, 2, 9, 11, 3, 39, 144, 78, 198 }));
    const auto& moveUp = static_cast<const input::TGameActionMoveUp&>(*actions.front());
    const auto& place
        = static_cast<const input::TLocationContainerWithSlotGameActionContext&>(*moveUp.getLocationContext());
    EXPECT_EQ(place.getContainerId(), 2);
    EXPECT_EQ(place.getSlot(), 0);
    EXPECT_EQ(moveUp.getUnusedByte(), 255);
    EXPECT_EQ(static_cast<const input::TObjectApperanceTypeGameActionContext&>(*moveUp.getObjectContext()).getTypeId(),
        buckleId);

    // With the move-up action gone, the context menu action is first again.
    EXPECT_EQ(typesOf(provider.getContainerSlotActions(2, 1)).front(), 2) << "an unmovable object stays";
    EXPECT_EQ(typesOf(provider.getContainerSlotActions(5, 0)).front(), 2) << "a container without parent";
}

TEST_F(ContainerActionProvider, ContainerSlotContextCarriesTheBrowseFieldAndTheLootedCorpse)
{
    // No container object is passed here, so what sets this container apart is its name.
    openContainer(1, QStringLiteral("BROWSE FIELD"), false, { object(buckleId) });
    // The last argument is the object the container belongs to, here a corpse.
    openContainer(2, QStringLiteral("corpse"), false, { object(buckleId) }, object(mossyCorpseId));
    // Takes the place from the look action, number 9, which both containers offer. The returned
    // shared pointer keeps the place alive after the list itself is gone.
    const auto placeOf = [this](TContainerID id) {
        const input::TGameActionList actions = provider.getContainerSlotActions(id, 0);
        const auto look = input::findGameActionByType(actions, 9);
        return std::static_pointer_cast<const input::TLocationContainerWithSlotGameActionContext>(
            static_cast<const input::TGameActionLook&>(*look).getLocationContext());
    };
    // Each container sets one flag and leaves the other at 0, so mixing up the two flags would
    // fail in both pairs.
    EXPECT_EQ(placeOf(1)->getSecondFlag(), 1);
    EXPECT_EQ(placeOf(1)->getFirstFlag(), 0);
    EXPECT_EQ(placeOf(2)->getSecondFlag(), 0);
    EXPECT_EQ(placeOf(2)->getFirstFlag(), 1);
}

TEST_F(ContainerActionProvider, DepotSearchEntriesEndWithOpenParentAndTheContextMenu)
{
    // Needed for the market entry 275 in the inbox row. The depot row goes without it even so,
    // since the buckle is not offered on the market.
    containers->setMarketAvailable(true);
    detailList->setDetails(buckleId, 0, { object(buckleId) }, 1, { object(ambergrisId) }, 1, {});
    // Place 0 is the depot and 1 the inbox. Unlike in the slot menus, the context menu action 2
    // comes last, directly after 28, which opens the parent container.
    const struct {
        int32_t place;
        int32_t kind;
        std::vector<int32_t> types;
    } cases[] {
        { 0, input::GAME_ACTION_CONTEXT_DEPOT_SEARCH_DEPOT_ITEM, { 9, 11, 3, 39, 144, 78, 198, 28, 2 } },
        { 1, input::GAME_ACTION_CONTEXT_DEPOT_SEARCH_INBOX_ITEM, { 9, 11, 246, 3, 39, 144, 78, 198, 275, 28, 2 } },
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.place);
        const input::TGameActionList actions = provider.getDepotSearchItemActions(entry.place, 0);
        EXPECT_EQ(typesOf(actions), entry.types);
        // Counts back from the end, since the two lists differ in length: 28 is the last but one
        // in either.
        const auto& openParent = static_cast<const input::TGameActionOpenParentContainer&>(*actions.end()[-2]);
        EXPECT_EQ(openParent.getLocationContext()->getKind(), entry.kind);
        EXPECT_EQ(static_cast<const input::TLocationDepotSearchGameActionContext&>(*openParent.getLocationContext())
                      .getEntry(),
            0);
    }
}

TEST_F(ContainerActionProvider, ObjectTypeActions)
{
    // The market entry 275 appears once the market is available, and the toggle changes from 259
    // to 260 once the type is on the loot list, in the same position.
    EXPECT_EQ(typesOf(provider.getObjectTypeActions(ambergrisId)), (std::vector<int32_t> { 2, 246, 259 }));
    containers->setMarketAvailable(true);
    EXPECT_EQ(typesOf(provider.getObjectTypeActions(ambergrisId)), (std::vector<int32_t> { 2, 246, 259, 275 }));
    lootLists->addObjectTypeToLootList(ambergrisId);
    const input::TGameActionList listed = provider.getObjectTypeActions(ambergrisId);
    EXPECT_EQ(typesOf(listed), (std::vector<int32_t> { 2, 246, 260, 275 }));
    // The indexes 2 and 3 rest on the order checked just above, where they are the toggle and the
    // market entry.
    EXPECT_EQ(static_cast<const input::TGameActionToggleBlackWhitelistStatus&>(*listed[2]).getTypeId(), ambergrisId);
    EXPECT_EQ(static_cast<const input::TGameActionMarketBrowse&>(*listed[3]).getItemKey(),
        (market::TMarketItemKey { ambergrisId, std::nullopt }));

    // The market is still available at this point, so the missing 275 is due to the buckle and not
    // to the storage.
    EXPECT_EQ(typesOf(provider.getObjectTypeActions(buckleId)), (std::vector<int32_t> { 2, 259 }));
    EXPECT_EQ(typesOf(provider.getObjectTypeActions(mossyCorpseId)), (std::vector<int32_t> { 2 }))
        << "a corpse never goes on a loot list";
    EXPECT_EQ(typesOf(provider.getObjectTypeActions(anvilId)), (std::vector<int32_t> { 2 }));
    // A second provider without loot lists must drop the toggle and keep working; with the lists
    // the same buckle gave 2 and 259.
    EXPECT_EQ(typesOf(makeProvider(nullptr).getObjectTypeActions(buckleId)), (std::vector<int32_t> { 2 }))
        << "no loot lists, no toggle";

    // Created before the call so that it catches the warning. An unknown type gives an empty list,
    // without even the context menu action.
    testsupport::TLogMessageCollector warnings(QtWarningMsg);
    EXPECT_TRUE(provider.getObjectTypeActions(4999).empty());
    EXPECT_TRUE(warnings.text().contains(QStringLiteral("unknown object type 4999")));
}

TEST_F(ContainerActionProvider, RetrieveIsOfferedOnlyWhenTheStashOrTheDepotSearchHoldsTheType)
{
    // Checks that 273 has taken its place between 246 and 259, then unpacks it: the menu entry
    // only opens a dialog, and the dialog carries the actual retrieve action.
    const auto retrieveOf = [this](int32_t source) {
        const input::TGameActionList actions = provider.getObjectTypeActionsWithRetrieve(ambergrisId, source);
        EXPECT_EQ(typesOf(actions), (std::vector<int32_t> { 2, 246, 273, 259 }));
        const auto& dialog = static_cast<const input::TGameActionStashOpenRetrieveDialog&>(*actions.at(2));
        return std::static_pointer_cast<const input::TGameActionStashRetrieve>(dialog.getGameAction());
    };
    // Both storages are still empty here, so this shows the menu without the retrieve entry and
    // has to run before they are filled.
    EXPECT_EQ(
        typesOf(provider.getObjectTypeActionsWithRetrieve(ambergrisId, 0)), (std::vector<int32_t> { 2, 246, 259 }));

    // Only the last argument is filled: three pieces of tier 0 that can be retrieved, with no
    // depot or inbox entries. That is enough for the offer, with 3 as the count and the requested
    // source passed on.
    detailList->setDetails(ambergrisId, 0, {}, 0, {}, 0, { { { ambergrisId, 0 }, 3 } });
    auto retrieve = retrieveOf(1);
    EXPECT_EQ(retrieve->getType(), 272);
    EXPECT_EQ(retrieve->getObjectTypeId(), ambergrisId);
    EXPECT_EQ(retrieve->getCount(), 3u);
    EXPECT_EQ(retrieve->getSource(), 1);

    // The depot search still reports 3 pieces, so the 7 below shows that the stash is preferred
    // when both hold the type.
    stash->setObjectCounts({ { { ambergrisId, 0 }, 7 } });
    retrieve = retrieveOf(0);
    EXPECT_EQ(retrieve->getCount(), 7u) << "the stash's own count comes first";
    EXPECT_EQ(retrieve->getSource(), 0);

    // Replaces the earlier count with one for tier 1 only. The depot search is cleared as well, so
    // that its 3 pieces cannot influence the result.
    stash->setObjectCounts({ { { ambergrisId, 1 }, 7 } });
    detailList->clear();
    EXPECT_EQ(
        typesOf(provider.getObjectTypeActionsWithRetrieve(ambergrisId, 0)), (std::vector<int32_t> { 2, 246, 259 }))
        << "only tier 0 counts";
}

} // namespace
} // namespace quarn::container::tests
