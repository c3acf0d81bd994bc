/*
 * Checks the coordinate value type: ordering, equality, stream output, adding an extent, and
 * conversion to subfield units. Order and equality have to agree, because the type serves as a map
 * key.
 */
#include "shared/TWorldMapCoordinate.h"
#include "shared/TWorldMapExtent.h"
#include "shared/TWorldMapSubfieldCoordinate.h"
#include "shared/TWorldMapSubfieldExtent.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <limits>
#include <map>
#include <sstream>

using quarn::worldmap::TWorldMapCoordinate;
using quarn::worldmap::TWorldMapExtent;
using quarn::worldmap::TWorldMapSubfieldCoordinate;
using quarn::worldmap::TWorldMapSubfieldExtent;

namespace {

// A pair whose order is known; the loop below compares it in both directions.
struct TOrderCase {
    TWorldMapCoordinate lower;
    TWorldMapCoordinate higher;
};

} // namespace

TEST(TWorldMapCoordinate, OrdersByXThenYThenZAsSignedNumbers)
{
    // Each row lets a later component point the other way or stay equal, so only the first
    // differing component may decide. In the last row y = -1 wins over 0 although its z is larger,
    // and an unsigned comparison would fail there.
    const TOrderCase cases[] = {
        { { 1, 5, 0 }, { 2, 0, 0 } },
        { { -1, 9, 9 }, { 0, 0, 0 } },
        { { 3, 4, 15 }, { 3, 5, 0 } },
        { { 3, 4, 6 }, { 3, 4, 7 } },
        { { 0, -1, 0 }, { 0, 0, -5 } },
    };
    for (const TOrderCase& c : cases) {
        EXPECT_TRUE(c.lower < c.higher) << c.lower << " < " << c.higher;
        EXPECT_FALSE(c.higher < c.lower) << c.higher << " < " << c.lower;
        EXPECT_FALSE(c.lower == c.higher);
        EXPECT_TRUE(c.lower != c.higher);
    }
    const TWorldMapCoordinate same(7, 8, 9);
    // An ordered map needs a strict order: a value must not be less than itself, or lookups would
    // miss existing keys.
    EXPECT_FALSE(same < TWorldMapCoordinate(7, 8, 9));
}

TEST(TWorldMapCoordinate, EqualWhenAllThreeComponentsAre)
{
    const TWorldMapCoordinate coordinate(100, 200, 7);
    EXPECT_TRUE(coordinate == TWorldMapCoordinate(100, 200, 7));
    EXPECT_FALSE(coordinate != TWorldMapCoordinate(100, 200, 7));
    for (const TWorldMapCoordinate& other : { TWorldMapCoordinate(101, 200, 7), TWorldMapCoordinate(100, 201, 7),
             TWorldMapCoordinate(100, 200, 8) }) {
        EXPECT_FALSE(coordinate == other) << other;
        EXPECT_TRUE(coordinate != other) << other;
    }
}

TEST(TWorldMapCoordinate, KeysAnOrderedMap)
{
    // The values are the expected ranks, while the entries are listed out of order, so reading the
    // map front to back has to give 1, 2, 3.
    std::map<TWorldMapCoordinate, int> fields { { { 2, 0, 0 }, 3 }, { { -1, 9, 9 }, 1 }, { { 1, 5, 0 }, 2 } };
    std::vector<int> order;
    for (const auto& [coordinate, value] : fields)
        order.push_back(value);
    EXPECT_EQ(order, (std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ(fields.count({ 1, 5, 0 }), 1u);
}

TEST(TWorldMapCoordinate, WritesXYZWithoutSpacesToAStandardStream)
{
    std::ostringstream text;
    text << TWorldMapCoordinate(100, 200, 7) << ' ' << TWorldMapCoordinate(-3, 0, 15);
    EXPECT_EQ(text.str(), "100,200,7 -3,0,15");
}

TEST(TWorldMapCoordinate, WritesThreeNumbersAndTwoCommasToADebugStream)
{
    QString text;
    QDebug(&text).nospace() << TWorldMapCoordinate(100, 200, 7);
    EXPECT_EQ(text, "100,200,7");
    text.clear();
    // Without nospace(), QDebug puts a space after each item it writes; simplified() then drops
    // the trailing one.
    QDebug(&text) << TWorldMapCoordinate(100, 200, 7);
    EXPECT_EQ(text.simplified(), "100 , 200 , 7");
}

TEST(TWorldMapCoordinate, AddingAnExtentAddsEachComponent)
{
    const TWorldMapCoordinate sum(TWorldMapCoordinate(100, 200, 7) + TWorldMapExtent(-1, 2, 3));
    EXPECT_EQ(sum, TWorldMapCoordinate(99, 202, 10));

    // The sum can be held as the plain base coordinate; going back to a specific coordinate type
    // takes an explicit construction, as in the check above.
    const ::shared::TCoordinate pixels
        = TWorldMapSubfieldCoordinate(320, 640, 7) + TWorldMapSubfieldExtent(-16, 8, 0);
    EXPECT_EQ(pixels.x, 304);
    EXPECT_EQ(pixels.y, 648);
    EXPECT_EQ(pixels.z, 7);
}

TEST(TWorldMapCoordinate, AdditionWrapsAroundLikeA32BitInteger)
{
    // Signed overflow is undefined in C++, so the addition must get its wrap in a defined way, for
    // example through unsigned arithmetic. Largest plus 1 has to give the smallest value.
    constexpr int32_t largest = std::numeric_limits<int32_t>::max();
    const TWorldMapCoordinate sum(TWorldMapCoordinate(largest, 0, 0) + TWorldMapExtent(1, 0, 0));
    EXPECT_EQ(sum.x, std::numeric_limits<int32_t>::min());
}

TEST(TWorldMapCoordinate, IsADefaultZeroValueThatAQVariantCarries)
{
    EXPECT_EQ(TWorldMapCoordinate(), TWorldMapCoordinate(0, 0, 0));
    const QVariant variant = QVariant::fromValue(TWorldMapCoordinate(1, 2, 3));
    ASSERT_TRUE(variant.canConvert<TWorldMapCoordinate>());
    EXPECT_EQ(variant.value<TWorldMapCoordinate>(), TWorldMapCoordinate(1, 2, 3));
}

TEST(TWorldMapSubfieldCoordinate, MadeFromAFieldIsItsCentre)
{
    // A field is 32 units wide and its centre lies 16 units in: 100 * 32 + 16 = 3216 and -2 * 32 +
    // 16 = -48. The floor z is not scaled.
    const TWorldMapSubfieldCoordinate centre(TWorldMapCoordinate(100, -2, 7));
    EXPECT_EQ(centre.x, 3216);
    EXPECT_EQ(centre.y, -48);
    EXPECT_EQ(centre.z, 7);
}
