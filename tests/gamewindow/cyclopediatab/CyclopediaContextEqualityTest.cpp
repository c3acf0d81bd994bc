/*
 * Compares three cyclopedia context types through their == and != operators, one changed field at
 * a time. Each test builds a base context and a table of named changes, and expectContextEquality
 * applies each change to its own copy of the base before comparing the two. The first case of each
 * table changes nothing and must stay equal, which shows that the later inequalities come from the
 * changed field alone. The house test goes on to compare NaN and signed zero scales directly,
 * since these separate numeric comparison from comparison of raw bytes.
 */
#include "gamewindow/cyclopediatab/THousesInfoCyclopediaContext.h"
#include "gamewindow/cyclopediatab/TItemInfoCyclopediaContext.h"
#include "gamewindow/cyclopediatab/TMonsterInfoCyclopediaContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace quarn::gamewindow::tests {
namespace {

// A context changed from a base one, and whether it still equals the base.
template <class TContext> struct TContextChangeCase {
    const char* name;
    // Edits the copy in place. An empty body leaves it equal to the base.
    std::function<void(TContext&)> change;
    bool equal;
};

template <class TContext>
void expectContextEquality(const TContext& base, const std::vector<TContextChangeCase<TContext>>& cases)
{
    // The copy is made anew for each case, so changes never add up and a failure points to one
    // field. Equality is checked with the operands both ways round, which would catch an operator
    // that treats its two sides differently.
    for (const TContextChangeCase<TContext>& test : cases) {
        SCOPED_TRACE(test.name);
        TContext changed = base;
        test.change(changed);
        EXPECT_EQ(base == changed, test.equal);
        EXPECT_EQ(changed == base, test.equal);
        EXPECT_EQ(base != changed, !test.equal);
    }
}

TEST(CyclopediaContextEquality, ItemContextsDifferInAnyField)
{
    // Each flag case below writes the opposite of the value here. A case that repeated the base
    // value would change nothing and fail.
    const TItemInfoCyclopediaContext base { 12, "Halberd", true, false, true, false, 3390 };
    using C = TItemInfoCyclopediaContext;
    expectContextEquality<C>(base,
        {
            { "a copy", [](C&) {}, true },
            { "category", [](C& c) { c.categoryIdentifier = -1; }, false },
            { "name filter case", [](C& c) { c.nameFilter = "halberd"; }, false },
            { "level filter", [](C& c) { c.filterByLevel = false; }, false },
            { "vocation filter", [](C& c) { c.filterByVocation = true; }, false },
            { "only the third flag", [](C& c) { c.onlyOneHandWeapons = false; }, false },
            { "two-hand flag", [](C& c) { c.onlyTwoHandWeapons = true; }, false },
            { "selected type", [](C& c) { c.selectedObjectTypeId = 0; }, false },
        });
}

TEST(CyclopediaContextEquality, MonsterContextsDifferInAnyField)
{
    // The changes are near misses: "Reptile" is a prefix of "Reptiles", "Marsh" differs only in
    // case, and 418 is next to 417.
    const TMonsterInfoCyclopediaContext base { 2, 1, "Reptiles", "marsh", 3, 417 };
    using C = TMonsterInfoCyclopediaContext;
    expectContextEquality<C>(base,
        {
            { "a copy", [](C&) {}, true },
            { "view", [](C& c) { c.dialogState = 1; }, false },
            { "classification page", [](C& c) { c.classificationPage = 0; }, false },
            { "classification", [](C& c) { c.classification = "Reptile"; }, false },
            { "search text", [](C& c) { c.searchText = "Marsh"; }, false },
            { "races page", [](C& c) { c.racesPage = 4; }, false },
            { "race", [](C& c) { c.raceId = 418; }, false },
        });
}

TEST(CyclopediaContextEquality, HouseContextsCompareTheirPositionAndScaleLikeNumbers)
{
    const THousesInfoCyclopediaContext base { "Velmarch", 1, 2, 3, 70011, { 32160, 31552, 7 }, 1.5f };
    using C = THousesInfoCyclopediaContext;
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    expectContextEquality<C>(base,
        {
            { "a copy", [](C&) {}, true },
            { "town", [](C& c) { c.town = "Velmarch "; }, false },
            { "state filter", [](C& c) { c.stateFilter = 0; }, false },
            { "house type", [](C& c) { c.houseType = 0; }, false },
            { "sort order", [](C& c) { c.sortOrder = 0; }, false },
            { "house", [](C& c) { c.houseId = 70012; }, false },
            { "only the floor", [](C& c) { c.center.z = 6; }, false },
            { "centre x", [](C& c) { c.center.x += 1; }, false },
            { "centre y", [](C& c) { c.center.y -= 1; }, false },
            { "scale", [](C& c) { c.scaleFactor = 2.0f; }, false },
            { "NaN scale", [=](C& c) { c.scaleFactor = notANumber; }, false },
        });

    THousesInfoCyclopediaContext withNaN = base;
    withNaN.scaleFactor = notANumber;
    EXPECT_FALSE(withNaN == withNaN) << "a NaN scale never compares equal, not even to itself";
    THousesInfoCyclopediaContext zero = base;
    zero.scaleFactor = 0.0f;
    // 0.0f and -0.0f differ in their sign bit but are equal as floats, so a bytewise comparison
    // would fail here.
    THousesInfoCyclopediaContext negativeZero = base;
    negativeZero.scaleFactor = -0.0f;
    EXPECT_TRUE(zero == negativeZero);
}

} // namespace
} // namespace quarn::gamewindow::tests
