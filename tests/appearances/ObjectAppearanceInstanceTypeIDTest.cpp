/*
 * Checks the value that identifies an object's appearance, as a key in ordered sets and as a
 * payload in a QVariant. The default ordering looks at every field, while the alternative
 * comparison merges entries that differ only in count, kind or hook direction. Sets make both
 * rules visible through the number of entries that survive.
 */
#include "appearances/TObjectAppearanceInstanceTypeID.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

using namespace quarn::appearances;

namespace {

using Identity = TObjectAppearanceInstanceTypeID;

TEST(ObjectAppearanceInstanceTypeIDTest, EveryFieldTellsIdentitiesApartInASet)
{
    const std::set<Identity> identities {
        { 100, Identity::KindPlain, 0, 0, 0, 0 },
        { 100, Identity::KindCumulative, 0, 1, 0, 0 },
        { 100, Identity::KindCumulative, 0, 2, 0, 0 },
        { 100, Identity::KindLiquid, 3, 0, 0, 0 },
        { 100, Identity::KindHangable, 0, 0, 1, 0 },
        { 100, Identity::KindUpgradeable, 0, 0, 0, 1 },
        { 101, Identity::KindPlain, 0, 0, 0, 0 },
        { 100, Identity::KindPlain, 0, 0, 0, 0 },
    };
    // Eight entries are listed, but the last repeats the first.
    EXPECT_EQ(identities.size(), 7u);
    EXPECT_EQ(identities.begin()->typeId, 100);
    EXPECT_EQ(identities.rbegin()->typeId, 101);
}

TEST(ObjectAppearanceInstanceTypeIDTest, ComparingWithoutCountKeepsOneEntryPerTypeLiquidAndTier)
{
    const std::set<Identity, TCompareWithoutCount> identities {
        { 100, Identity::KindCumulative, 0, 1, 0, 0 },
        { 100, Identity::KindCumulative, 0, 99, 0, 0 },
        // Kind and hook direction are not compared either.
        { 100, Identity::KindHangable, 0, 0, 2, 0 },
        { 100, Identity::KindLiquid, 3, 0, 0, 0 },
        { 100, Identity::KindUpgradeable, 0, 0, 0, 1 },
        { 99, Identity::KindUpgradeable, 0, 0, 0, 5 },
    };
    // The first three entries agree in type, liquid and tier and become one. The check must stop
    // the test, as the steps below rely on a second entry.
    ASSERT_EQ(identities.size(), 4u);
    // Type id first, then liquid, then tier.
    std::vector<std::tuple<uint16_t, uint8_t, uint8_t>> order;
    for (const Identity& identity : identities)
        order.emplace_back(identity.typeId, identity.liquid, identity.tier);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(identities.begin()->count, 0);
    // Of the merged entries the first listed remains, with count 1 rather than 99.
    EXPECT_EQ(std::next(identities.begin())->count, 1);
}

TEST(ObjectAppearanceInstanceTypeIDTest, TravelsInAQVariantUnderTheNameSignalsUse)
{
    // Looking a type up by name works only after registration, and the name here is the bare one
    // without its namespace.
    registerObjectAppearanceInstanceTypeIDMetaType();
    EXPECT_EQ(QMetaType::type("TObjectAppearanceInstanceTypeID"), qMetaTypeId<Identity>());
    const Identity identity { 3031, Identity::KindLiquid, 4, 0, 0, 0 };
    EXPECT_EQ(QVariant::fromValue(identity).value<Identity>(), identity);
}

} // namespace
