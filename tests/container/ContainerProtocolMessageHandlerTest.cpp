// The container protocol handler: server messages into the storages, window requests into
// client messages.
#include "ContainerTestAssets.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TContainerStorage.h"
#include "container/TDepotSearchDetailListStorage.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "container/TStashStorage.h"
#include "support/TFakeClockService.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarn::container::tests {
namespace {

using namespace protobuf::protocol;
using appearances::TObjectAppearanceInstanceTypeID;

// Builds the key under which counts and names are stored. The kind decides which of liquid and
// tier is used; the other stays 0 here, so a key built for a check equals the one the handler
// derives from a message.
TObjectAppearanceInstanceTypeID key(uint16_t typeId, int32_t kind = TObjectAppearanceInstanceTypeID::KindPlain,
    uint8_t liquid = 0, uint8_t tier = 0)
{
    TObjectAppearanceInstanceTypeID result;
    result.typeId = typeId;
    result.kind = kind;
    result.liquid = liquid;
    result.tier = tier;
    return result;
}

// The test framework creates a new fixture for each test, so the storages start empty and no
// container, count or recorded message carries over from one test to the next.
class ContainerProtocolHandler : public ::testing::Test {
protected:
    ContainerProtocolHandler()
    {
        // Connected without a receiver object, so the lambda runs during the emit itself. Tests
        // can read the vector right after the call, without running an event loop.
        QObject::connect(&handler, &TContainerProtocolMessageHandler::sendSeekInContainerMessage,
            [this](const GameclientMessageSeekInContainer& message) { seeks.push_back(message); });
        QObject::connect(&handler, &TContainerProtocolMessageHandler::sendGetObjectInfoMessage,
            [this](const GameclientMessageGetObjectInfo& message) { objectInfoRequests.push_back(message); });
    }

    // Makes a message for an open container on its first page. Tests change single fields
    // afterwards, such as the first index, so the defaults here only need to be a valid starting
    // point.
    static GameserverMessageContainer containerMessage(uint32_t id, const char* name, uint32_t total = 3)
    {
        GameserverMessageContainer message;
        message.set_container_id(id);
        message.mutable_container_object()->set_type_id(travelPackId);
        message.set_name(name);
        message.set_number_of_slots(20);
        message.set_has_parent(true);
        message.set_has_pages(true);
        message.set_total_object_count(total);
        message.set_first_object_index(0);
        // A page has 20 slots, so the message carries at most 20 objects whatever the total says:
        // a total of 45 gives 20 objects, a total of 3 gives 3.
        for (uint32_t i = 0; i < std::min<uint32_t>(total, 20); ++i)
            message.add_objects()->set_type_id(buckleId);
        return message;
    }

    // The storages and the clock are declared before the handler because members are initialised
    // in the order of declaration and the handler takes them in its initialiser. Moving the
    // handler up would pass it pointers that are not yet set.
    std::shared_ptr<TContainerStorage> containers = std::make_shared<TContainerStorage>();
    std::shared_ptr<TStashStorage> stash = std::make_shared<TStashStorage>();
    std::shared_ptr<TObjectCountStorage> depotCounts = std::make_shared<TObjectCountStorage>();
    std::shared_ptr<TDepotSearchDetailListStorage> detailList = std::make_shared<TDepotSearchDetailListStorage>();
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> objectInfos
        = std::make_shared<TObjectAppearanceInstanceInfoStorage>();
    // The product is 5,000,000,000, too large for a 32-bit int, hence the 64-bit cast on the first
    // factor. The clock counts in units a million times finer than the animation times, which is
    // why a start time of 5000 is expected below.
    std::shared_ptr<testsupport::TFakeClockService> clock
        = std::make_shared<testsupport::TFakeClockService>(int64_t(5000) * 1000000);
    TContainerProtocolMessageHandler handler { containers, stash, depotCounts, detailList, objectInfos,
        makeContainerTestFactory(), clock };
    std::vector<GameclientMessageSeekInContainer> seeks;
    std::vector<GameclientMessageGetObjectInfo> objectInfoRequests;
};

TEST_F(ContainerProtocolHandler, ContainerMessageFillsEveryField)
{
    QSignalSpy updated(containers.get(), &TContainerStorage::containerUpdated);
    // A total of 65535 is the value from which a container may have more pages than it can tell;
    // hasPossiblyMorePages is checked for it further down.
    GameserverMessageContainer message = containerMessage(4, "worn travel pack", 65535);
    message.set_depot_search_available(true);
    message.set_is_updatable(true);
    message.set_first_object_index(20);
    // The same message is handled twice on purpose: the second one replaces the container under id
    // 4 and must be announced as new again, not as a change.
    handler.handleContainerMessage(message);
    handler.handleContainerMessage(message);

    ASSERT_EQ(updated.count(), 2);
    for (const auto& arguments : updated)
        EXPECT_TRUE(arguments.at(1).toBool()) << "one id twice is a new container twice";
    const auto container = containers->getContainer(4);
    ASSERT_TRUE(container);
    EXPECT_EQ(container->getName(), "worn travel pack");
    EXPECT_EQ(container->getDisplayName(), "Worn Travel Pack");
    EXPECT_EQ(container->getContainerObject()->getAppearanceType().id, travelPackId);
    // The start time comes from the fake clock at the moment the message is handled, so the
    // handler has to ask the clock it was given and convert the result.
    EXPECT_EQ(container->getContainerObject()->getAnimationInfo().startTime, 5000);
    EXPECT_EQ(container->getSlotsPerPage(), 20u);
    EXPECT_TRUE(container->hasParent());
    EXPECT_TRUE(container->isSearchable());
    EXPECT_TRUE(container->isUpdatable());
    EXPECT_TRUE(container->hasPages());
    EXPECT_TRUE(container->hasPossiblyMorePages());
    EXPECT_EQ(container->getFirstIndex(), 20u);
    EXPECT_EQ(container->getNumberOfObjects(), 20u);
    EXPECT_FALSE(container->isBrowseField());

    // The name arrives from the server in varying case. Id 5 is used three times, so each pass
    // looks at the container that has just replaced the previous one.
    for (const char* name : { "Browse Field", "browse field", "BROWSE FIELD" }) {
        handler.handleContainerMessage(containerMessage(5, name));
        EXPECT_TRUE(containers->getContainer(5)->isBrowseField()) << name;
    }
}

TEST_F(ContainerProtocolHandler, ContainerChangesAndClose)
{
    // Opened before the spies are attached, so the counts below cover only the changes. The
    // container starts with three buckles and a total of 3.
    handler.handleContainerMessage(containerMessage(2, "satchel"));
    QSignalSpy updated(containers.get(), &TContainerStorage::containerUpdated);
    QSignalSpy removed(containers.get(), &TContainerStorage::containerRemoved);

    GameserverMessageCreateInContainer create;
    create.set_container_id(2);
    create.set_object_index(0);
    create.mutable_object()->set_type_id(pebblesId);
    // The count of a stack travels in an extension of the object message; the type id alone would
    // not carry it.
    create.mutable_object()->MutableExtension(cumulative_object)->set_count(12);
    handler.handleCreateInContainerMessage(create);
    EXPECT_EQ(containers->getContainer(2)->getObjectAt(0)->getAppearanceType().id, pebblesId);
    EXPECT_EQ(containers->getContainer(2)->getTotalObjectCount(), 4u);

    // After the create, slot 0 holds the pebbles and the buckles have moved to slots 1 to 3. The
    // change replaces the first buckle with the flask and leaves the length at four.
    GameserverMessageChangeInContainer change;
    change.set_container_id(2);
    change.set_object_index(1);
    change.mutable_object()->set_type_id(flaskId);
    handler.handleChangeInContainerMessage(change);
    EXPECT_EQ(containers->getContainer(2)->getObjectAt(1)->getAppearanceType().id, flaskId);

    // The page is now pebbles, flask, buckle, buckle. Deleting index 0 moves the flask to slot 0,
    // and the circlet carried by the message fills the free end at slot 3.
    GameserverMessageDeleteInContainer remove;
    remove.set_container_id(2);
    remove.set_object_index(0);
    remove.mutable_object()->set_type_id(circletId);
    handler.handleDeleteInContainerMessage(remove);
    EXPECT_EQ(containers->getContainer(2)->getObjectAt(0)->getAppearanceType().id, flaskId);
    EXPECT_EQ(containers->getContainer(2)->getObjectAt(3)->getAppearanceType().id, circletId)
        << "the object from the next page is appended";

    // The earlier message is sent again with an id that is not open. The three updates counted are
    // those of the create, the change and the delete above.
    change.set_container_id(9);
    handler.handleChangeInContainerMessage(change);
    EXPECT_EQ(updated.count(), 3) << "a container that is not open changes nothing";

    GameserverMessageCloseContainer close;
    close.set_container_id(2);
    // Closing by the server is what removes the container from the storage, with one removal
    // signal.
    handler.handleCloseContainerMessage(close);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_FALSE(containers->getContainer(2));
}

TEST_F(ContainerProtocolHandler, InventoryMessages)
{
    const auto inventory = containers->getInventoryContainer();
    GameserverMessageSetInventory set;
    set.set_inventory_position(static_cast<EInventoryPosition>(6));
    set.mutable_object()->set_type_id(circletId);
    handler.handleSetInventoryMessage(set);
    ASSERT_TRUE(inventory->getObject(6));
    EXPECT_EQ(inventory->getObject(6)->getAppearanceType().id, circletId);

    // A set message without an object empties the slot, with the same result as a delete message.
    GameserverMessageSetInventory withoutObject;
    withoutObject.set_inventory_position(static_cast<EInventoryPosition>(6));
    handler.handleSetInventoryMessage(withoutObject);
    EXPECT_FALSE(inventory->getObject(6));

    // Fills the slot again, because the delete that follows would prove nothing on an empty one.
    handler.handleSetInventoryMessage(set);
    GameserverMessageDeleteInventory remove;
    remove.set_inventory_position(static_cast<EInventoryPosition>(6));
    handler.handleDeleteInventoryMessage(remove);
    EXPECT_FALSE(inventory->getObject(6));
}

// Slots start at 1, so position 0 cannot come from a valid message. The handler throws instead of
// passing it on to the inventory, which would ignore the slot silently.
TEST_F(ContainerProtocolHandler, InventoryPositionZeroIsAMessageFaultThatChangesNothing)
{
    const auto inventory = containers->getInventoryContainer();
    // The spy and the loop at the end check that the exception comes before any change: nothing is
    // announced and slots 1 to 11 are still empty.
    QSignalSpy changed(inventory.get(), &TInventoryContainer::inventoryChanged);
    GameserverMessageSetInventory set;
    set.set_inventory_position(static_cast<EInventoryPosition>(0));
    set.mutable_object()->set_type_id(buckleId);
    EXPECT_THROW(handler.handleSetInventoryMessage(set), std::runtime_error);
    GameserverMessageDeleteInventory remove;
    remove.set_inventory_position(static_cast<EInventoryPosition>(0));
    EXPECT_THROW(handler.handleDeleteInventoryMessage(remove), std::runtime_error);
    EXPECT_EQ(changed.count(), 0);
    for (int32_t slot = 1; slot <= 11; ++slot)
        EXPECT_FALSE(inventory->getObject(slot)) << slot;
}

// One data byte in the message means different things by type: the liquid for containers and
// pools, the tier for upgradeable objects, nothing for plain and cumulative ones. So byte 3 on the
// circlet gives tier 3, while byte 9 on the buckle leaves the plain key.
TEST_F(ContainerProtocolHandler, ObjectKeysFollowTheTypeOfTheIdentifier)
{
    struct TCase {
        const char* name;
        uint16_t typeId;
        uint32_t dataByte;
        TObjectAppearanceInstanceTypeID expected;
    };
    const std::vector<TCase> cases {
        { "liquid container", flaskId, 5, key(flaskId, TObjectAppearanceInstanceTypeID::KindLiquid, 5) },
        { "another liquid", flaskId, 7, key(flaskId, TObjectAppearanceInstanceTypeID::KindLiquid, 7) },
        { "liquid pool", mudPuddleId, 2, key(mudPuddleId, TObjectAppearanceInstanceTypeID::KindLiquid, 2) },
        { "upgradeable", circletId, 3, key(circletId, TObjectAppearanceInstanceTypeID::KindUpgradeable, 0, 3) },
        { "plain ignores the byte", buckleId, 9, key(buckleId) },
        { "cumulative", pebblesId, 40, key(pebblesId) },
    };
    // All cases travel in one summary, so the two flasks with liquids 5 and 7 must end up under
    // separate keys instead of overwriting each other.
    GameserverMessagePlayerInventory summary;
    for (const TCase& test : cases) {
        InventoryItemInfo* item = summary.add_items();
        item->mutable_object()->set_type_id(test.typeId);
        item->mutable_object()->set_subtype(test.dataByte);
        // The data bytes of the cases differ, so adding them gives every case its own count, 40005
        // for the first and 40007 for the second. A count stored under the wrong key is noticed at
        // once.
        item->set_count(40000 + test.dataByte);
    }
    handler.handlePlayerInventoryMessage(summary);
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(objectInfos->getCount(test.expected), 40000 + test.dataByte) << "counts keep 32 bits";
    }
    // Liquid 6 was not in the summary. The answer is 0, which shows that the liquid is part of the
    // key and that an unknown key is no error.
    EXPECT_EQ(objectInfos->getCount(key(flaskId, TObjectAppearanceInstanceTypeID::KindLiquid, 6)), 0u);
}

TEST_F(ContainerProtocolHandler, InventorySummaryResetsCountsAndObjectInfoNamesKinds)
{
    // The name is stored before any count exists, so the entry for the circlet first holds a name
    // alone.
    GameserverMessageObjectInfo info;
    ObjectInfo* named = info.add_object_infos();
    named->mutable_object()->set_type_id(circletId);
    named->mutable_object()->set_subtype(2);
    named->set_name("copper circlet");
    handler.handleObjectInfoMessage(info);

    GameserverMessagePlayerInventory first;
    for (const uint16_t typeId : { buckleId, circletId }) {
        InventoryItemInfo* item = first.add_items();
        item->mutable_object()->set_type_id(typeId);
        item->mutable_object()->set_subtype(2);
        item->set_count(70000);
    }
    handler.handlePlayerInventoryMessage(first);
    // A summary describes the whole inventory, so an empty one sets the earlier counts of 70000
    // back to 0 instead of leaving them as they were.
    handler.handlePlayerInventoryMessage(GameserverMessagePlayerInventory {});

    // The key uses the tier 2 that was sent as the data byte. The same byte on the buckle is
    // ignored, so its key has none.
    const auto circlet = key(circletId, TObjectAppearanceInstanceTypeID::KindUpgradeable, 0, 2);
    EXPECT_EQ(objectInfos->getCount(key(buckleId)), 0u);
    EXPECT_EQ(objectInfos->getCount(circlet), 0u);
    EXPECT_EQ(objectInfos->getName(circlet), "copper circlet") << "a known name stays";
}

TEST_F(ContainerProtocolHandler, HundredCountsInOneTurnAnnounceOnce)
{
    QSignalSpy changed(objectInfos.get(), &TObjectAppearanceInstanceInfoStorage::objectInfosChanged);
    GameserverMessagePlayerInventory summary;
    // The loop makes 100 different types, so the summary changes 100 entries, and a signal per
    // entry would show up as a count of 100.
    for (uint32_t typeId = 6000; typeId < 6100; ++typeId) {
        InventoryItemInfo* item = summary.add_items();
        item->mutable_object()->set_type_id(typeId);
        item->set_count(1);
    }
    handler.handlePlayerInventoryMessage(summary);
    // An announcement may wait for the event loop, so pending events are run before counting. The
    // second pass gives a further announcement, queued during the first, the chance to show up.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ContainerProtocolHandler, StashAndSpecialContainers)
{
    QSignalSpy showStash(&handler, &TContainerProtocolMessageHandler::requestShowOrRefreshStashDialog);
    QSignalSpy closeStash(&handler, &TContainerProtocolMessageHandler::requestCloseStashDialog);
    QSignalSpy stashChanged(stash.get(), &TStashStorage::objectCountsChanged);

    // Ambergris is listed twice, with 3 and then 9, and the result must be 9, not the sum of 12.
    // The 80000 pebbles do not fit in 16 bits, so the counts must be wider than that.
    GameserverMessageStash full;
    for (const auto& [typeId, count] : std::vector<std::pair<uint32_t, uint32_t>> { { ambergrisId, 3 },
             { pebblesId, 80000 }, { ambergrisId, 9 } }) {
        AppearanceTypeAndCount* entry = full.add_stowed_objects();
        entry->set_type_id(typeId);
        entry->set_count(count);
    }
    // A free slot number of 65535 stands for a stash without limit; the 12 sent further down is
    // read as a real number of slots.
    full.set_free_slots(65535);
    handler.handleStashMessage(full);
    EXPECT_EQ(stash->getObjectCounts(), (TObjectCounts { { { ambergrisId, 0 }, 9 }, { { pebblesId, 0 }, 80000 } }))
        << "a later entry of a type overwrites an earlier one";
    EXPECT_TRUE(stash->hasUnlimitedSize());

    // Being told that the stash is available must neither clear it nor close its dialog, since the
    // counts arrive in a message of their own.
    GameserverMessageSpecialContainersAvailable available;
    available.set_stash_available(true);
    available.set_market_available(true);
    handler.handleSpecialContainersAvailableMessage(available);
    EXPECT_EQ(stash->getObjectCounts().size(), 2u) << "an available stash keeps its counts";
    EXPECT_TRUE(containers->isSupplyStashAvailable());
    EXPECT_TRUE(containers->isMarketAvailable());
    EXPECT_EQ(closeStash.count(), 0);

    GameserverMessageStash empty;
    empty.set_free_slots(12);
    // Sent twice to separate two signals. The counts change on the first message only, so with the
    // full list that makes two changes, while the dialog request follows each of the three stash
    // messages.
    handler.handleStashMessage(empty);
    handler.handleStashMessage(empty);
    EXPECT_TRUE(stash->getObjectCounts().empty());
    EXPECT_EQ(stash->getRemainingDepotStashSlots(), 12);
    EXPECT_EQ(stashChanged.count(), 2) << "an empty list empties the stash once";
    EXPECT_EQ(showStash.count(), 3) << "every stash message shows or refreshes the dialog";

    // Filled again so that losing the stash has something to clear. When the stash becomes
    // unavailable, the counts go and the dialog is asked to close, once.
    handler.handleStashMessage(full);
    available.set_stash_available(false);
    available.set_market_available(false);
    handler.handleSpecialContainersAvailableMessage(available);
    EXPECT_TRUE(stash->getObjectCounts().empty());
    EXPECT_EQ(closeStash.count(), 1);
    EXPECT_FALSE(containers->isSupplyStashAvailable());
    EXPECT_FALSE(containers->isMarketAvailable());
}

TEST_F(ContainerProtocolHandler, OnlyTheRetrieveErrorDialogIsTheStashs)
{
    QSignalSpy dialogs(&handler, &TContainerProtocolMessageHandler::requestShowStashMessageDialog);
    GameserverMessageShowMessageDialog message;
    message.set_dialog_type(MESSAGE_RETRIEVE_ERROR);
    message.set_text("The crate is locked.");
    handler.handleShowMessageDialogMessage(message);
    // The same text is sent with another dialog type. It must not reach the stash, so the count
    // stays at one.
    message.set_dialog_type(static_cast<EMessageDialogType>(0));
    handler.handleShowMessageDialogMessage(message);
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.at(0).at(0).toString(), "The crate is locked.");
}

TEST_F(ContainerProtocolHandler, DepotSearchResultClearsTheDetailListBeforeOpening)
{
    // Filled before the signals are connected, so this call leaves no event and the clearing later
    // has something to remove.
    detailList->setDetails(circletId, 1, {}, 2, {}, 0, {});
    std::vector<std::string> events;
    // The storage sends one signal for both filling and clearing. The type id read at that moment
    // tells them apart: 0 after clearing, the circlet's id otherwise.
    QObject::connect(detailList.get(), &TDepotSearchDetailListStorage::detailListChanged,
        [&] { events.push_back(detailList->getTypeId() == 0 ? "cleared" : "details"); });
    // Both lambdas write into one list, which makes the order visible. Were the widget opened
    // first, it could still show the details of an earlier search.
    QObject::connect(&handler, &TContainerProtocolMessageHandler::requestOpenDepotSearchWidget,
        [&] { events.push_back("open"); });

    GameserverMessageDepotSearchResult result;
    auto* tiered = result.add_depot_objects();
    tiered->mutable_appearance_type()->set_type_id(circletId);
    tiered->mutable_appearance_type()->set_tier(2);
    tiered->set_count(3);
    // No tier is set here, so the entry is expected under tier 0, next to the circlet under tier
    // 2. The count of 100000 again needs more than 16 bits.
    auto* plainEntry = result.add_depot_objects();
    plainEntry->mutable_appearance_type()->set_type_id(buckleId);
    plainEntry->set_count(100000);
    handler.handleDepotSearchResultMessage(result);

    EXPECT_EQ(events, (std::vector<std::string> { "cleared", "open" }));
    EXPECT_EQ(depotCounts->getObjectCounts(),
        (TObjectCounts { { { circletId, 2 }, 3 }, { { buckleId, 0 }, 100000 } }));
}

TEST_F(ContainerProtocolHandler, DepotSearchDetailList)
{
    struct TCase {
        const char* name;
        // The tier may be missing from the message, which differs from a tier that was sent.
        // Without one the stored tier information must be 0; for tier 2 it is 513, not the bare
        // tier.
        std::optional<uint32_t> tier;
        uint16_t tierInformation;
    };
    const std::vector<TCase> cases { { "without tier", std::nullopt, 0 }, { "tier 2", 2, 513 } };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A new spy per case, so each one expects a single request to open the widget.
        QSignalSpy open(&handler, &TContainerProtocolMessageHandler::requestOpenDepotSearchWidget);
        GameserverMessageDepotSearchDetailList message;
        message.mutable_object_type()->set_type_id(circletId);
        if (test.tier)
            message.mutable_object_type()->set_tier(*test.tier);
        // The total is 7 although two objects follow. The list may be just a part of what the
        // depot holds, so the total has to be taken from the message and not counted.
        message.set_depot_total_count(7);
        message.add_depot_objects()->set_type_id(circletId);
        message.add_depot_objects()->set_type_id(circletId);
        message.set_inbox_total_count(1);
        message.add_inbox_objects()->set_type_id(circletId);
        // Stash entries carry a type and a count and no tier, so they are stored under tier 0 even
        // when the search itself was for tier 2.
        auto* stashed = message.add_stash_objects();
        stashed->set_type_id(circletId);
        stashed->set_count(4);
        handler.handleDepotSearchDetailListMessage(message);

        EXPECT_EQ(open.count(), 1);
        EXPECT_EQ(detailList->getTypeId(), circletId);
        EXPECT_EQ(detailList->getTierInformation(), test.tierInformation);
        EXPECT_EQ(detailList->getDepotObjects().size(), 2u);
        EXPECT_EQ(detailList->getDepotTotal(), 7u);
        EXPECT_EQ(detailList->getInboxObjects().size(), 1u);
        EXPECT_EQ(detailList->getInboxTotal(), 1u);
        EXPECT_EQ(detailList->getStashCounts(), (TObjectCounts { { { circletId, 0 }, 4 } }));
    }
    QSignalSpy close(&handler, &TContainerProtocolMessageHandler::requestCloseDepotSearchWidget);
    handler.handleCloseDepotSearchMessage({});
    EXPECT_EQ(close.count(), 1);
}

TEST_F(ContainerProtocolHandler, WindowRequests)
{
    // 45 objects at 20 per page with first index 20 is the middle page, so both directions lead to
    // another page.
    GameserverMessageContainer paged = containerMessage(3, "deep chest", 45);
    paged.set_first_object_index(20);
    handler.handleContainerMessage(paged);

    handler.requestNextPageForContainer(3);
    // The first request does not move the container; it still starts at index 20 until the server
    // sends a new page. Going back therefore asks for 0, not for 20.
    handler.requestPreviousPageForContainer(3);
    // Container 8 is not open, yet the request is still sent, with the index 0 that the storage
    // answers for an unknown id.
    handler.requestNextPageForContainer(8);
    ASSERT_EQ(seeks.size(), 3u);
    EXPECT_EQ(seeks[0].container_index(), 3u);
    EXPECT_EQ(seeks[0].first_slot(), 40u);
    EXPECT_EQ(seeks[1].first_slot(), 0u);
    EXPECT_EQ(seeks[2].container_index(), 8u);
    EXPECT_EQ(seeks[2].first_slot(), 0u) << "a container that is not open seeks index 0";

    std::vector<uint32_t> closed;
    std::vector<uint32_t> up;
    QObject::connect(&handler, &TContainerProtocolMessageHandler::sendCloseContainerMessage,
        [&](const GameclientMessageCloseContainer& message) { closed.push_back(message.container_index()); });
    QObject::connect(&handler, &TContainerProtocolMessageHandler::sendUpContainerMessage,
        [&](const GameclientMessageUpContainer& message) { up.push_back(message.container_index()); });
    // Both requests only send a message with the container's id. The storage is left alone, since
    // the server may refuse or answer with another container.
    handler.requestCloseContainer(3);
    handler.requestUpContainer(3);
    EXPECT_EQ(closed, std::vector<uint32_t> { 3 });
    EXPECT_EQ(up, std::vector<uint32_t> { 3 });
    EXPECT_TRUE(containers->getContainer(3)) << "the container stays until the server closes it";
}

TEST_F(ContainerProtocolHandler, ObjectInfoRequests)
{
    // The way back from key to message: the liquid 7 and the tier 3 both have to end up in the one
    // subtype field, and the cumulative pebbles send 0.
    TObjectInstanceTypeSet kinds { key(flaskId, TObjectAppearanceInstanceTypeID::KindLiquid, 7),
        key(circletId, TObjectAppearanceInstanceTypeID::KindUpgradeable, 0, 3), key(pebblesId) };
    handler.requestGetObjectsInfo(kinds);
    handler.requestGetObjectsInfo({});
    handler.requestGetObjectInfo(key(buckleId));

    ASSERT_EQ(objectInfoRequests.size(), 3u);
    std::vector<std::pair<uint32_t, uint32_t>> identifiers;
    // Collected as pairs so that one comparison covers ids, subtypes and order. The order is that
    // of the set, not the one in which the keys were listed above.
    for (const ObjectIdentifier& identifier : objectInfoRequests[0].object_identifiers())
        identifiers.emplace_back(identifier.type_id(), identifier.subtype());
    EXPECT_EQ(identifiers, (std::vector<std::pair<uint32_t, uint32_t>> { { pebblesId, 0 }, { flaskId, 7 },
                               { circletId, 3 } }));
    EXPECT_EQ(objectInfoRequests[1].object_identifiers_size(), 0) << "an empty request is still sent";
    // A request for one object uses the same message as a request for several, with a single
    // identifier in its list.
    ASSERT_EQ(objectInfoRequests[2].object_identifiers_size(), 1);
    EXPECT_EQ(objectInfoRequests[2].object_identifiers(0).type_id(), buckleId);
}

} // namespace
} // namespace quarn::container::tests
