// The container's render provider: the inventory's slot records with their overlay texts and
// loot-container tooltips, and the page data of a container window.
#include "ContainerTestAssets.h"
#include "appearances/TExpireObjectAppearanceInstance.h"
#include "appearances/TWearoutObjectAppearanceInstance.h"
#include "config/TClientOptions.h"
#include "container/TContainerRenderProvider.h"
#include "container/TContainerStorage.h"
#include "support/TIdTranslator.h"

#include <gtest/gtest.h>

namespace quarn::container::tests {
namespace {

using appearances::EObjectCategory;

// Feeds a shared container storage and option set with objects and settings, then checks what the
// render provider derives from them for inventory slots and container windows. Each test gets a
// new storage, option set and provider, so slots, markers and options never carry over from one
// test to the next. Within a test the same provider is asked again after the storage or the
// options were changed, and its answer has to reflect the new state. Inventory tests place objects
// in numbered slots and read the record map, while window tests address a container by its id.
class ContainerRenderProviderTest : public ::testing::Test {
protected:
    // Builds the base instance class directly instead of using one of the factory's create
    // functions, so even a container type made this way carries no count, charges or remaining
    // time.
    TContainerObject object(uint16_t typeId)
    {
        return std::make_shared<appearances::TObjectAppearanceInstance>(
            factory->getAppearanceType(appearances::EAppearanceKind::OBJECT, typeId), appearances::TAnimationInfo {});
    }

    // Each call replaces the object in slot 4 and asks for new records, so a loop over cases sees
    // only its current object.
    QString inventoryText(const TContainerObject& slotObject)
    {
        containers->getInventoryContainer()->setObject(4, slotObject);
        return provider.getInventorySlotInformation().at(4).text;
    }

    // Members are built in declaration order and destroyed in reverse, so the translator exists
    // before the other members and outlives them.
    testsupport::TIdTranslator translator;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory = makeContainerTestFactory();
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    std::shared_ptr<TContainerStorage> containers = std::make_shared<TContainerStorage>();
    // Must stay below containers and options: it is initialized from both, and above them it would
    // read pointers that are not constructed yet.
    TContainerRenderProvider provider { containers, options };
};

TEST_F(ContainerRenderProviderTest, EveryInventorySlotHasARecordEmptyOnesToo)
{
    containers->getInventoryContainer()->setObject(6, object(buckleId));
    // The marker id comes first and the slot second: slot 2 must report marker 17.
    containers->setInventoryTutorialMarker(17, 2);
    const std::map<int32_t, TContainerSlotData> records = provider.getInventorySlotInformation();
    // Asserted rather than expected, because at() in the loop throws for a slot without a record.
    ASSERT_EQ(records.size(), 11u);
    for (int32_t slot = 1; slot <= 11; ++slot) {
        SCOPED_TRACE(slot);
        const TContainerSlotData& data = records.at(slot);
        EXPECT_EQ(data.slotId, slot);
        EXPECT_EQ(data.hasObject, slot == 6);
        EXPECT_EQ(data.object != nullptr, slot == 6);
        EXPECT_TRUE(data.acceptsDrop);
        EXPECT_TRUE(data.isUpdatable);
        EXPECT_TRUE(data.text.isEmpty());
        EXPECT_TRUE(data.lootContainerTooltip.isEmpty());
        EXPECT_EQ(data.tutorialMarkerId, slot == 2 ? 17 : 0);
    }
}

TEST_F(ContainerRenderProviderTest, InventoryOverlayTexts)
{
    const auto charges
        = [this](bool hidden) { return factory->createWearoutObjectInstance(dimLanternId, 1200, hidden, {}); };
    const auto expiring
        = [this](bool stopped) { return factory->createExpireObjectInstance(litLanternId, 90000, false, stopped, {}); };
    const auto container = [this](uint32_t amount) {
        return factory->createContainerObjectInstance(travelPackId, false, {}, true, amount, {});
    };
    // The expected texts come from the same helpers with the same amounts, so the cases below test
    // when an overlay appears and not how it is worded. The temporary instance lives until the end
    // of the full expression, which keeps the dereferenced reference valid during the call.
    const QString chargeTexts = appearances::getWearoutChargesTexts(
        static_cast<const appearances::TWearoutObjectAppearanceInstance&>(*charges(false)), true);
    const QString timeTexts = appearances::getDurationOverlayTexts(
        static_cast<const appearances::TExpireObjectAppearanceInstance&>(*expiring(false)), true);
    // With empty expected texts, the cases that show an overlay could not be told from those that
    // suppress it.
    ASSERT_FALSE(chargeTexts.isEmpty());
    ASSERT_FALSE(timeTexts.isEmpty());

    // Only charges and remaining time depend on the options. With showExpire off they stay empty
    // even if showWhenUnused is on; hidden charges need both. Stack and container numbers ignore
    // the options: a stack of 1 shows nothing, 9999 is written out, 12345 is cut down to "12k" and
    // 65000 becomes "65k+".
    const struct {
        const char* name;
        TContainerObject object;
        bool showExpire;
        bool showWhenUnused;
        QString text;
    } cases[] {
        { "stack of 1", factory->createCumulativeObjectInstance(pebblesId, 1, {}), true, true, "" },
        { "stack of 2", factory->createCumulativeObjectInstance(pebblesId, 2, {}), false, false, "2" },
        { "stack of 100", factory->createCumulativeObjectInstance(pebblesId, 100, {}), true, true, "100" },
        { "charges, option 100 off", charges(false), false, true, "" },
        { "charges", charges(false), true, false, chargeTexts },
        { "hidden charges", charges(true), true, false, "" },
        { "hidden charges shown when unused", charges(true), true, true, chargeTexts },
        { "remaining time, option 100 off", expiring(false), false, true, "" },
        { "remaining time", expiring(false), true, false, timeTexts },
        { "a container's own number", container(9999), true, true, "9999" },
        { "thousands", container(12345), false, false, "12k" },
        { "many", container(65000), false, false, "65k+" },
        { "a plain object", object(buckleId), true, true, "" },
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Both options are set for every case, since the option object is shared by the whole loop
        // and would otherwise keep the values of the case before.
        options->setBoolOption(config::EClientOption::ShowExpireInInventory, entry.showExpire);
        options->setBoolOption(config::EClientOption::ShowExpireWhenUnused, entry.showWhenUnused);
        EXPECT_EQ(inventoryText(entry.object), entry.text);
    }
}

TEST_F(ContainerRenderProviderTest, LootContainerTooltipSortsTheCategoryNames)
{
    EXPECT_EQ(lootCategoriesTooltip({}), QString());
    // The first name follows the caption without a separator, and <br> stands only between names,
    // not after the last one.
    const QString expected = QStringLiteral("quickloot_categories_tooltip_caption %1 %2 %3"
                                            "market_category_amulets %1 %2 %3<br>"
                                            "market_category_armors %1 %2 %3<br>"
                                            "market_category_rings %1 %2 %3");
    // A std::set iterates by enumerator value whatever the order written here, while the expected
    // text is ordered by name: amulets, armors, rings.
    const std::set<EObjectCategory> categories { EObjectCategory::CATEGORY_RINGS, EObjectCategory::CATEGORY_ARMORS,
        EObjectCategory::CATEGORY_AMULETS };
    EXPECT_EQ(lootCategoriesTooltip(categories), expected);

    containers->getInventoryContainer()->setObject(
        3, factory->createContainerObjectInstance(travelPackId, true, categories, false, 0, {}));
    EXPECT_EQ(provider.getInventorySlotInformation().at(3).lootContainerTooltip, expected);
    // Replacing the object in the same slot must also remove the tooltip, so nothing of the
    // earlier categories may linger in the record.
    containers->getInventoryContainer()->setObject(
        3, factory->createContainerObjectInstance(travelPackId, false, {}, false, 0, {}));
    EXPECT_TRUE(provider.getInventorySlotInformation().at(3).lootContainerTooltip.isEmpty());
}

TEST_F(ContainerRenderProviderTest, ContainerThatIsNotOpenIsNotFound)
{
    const TContainerRenderInformation information = provider.getContainerInformation(4, true);
    EXPECT_EQ(information.caption, QStringLiteral("container_not_found %1 %2 %3"));
    EXPECT_EQ(information.numberOfPages, 0);
    EXPECT_EQ(information.slotsPerPage, 0);
    // The call passed true, yet the flag stays false: it is not handed back for a container that
    // was not found.
    EXPECT_FALSE(information.callerFlag);
    EXPECT_FALSE(information.containerObject);
    EXPECT_TRUE(information.objects.empty());
    EXPECT_TRUE(information.tutorialMarkerIds.empty());
}

TEST_F(ContainerRenderProviderTest, PageFiguresObjectsAndTutorialMarkers)
{
    // 20 slots per page, 45 objects, the page from 20 on: page 2 of 3.
    TContainerObjects page(20);
    for (TContainerObject& slotObject : page)
        slotObject = object(buckleId);
    const TContainerObject pack = object(travelPackId);
    containers->addContainer(
        std::make_shared<TContainer>(6, pack, QStringLiteral("deep chest"), 20, true, true, false, true, 45, 20, page));

    TContainerRenderInformation information = provider.getContainerInformation(6, true);
    EXPECT_EQ(information.caption, QStringLiteral("Deep Chest"));
    EXPECT_EQ(information.numberOfPages, 3);
    EXPECT_EQ(information.currentPage, 2);
    EXPECT_EQ(information.slotsPerPage, 20);
    // Counts the objects on this page, not the 45 in the whole container.
    EXPECT_EQ(information.numberOfObjects, 20);
    EXPECT_EQ(information.firstIndex, 20);
    EXPECT_TRUE(information.hasParent);
    EXPECT_TRUE(information.isSearchable);
    EXPECT_FALSE(information.isUpdatable);
    EXPECT_TRUE(information.callerFlag);
    EXPECT_EQ(information.containerObject, pack);
    // Compares the shared pointers, so the provider has to pass on the very same instances in slot
    // order; equal copies would fail.
    EXPECT_EQ(information.objects, page);
    EXPECT_TRUE(information.tutorialMarkerIds.empty()) << "no slot of the page has a marker";

    // The arguments are marker id, container id and index. The index counts from the start of the
    // container, not of the page, and this page covers 20 to 39.
    containers->setContainerTutorialMarker(9, 6, 3);
    EXPECT_TRUE(provider.getContainerInformation(6, false).tutorialMarkerIds.empty()) << "index 3 is on page 1";
    containers->setContainerTutorialMarker(9, 6, 23);
    information = provider.getContainerInformation(6, false);
    EXPECT_FALSE(information.callerFlag);
    // One marker on the page is enough for a full list with an entry per slot, 0 meaning none.
    // Index 23 less the first index 20 gives position 3.
    std::vector<int32_t> markers(20, 0);
    markers[3] = 9;
    EXPECT_EQ(information.tutorialMarkerIds, markers);
}

} // namespace
} // namespace quarn::container::tests
