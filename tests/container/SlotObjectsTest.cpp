// The QML slot objects: which signals a new slot record sends, in which order, and the count
// and tooltip texts of an item slot.
#include "ContainerTestAssets.h"
#include "container/TContainerSlotQmlInformation.h"
#include "container/TQMLItemSlotData.h"
#include "shared/TextFormatters.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::container::tests {
namespace {

// Records the names of the slot's signals in the order they arrive.
std::vector<std::string> recordSignals(TContainerSlotQmlInformation& slot, const TContainerSlotData& data)
{
    // Filled by the connected lambdas while setSlotData runs, so it holds the names in the order
    // of emission, with a repeat for a signal sent twice.
    std::vector<std::string> names;
    // Pairs each signal with the name used in the expected lists. The order of this table has no
    // effect on the result, because a name is added only when its signal arrives.
    const std::vector<std::pair<const char*, void (TContainerSlotQmlInformation::*)()>> watched {
        { "text", &TContainerSlotQmlInformation::textChanged },
        { "slotID", &TContainerSlotQmlInformation::slotIDChanged },
        { "appearance", &TContainerSlotQmlInformation::appearanceChanged },
        { "acceptsDrop", &TContainerSlotQmlInformation::acceptsDropChanged },
        { "isUpdatable", &TContainerSlotQmlInformation::isUpdatableChanged },
        { "tutorialMarkerID", &TContainerSlotQmlInformation::tutorialMarkerIDChanged },
        { "lootContainerTooltip", &TContainerSlotQmlInformation::lootContainerTooltipChanged },
    };
    // Kept so that the connections can be cut again before the function returns.
    std::vector<QMetaObject::Connection> connections;
    // The init capture copies the name, because C++17 lambdas cannot capture a structured binding
    // directly. The list of names is captured by reference, and the lambda runs inside the emit,
    // so the order is exact.
    for (const auto& [name, signal] : watched)
        connections.push_back(QObject::connect(&slot, signal, [&names, name = name] { names.push_back(name); }));
    slot.setSlotData(data);
    // The lambdas refer to the local list, and the slot outlives this call. A later signal of the
    // slot would otherwise write to a list that is gone.
    for (const auto& connection : connections)
        QObject::disconnect(connection);
    return names;
}

// Each case changes a copy of the same base record and compares the whole list of signals, so a
// missing, an additional or a misplaced signal fails it.
TEST(TContainerSlotQmlInformation, ChangedFieldsAreAnnouncedInTheirOrder)
{
    const auto factory = makeContainerTestFactory();
    const auto& buckleType = factory->getAppearanceType(appearances::EAppearanceKind::OBJECT, buckleId);
    const TContainerObject buckle
        = std::make_shared<appearances::TObjectAppearanceInstance>(buckleType, appearances::TAnimationInfo {});
    // The fields not set here keep their defaults. The last case relies on those defaults being
    // different from the values it sets.
    TContainerSlotData base;
    base.slotId = 3;
    base.object = buckle;
    base.text = "2";
    base.hasObject = true;

    struct TCase {
        const char* name;
        std::function<void(TContainerSlotData&)> change;
        std::vector<std::string> expected;
    };
    // The flag for having an object has no signal among the watched ones, so changing it alone
    // must leave the list empty.
    const std::vector<TCase> cases {
        { "nothing", [](TContainerSlotData&) {}, {} },
        { "has-object alone", [](TContainerSlotData& d) { d.hasObject = false; }, {} },
        { "another instance of the same type",
            [&](TContainerSlotData& d) {
                // The new instance has the same type and animation info as the base object. That
                // it is still announced shows that the instance counts, not what it looks like.
                d.object = std::make_shared<appearances::TObjectAppearanceInstance>(
                    buckleType, appearances::TAnimationInfo {});
            },
            { "appearance" } },
        { "everything",
            [](TContainerSlotData& d) {
                // Each value differs from the base, for example slot 3 becomes 4 and the text "2"
                // becomes empty. A value equal to the base would drop its signal from the expected
                // list.
                d.slotId = 4;
                d.object = nullptr;
                d.text = "";
                d.acceptsDrop = true;
                d.isUpdatable = true;
                d.tutorialMarkerId = 9;
                d.lootContainerTooltip = "Loot";
            },
            { "text", "slotID", "appearance", "acceptsDrop", "isUpdatable", "tutorialMarkerID",
                "lootContainerTooltip" } },
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        TContainerSlotQmlInformation slot;
        // The base record goes in before recordSignals connects, so the signals of the first
        // filling are not counted.
        slot.setSlotData(base);
        TContainerSlotData next = base;
        test.change(next);
        EXPECT_EQ(recordSignals(slot, next), test.expected);
    }
}

// The same slot is filled twice, so the second record also shows that nothing of the first object
// is left.
TEST(TContainerSlotQmlInformation, ObjectPropertiesWithAndWithoutObject)
{
    const auto factory = makeContainerTestFactory();
    TContainerSlotQmlInformation slot;
    // Without an object the id is 0, but the count is 1 and not 0.
    EXPECT_EQ(slot.objectID(), 0);
    EXPECT_EQ(slot.objectCount(), 1);

    TContainerSlotData data;
    // The count comes from the object itself, here 37, since the record has no count set.
    data.object = factory->createCumulativeObjectInstance(pebblesId, 37, {});
    slot.setSlotData(data);
    EXPECT_EQ(slot.objectID(), pebblesId);
    EXPECT_EQ(slot.objectCount(), 37);
    data.object = factory->createUpgradeableObjectInstance(circletId, 2, {});
    slot.setSlotData(data);
    // The circlet has a tier and no count, so the count falls back to 1 instead of staying at the
    // 37 of the pebbles.
    EXPECT_EQ(slot.upgradeTier(), 2);
    EXPECT_EQ(slot.objectCount(), 1);
}

// The count string carries four spellings in one string: grouped, plain, thousands and millions.
// The thousands and millions are cut, not rounded: 1500 gives "1k" and 2500000 gives "2500k" and
// "2kk".
TEST(TQMLItemSlotData, CountAndTooltipTexts)
{
    const QString separator = ::shared::textVariantSeparator;
    struct TCase {
        uint32_t count;
        QString name;
        int cumulativeCount;
        QStringList countVariants;
        QString tooltip;
    };
    // The cumulative count stops at 255, so 1000 gives 255 while the texts still show 1,000. An
    // empty name gives an empty tooltip, even with a count of 1500.
    const std::vector<TCase> cases {
        { 5, "glass bead", 5, { "5", "5", "0k", "0kk" }, "5x glass bead" },
        { 255, "glass bead", 255, { "255", "255", "0k", "0kk" }, "255x glass bead" },
        { 1000, "glass bead", 255, { "1,000", "1000", "1k", "0kk" }, "1,000x glass bead" },
        { 1500, "", 255, { "1,500", "1500", "1k", "0kk" }, "" },
        { 2500000, "fern seed", 255, { "2,500,000", "2500000", "2500k", "2kk" }, "2,500,000x fern seed" },
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.count);
        const TQMLItemSlotData item(pebblesId, pebblesId, test.count, test.name);
        EXPECT_EQ(item.cumulativeCount(), test.cumulativeCount);
        // Splitting at the shared separator checks the number of variants and their order
        // together.
        EXPECT_EQ(item.countString().split(separator), test.countVariants);
        EXPECT_EQ(item.tooltipString(), test.tooltip);
    }
}

// The ids run against the alphabet on purpose of the comparison: "apple" with id 12 still comes
// before "bean" with id 3, so the id decides only between equal names.
TEST(TQMLItemSlotData, SortsByNameIgnoringCaseThenByType)
{
    const TQMLItemSlotData apple(12, 12, 1, "apple");
    const TQMLItemSlotData bigApple(10, 10, 1, "Apple");
    const TQMLItemSlotData bean(3, 3, 1, "bean");
    EXPECT_TRUE(bigApple < apple) << "equal names go by type id";
    EXPECT_FALSE(apple < bigApple);
    EXPECT_TRUE(apple < bean);
    // A comparison by id alone would say true here, as 3 is less than 10.
    EXPECT_FALSE(bean < bigApple);

    TQMLItemSlotData changing(3, 3, 1, "bean");
    QSignalSpy counted(&changing, &TQMLItemSlotData::countChanged);
    // The item already has count 1, so this call sends nothing. Only the change to 4 is counted.
    changing.setCount(1);
    changing.setCount(4);
    EXPECT_EQ(counted.count(), 1);
}

} // namespace
} // namespace quarn::container::tests
