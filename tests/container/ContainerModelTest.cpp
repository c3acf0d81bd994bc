// The container model: page figures, slot changes on the shown page, the inventory's slots and
// counts, the storage's signals and free window ids.
#include "appearances/EmptyAppearanceTypes.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TUpgradeableObjectAppearanceInstance.h"
#include "container/TContainerStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::container::tests {
namespace {

// Four distinct ids; typeOf gives grainId and tiaraId special properties, while the lamp and the
// copper band stay plain objects that differ only in type.
constexpr uint16_t tallowLampId = 4100;
constexpr uint16_t grainId = 4101;
constexpr uint16_t copperBandId = 4102;
constexpr uint16_t tiaraId = 4103;

// Types the instances refer to; they live as long as the test program.
const appearances::TAppearanceType& typeOf(uint16_t id)
{
    // Map nodes stay where they are when further ids are added, so a reference returned for one id
    // remains valid after another id is built.
    static std::map<uint16_t, appearances::TAppearanceType> types;
    auto found = types.find(id);
    if (found == types.end()) {
        appearances::TAppearanceType type = appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OBJECT, id);
        // The properties have to be set before the emplace below, because the map keeps a copy and
        // later changes to the local variable would not reach it.
        type.cumulative = id == grainId;
        if (id == tiaraId)
            type.upgradeClassification = 2;
        found = types.emplace(id, type).first;
    }
    return found->second;
}

TContainerObject plain(uint16_t id)
{
    // Two calls with one id give two instances that share a type but differ as pointers. The tests
    // rely on this when they check which object sits in a slot.
    return std::make_shared<appearances::TObjectAppearanceInstance>(typeOf(id), appearances::TAnimationInfo {});
}

TContainerObject stack(uint8_t count)
{
    // The count is a byte, so one stack holds at most 255. Larger amounts need several stacks, as
    // in the counting test below.
    return std::make_shared<appearances::TCumulativeObjectAppearanceInstance>(
        typeOf(grainId), count, appearances::TAnimationInfo {});
}

TContainerObject tiara(uint8_t tier)
{
    return std::make_shared<appearances::TUpgradeableObjectAppearanceInstance>(
        typeOf(tiaraId), tier, appearances::TAnimationInfo {});
}

TContainerObjects objects(size_t count)
{
    // The list holds separate instances, not one pointer repeated, so comparing two lists also
    // notices objects that changed places.
    TContainerObjects list;
    for (size_t i = 0; i < count; ++i)
        list.push_back(plain(tallowLampId));
    return list;
}

// Builds a container whose numbers need not agree with its content: total and firstIndex are
// passed on as given, while shown decides how many objects the page holds. With the defaults, a
// container can report 45 objects and show none.
std::shared_ptr<TContainer> pagedContainer(uint32_t slotsPerPage, uint32_t total, uint32_t firstIndex,
    bool hasPages = true, size_t shown = 0, TContainerID id = 3)
{
    return std::make_shared<TContainer>(id, plain(tallowLampId), QStringLiteral("old satchel"), slotsPerPage, false,
        false, true, hasPages, total, firstIndex, objects(shown));
}

// The four fields after the name are the input, the rest is what the container must answer. Page
// numbers count from 1, or are 0 without pages, while the first indexes count objects from 0.
struct TPagingCase {
    const char* name;
    uint32_t slotsPerPage;
    uint32_t total;
    uint32_t firstIndex;
    bool hasPages;
    uint32_t pages;
    uint32_t currentPage;
    uint32_t nextFirstIndex;
    uint32_t previousFirstIndex;
    bool firstPage;
    bool lastPage;
};

TEST(TContainer, PageFigures)
{
    // For the middle page, 45 objects at 20 per page fill pages of 20, 20 and 5, so there are 3.
    // First index 20 lies on page 2, whose neighbours start at 40 and 0. At either end the index
    // stays put instead of leaving the range: the last page answers 40 for next, the first answers
    // 0 for previous. Zero slots per page must still give one page, not a division by zero.
    const std::vector<TPagingCase> cases {
        { "middle page", 20, 45, 20, true, 3, 2, 40, 0, false, false },
        { "first page", 20, 45, 0, true, 3, 1, 20, 0, true, false },
        { "last page", 20, 45, 40, true, 3, 3, 40, 20, false, true },
        { "exactly full pages", 10, 30, 20, true, 3, 3, 20, 10, false, true },
        { "empty paged container still has a page", 20, 0, 0, true, 1, 1, 0, 0, true, true },
        { "no pages whatever the totals", 20, 45, 20, false, 0, 0, 20, 0, false, true },
        { "paged with no slots per page", 0, 45, 0, true, 1, 1, 0, 0, true, true },
    };
    for (const TPagingCase& test : cases) {
        SCOPED_TRACE(test.name);
        // No objects are shown here, so the figures can come only from the numbers passed in, not
        // from the length of the list.
        const auto container = pagedContainer(test.slotsPerPage, test.total, test.firstIndex, test.hasPages);
        EXPECT_EQ(container->getNumberOfPages(), test.pages);
        EXPECT_EQ(container->getCurrentPage(), test.currentPage);
        EXPECT_EQ(container->getNextPageFirstIndex(), test.nextFirstIndex);
        EXPECT_EQ(container->getPreviousPageFirstIndex(), test.previousFirstIndex);
        EXPECT_EQ(container->isFirstPage(), test.firstPage);
        EXPECT_EQ(container->isLastPage(), test.lastPage);
    }
}

// The browse field is recognised by its whole name regardless of case, so "browse fields" is an
// ordinary container. The display name raises the first letter of each word and keeps the others:
// "bROWSE fIELD" becomes "BROWSE FIELD". A total of 65534 is taken as exact, while 65535 and 70000
// mean there may be more pages.
TEST(TContainer, NameFlagsAndPossiblyMorePages)
{
    struct TCase {
        QString name;
        uint32_t total;
        QString displayName;
        bool browseField;
        bool possiblyMore;
    };
    const std::vector<TCase> cases {
        { "Browse Field", 65535, "Browse Field", true, true },
        { "bROWSE fIELD", 65534, "BROWSE FIELD", true, false },
        { "browse fields", 70000, "Browse Fields", false, true },
        { "mossy chest", 3, "Mossy Chest", false, false },
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name.toStdString());
        // Built directly because pagedContainer fixes the name. The container object may be null
        // here, as the three getters work from the name and the total.
        const TContainer container(1, nullptr, test.name, 8, false, false, false, true, test.total, 0, {});
        EXPECT_EQ(container.getDisplayName(), test.displayName);
        EXPECT_EQ(container.isBrowseField(), test.browseField);
        EXPECT_EQ(container.hasPossiblyMorePages(), test.possiblyMore);
    }
}

// Indexes passed to the container count through its whole content, while the slots checked here
// count from the start of the page. With first index 4, inserting at 5 lands in slot 1; the page
// would then hold five objects, so the last one drops out and the total rises from 10 to 11.
TEST(TContainer, SlotChangesStayInsideTheShownObjects)
{
    struct TCase {
        const char* name;
        // The second argument is the object to place; the delete cases ignore it.
        std::function<void(TContainer&, const TContainerObject&)> change;
        // Slot the new object ends in, -1 when it is not shown.
        int slot;
        // These two differ on purpose. The page covers indexes 4 to 7, so deleting 9 or 1 lowers
        // the total to 9 but leaves four objects shown.
        uint32_t objectsAfter;
        uint32_t totalAfter;
    };
    // Page 2 of a container with 4 slots per page, 10 objects in all, 4 shown from index 4.
    const std::vector<TCase> cases {
        { "insert into a full page drops the last", [](TContainer& c, const auto& o) { c.insertObjectAt(5, o); },
            1, 4, 11 },
        { "set on the page", [](TContainer& c, const auto& o) { c.setObjectAt(6, o); }, 2, 4, 10 },
        { "delete on the page", [](TContainer& c, const auto&) { c.deleteObjectAt(5); }, -1, 3, 9 },
        { "delete outside the page", [](TContainer& c, const auto&) { c.deleteObjectAt(9); }, -1, 4, 9 },
        { "delete before the page", [](TContainer& c, const auto&) { c.deleteObjectAt(1); }, -1, 4, 9 },
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A new container per case, so the changes do not add up from one row to the next.
        const auto container = pagedContainer(4, 10, 4, true, 4);
        const TContainerObjects before = container->getObjects();
        // A new instance that is in no slot beforehand, so finding its pointer afterwards proves
        // that the change put it there.
        const TContainerObject added = stack(7);
        test.change(*container, added);
        EXPECT_EQ(container->getNumberOfObjects(), test.objectsAfter);
        EXPECT_EQ(container->getTotalObjectCount(), test.totalAfter);
        // The loop checks both directions: the new object must be in the expected slot and in no
        // other. An expected slot of -1 matches no index, so the object must then be absent from
        // the whole page.
        const TContainerObjects after = container->getObjects();
        for (size_t slot = 0; slot < after.size(); ++slot)
            EXPECT_EQ(after[slot] == added, static_cast<int>(slot) == test.slot) << "slot " << slot;
    }
}

TEST(TContainer, SlotsBeyondTheShownObjectsAreNeverTouched)
{
    // 8 slots per page but only 2 objects shown: slot 5 does not exist yet.
    const auto container = pagedContainer(8, 2, 0, true, 2);
    // A copy of the pointers, so the comparison after the set notices a replaced object as well as
    // a changed length.
    const TContainerObjects before = container->getObjects();

    container->setObjectAt(5, stack(3));
    EXPECT_EQ(container->getObjects(), before) << "a slot beyond the list is left alone";
    EXPECT_EQ(container->getObjectAt(5), nullptr);

    // The page holds two objects, so an insert at 5 goes to slot 2, the first free one, without
    // leaving a gap. The total follows from 2 to 3.
    const TContainerObject inserted = stack(4);
    container->insertObjectAt(5, inserted);
    ASSERT_EQ(container->getNumberOfObjects(), 3u);
    EXPECT_EQ(container->getObjectAt(2), inserted) << "an insert beyond the list appends";
    EXPECT_EQ(container->getTotalObjectCount(), 3u);

    // Slot 7 is not in the list, yet the total still drops to 2 while three objects stay shown.
    // The total is kept apart from the list and may be smaller than it.
    container->deleteObjectAt(7);
    EXPECT_EQ(container->getNumberOfObjects(), 3u);
    EXPECT_EQ(container->getTotalObjectCount(), 2u);
}

TEST(TContainer, TotalNeverDropsBelowZero)
{
    // The total is unsigned, so taking one from 0 would wrap round to a huge number.
    const auto container = pagedContainer(4, 0, 0, true, 0);
    container->deleteObjectAt(0);
    EXPECT_EQ(container->getTotalObjectCount(), 0u);
    // Counting up from the held value must give 1, which shows that the delete left no hidden debt
    // behind.
    container->incrementTotalObjectCount();
    EXPECT_EQ(container->getTotalObjectCount(), 1u);
}

TEST(TInventoryContainer, SetObjectAnnouncesOnlyRealChangesOfInventorySlots)
{
    TInventoryContainer inventory;
    const TContainerObject lantern = plain(tallowLampId);
    // Filled before the spy is attached, so this first change is not among the announcements
    // counted below.
    inventory.setObject(5, lantern);
    QSignalSpy changed(&inventory, &TInventoryContainer::inventoryChanged);

    struct TCase {
        const char* name;
        int32_t slot;
        TContainerObject object;
        int announcements;
    };
    // The rows share one inventory and build on each other: the last row expects no signal because
    // the row before it has emptied slot 5. Keep the order when adding cases. Slots 1 to 11 hold
    // objects; 0, 12 and 13 are ignored.
    const std::vector<TCase> cases {
        { "same pointer again", 5, lantern, 0 },
        { "premium slot", 12, plain(tallowLampId), 0 },
        { "blessings slot", 13, plain(tallowLampId), 0 },
        { "slot 0", 0, plain(tallowLampId), 0 },
        { "another instance of the same type", 5, plain(tallowLampId), 1 },
        { "store inbox", 11, plain(tallowLampId), 1 },
        { "emptying", 5, nullptr, 1 },
        { "emptying an empty slot", 5, nullptr, 0 },
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Clears the signals of the previous row, so the count belongs to this row alone.
        changed.clear();
        inventory.setObject(test.slot, test.object);
        EXPECT_EQ(changed.count(), test.announcements);
        // For an ignored slot, no signal is not enough: the object must not have been stored
        // either, so reading the slot gives null.
        if (inventory.isValidSlot(test.slot))
            EXPECT_EQ(inventory.getObject(test.slot), test.object);
        else
            EXPECT_EQ(inventory.getObject(test.slot), nullptr);
    }
}

TEST(TInventoryContainer, CountsObjectsOfATypeBeyondAByte)
{
    // A plain object counts as one, a stack with its own count. Three stacks of 100 must give 300,
    // where a byte would have wrapped to 44. Slot 11, the store inbox, is included.
    struct TCase {
        const char* name;
        std::map<int32_t, TContainerObject> filled;
        uint16_t typeId;
        uint32_t count;
    };
    const std::vector<TCase> cases {
        { "two rings in the hands", { { 5, plain(copperBandId) }, { 6, plain(copperBandId) } }, copperBandId, 2 },
        { "a stack of 100", { { 10, stack(100) } }, grainId, 100 },
        { "stacks of 300 in all", { { 5, stack(100) }, { 6, stack(100) }, { 11, stack(100) } }, grainId, 300 },
        { "other types do not count", { { 5, plain(tallowLampId) }, { 6, stack(50) } }, copperBandId, 0 },
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        TInventoryContainer inventory;
        for (const auto& [slot, object] : test.filled)
            inventory.setObject(slot, object);
        EXPECT_EQ(inventory.countObjectsOfType(test.typeId), test.count);
    }
}

// Unlike counting, this search leaves out the store inbox. An upgradeable object is found only
// when a tier is asked for and equals its own; for a plain object the tier is disregarded, so
// asking for tier 3 still finds it.
TEST(TInventoryContainer, HasObjectLooksAtEquipmentAndTiers)
{
    struct TCase {
        const char* name;
        int32_t slot;
        TContainerObject object;
        uint16_t typeId;
        // When this is false, the tier beside it carries no meaning and is passed as 0.
        bool hasTier;
        uint8_t tier;
        bool found;
    };
    const std::vector<TCase> cases {
        { "plain object in a hand", 5, plain(copperBandId), copperBandId, false, 0, true },
        { "plain object asked with a tier", 5, plain(copperBandId), copperBandId, true, 3, true },
        { "in the store inbox only", 11, plain(copperBandId), copperBandId, false, 0, false },
        { "upgradeable without tier asked", 1, tiara(2), tiaraId, false, 0, false },
        { "upgradeable with its tier", 1, tiara(2), tiaraId, true, 2, true },
        { "upgradeable with another tier", 1, tiara(2), tiaraId, true, 0, false },
        { "nothing of the type", 1, tiara(2), copperBandId, false, 0, false },
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        TInventoryContainer inventory;
        inventory.setObject(test.slot, test.object);
        EXPECT_EQ(inventory.hasObject(test.typeId, test.hasTier, test.tier), test.found);
    }
}

TEST(TContainerStorage, ReportsAddedReplacedAndRemovedContainers)
{
    TContainerStorage storage;
    QSignalSpy updated(&storage, &TContainerStorage::containerUpdated);
    QSignalSpy removed(&storage, &TContainerStorage::containerRemoved);

    // Id 2 is added twice and id 0 once, which makes three updates. Their second argument is true
    // when a container counts as new, and that includes the replacement.
    storage.addContainer(pagedContainer(4, 4, 0, false, 4, 2));
    const auto replacement = pagedContainer(4, 1, 0, false, 1, 2);
    storage.addContainer(replacement);
    storage.addContainer(pagedContainer(4, 0, 0, false, 0, 0));
    ASSERT_EQ(updated.count(), 3);
    for (const auto& arguments : updated)
        EXPECT_TRUE(arguments.at(1).toBool()) << "a reused id is a new container again";
    EXPECT_EQ(storage.getContainer(2), replacement);

    // Removing an id that is not open is silent. The zero also shows that replacing container 2
    // did not report a removal.
    storage.removeContainer(9);
    EXPECT_EQ(removed.count(), 0);
    // The containers were added in the order 2, 0 but are reported as 0, 2, so the order follows
    // the id and not the time of opening.
    storage.removeAllContainers();
    ASSERT_EQ(removed.count(), 2);
    EXPECT_EQ(removed.at(0).at(0).value<TContainerID>(), 0) << "lowest id first";
    EXPECT_EQ(removed.at(1).at(0).value<TContainerID>(), 2);
    EXPECT_EQ(storage.getContainer(2), nullptr);
}

TEST(TContainerStorage, ObjectChangesReachOnlyOpenContainers)
{
    TContainerStorage storage;
    storage.addContainer(pagedContainer(4, 2, 0, false, 2, 1));
    // Attached after the container was added, so the update for opening it is not counted.
    QSignalSpy updated(&storage, &TContainerStorage::containerUpdated);

    storage.createObjectInContainer(1, 0, nullptr);
    EXPECT_EQ(storage.getContainer(1)->getTotalObjectCount(), 3u) << "a create without object only raises the total";
    EXPECT_EQ(storage.getContainer(1)->getNumberOfObjects(), 2u);

    const TContainerObject appended = stack(9);
    // The object passed to a delete is the one that moves up from beyond the page. Slot 0 is
    // removed, the second object moves there and the new one takes slot 1, while the total goes
    // back from 3 to 2.
    storage.deleteObjectInContainer(1, 0, appended);
    EXPECT_EQ(storage.getContainer(1)->getObjectAt(1), appended);
    EXPECT_EQ(storage.getContainer(1)->getTotalObjectCount(), 2u);

    // No container 7 is open, so these four calls must do nothing and send no signal. The two
    // updates counted next come from the create and the delete on container 1.
    storage.changeObjectInContainer(7, 0, appended);
    storage.createObjectInContainer(7, 0, appended);
    storage.deleteObjectInContainer(7, 0, nullptr);
    storage.setContainerTutorialMarker(4, 7, 0);
    ASSERT_EQ(updated.count(), 2);
    for (const auto& arguments : updated) {
        EXPECT_EQ(arguments.at(0).value<TContainerID>(), 1);
        EXPECT_FALSE(arguments.at(1).toBool());
    }
    // Lookups for an id that is not open answer 0 instead of failing.
    EXPECT_EQ(storage.getNextPageFirstIndex(7), 0u);
    EXPECT_EQ(storage.getPreviousPageFirstIndex(7), 0u);
    EXPECT_EQ(storage.toSlotIndex(7, 12), 0u);
}

TEST(TContainerStorage, FreeContainerIdIsTheLowestUnused)
{
    struct TCase {
        const char* name;
        std::vector<TContainerID> open;
        TContainerID free;
    };
    std::vector<TContainerID> all;
    for (TContainerID id = 0; id <= 31; ++id)
        all.push_back(id);
    // In the full list position and id are the same, so erasing position 5 removes id 5.
    std::vector<TContainerID> allButFive = all;
    allButFive.erase(allButFive.begin() + 5);
    // The ids run from 0 to 31. With all of them taken the answer is 31, an id in use, so a caller
    // cannot read the result as proof that the window is free.
    const std::vector<TCase> cases {
        { "none open", {}, 0 },
        { "a gap", { 0, 1, 3 }, 2 },
        { "all but 5", allButFive, 5 },
        { "all 32 open: the server replaces the last window", all, 31 },
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        TContainerStorage storage;
        for (const TContainerID id : test.open)
            storage.addContainer(pagedContainer(4, 0, 0, false, 0, id));
        EXPECT_EQ(storage.getFreeContainerId(), test.free);
    }
}

TEST(TContainerStorage, TutorialMarkersOnSlots)
{
    TContainerStorage storage;
    storage.addContainer(pagedContainer(4, 4, 0, false, 4, 1));
    storage.addContainer(pagedContainer(4, 4, 0, false, 4, 4));
    // The storage owns the inventory and hands out a shared pointer, so markers set through the
    // storage can be read here.
    const auto inventory = storage.getInventoryContainer();
    QSignalSpy inventoryChanged(inventory.get(), &TInventoryContainer::inventoryChanged);
    QSignalSpy updated(&storage, &TContainerStorage::containerUpdated);

    // The marker comes first, then the place: marker 12 on inventory slot 3, marker 13 on
    // container 1. Marker ids and container ids are both plain numbers, so swapped arguments are
    // easy to miss.
    storage.setInventoryTutorialMarker(12, 3);
    storage.setContainerTutorialMarker(13, 1, 255);
    storage.setContainerTutorialMarker(14, 4, 2);
    EXPECT_EQ(inventory->getTutorialMarker(3), 12u);
    EXPECT_EQ(storage.getContainer(1)->getTutorialMarker(0), 13u) << "255 marks the first object";
    EXPECT_EQ(storage.getContainer(4)->getTutorialMarker(2), 14u);
    EXPECT_EQ(inventoryChanged.count(), 1);
    EXPECT_EQ(updated.count(), 2);

    // A marker of 0 means none. Clearing sends one more signal for the inventory and one for each
    // of the two containers, which takes the counts from 1 to 2 and from 2 to 4.
    storage.clearAllTutorialMarkers();
    EXPECT_EQ(inventory->getTutorialMarker(3), 0u);
    EXPECT_EQ(storage.getContainer(1)->getTutorialMarker(0), 0u);
    EXPECT_EQ(storage.getContainer(4)->getTutorialMarker(2), 0u);
    EXPECT_EQ(inventoryChanged.count(), 2);
    EXPECT_EQ(updated.count(), 4) << "every open container is updated";
}

} // namespace
} // namespace quarn::container::tests
