/*
 * Checks how game action contexts compare with each other and how they identify themselves. One
 * function builds a table of context pairs, each with the expected answers of equals and
 * isEquivalent, and a test runs both calls on every pair through the common interface. A second
 * test checks the kind number of each class and, for object types, the type id and variant. The
 * kinds and variants explain many of the comparison results, since contexts of different classes
 * can hold the same numbers.
 */
#include "input/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/TLocationBattleListGameActionContext.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/TLocationDepotSearchDepotItemGameActionContext.h"
#include "input/TLocationDepotSearchInboxItemGameActionContext.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/TLocationNPCChatKeywordGameActionContext.h"
#include "input/TLocationPlayerTradeGameActionContext.h"
#include "input/TLocationUnknownContext.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/TLocationWorldMapGameActionContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "input/TObjectCreatureGameActionContext.h"
#include "input/TUpgradeableObjectApperanceTypeGameActionContext.h"

#include <gtest/gtest.h>

using namespace quarn::input;
using quarn::worldmap::TWorldMapCoordinate;

namespace {

using Context = std::shared_ptr<IGameActionContext>;

// In each row with equal set, equivalent is set too: equivalence is the looser of the two tests,
// and a new row has to keep to that.
struct TComparison {
    const char* description;
    Context a;
    Context b;
    bool equal;
    bool equivalent;
};

// The two differ only in the third value, 7 against 6, which alone has to make the contexts
// differ.
const TWorldMapCoordinate field(32000, 31000, 7);
const TWorldMapCoordinate otherField(32000, 31000, 6);

// Each helper makes a new object on every call, so rows expected to be equal show that values are
// compared and not addresses.
std::vector<TComparison> comparisons()
{
    auto inventory = [](int32_t slot) { return std::make_shared<TLocationInventoryGameActionContext>(slot); };
    // The last two arguments take no part in either comparison: 1, 5, 0, 0 equals 1, 5, 1, 1,
    // while another id or slot makes the contexts differ.
    auto container = [](uint8_t id, int32_t slot, uint8_t first, uint8_t second) {
        return std::make_shared<TLocationContainerWithSlotGameActionContext>(id, slot, first, second);
    };
    auto plain = [](uint16_t type) { return std::make_shared<TObjectApperanceTypeGameActionContext>(type); };
    auto liquid = [](uint16_t type, uint8_t liquid) {
        return std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(type, liquid);
    };
    auto tiered = [](uint16_t type, uint8_t tier) {
        return std::make_shared<TUpgradeableObjectApperanceTypeGameActionContext>(type, tier);
    };
    auto atField = [](const TWorldMapCoordinate& c) { return std::make_shared<TLocationWorldMapCoordinateContext>(c); };
    // A stack position is equivalent to its bare field, in both directions, but positions 2 and 3
    // of one field are not equivalent to each other. Equivalence is therefore not transitive and
    // cannot be used to sort contexts into groups.
    auto onStack = [](const TWorldMapCoordinate& c, int32_t stack) {
        return std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(c, stack);
    };
    auto keyword = [](const char* text) { return std::make_shared<TLocationNPCChatKeywordGameActionContext>(text); };
    auto creature = [](uint32_t id) { return std::make_shared<TObjectCreatureGameActionContext>(id); };
    // Entry 4 of the depot and entry 4 of the inbox share a number but must not match, so the
    // class counts along with the value.
    auto depot = [](int32_t entry) { return std::make_shared<TLocationDepotSearchDepotItemGameActionContext>(entry); };
    auto inbox = [](int32_t entry) { return std::make_shared<TLocationDepotSearchInboxItemGameActionContext>(entry); };
    auto unknown = [] { return std::make_shared<TLocationUnknownContext>(); };
    auto trade = [](uint32_t index, int32_t side) {
        return std::make_shared<TLocationPlayerTradeGameActionContext>(index, side);
    };

    // Kept in a variable so that one object can stand on both sides. An unknown location must not
    // match even itself, so a shortcut that returns true for equal addresses would break this row.
    const Context sameUnknown = unknown();

    // For object types equivalence looks at the type id only: 2874 with liquid 5 is equivalent to
    // plain 2874 and to 2874 with liquid 6, but not to 2875 with liquid 5. Equality also needs the
    // same variant and extra byte, so liquid 2 and tier 2 of type 3000 are equivalent but not
    // equal. An object type and a creature match in neither way, even when both hold 3031.
    return {
        { "same inventory slot", inventory(3), inventory(3), true, true },
        { "other inventory slot", inventory(3), inventory(4), false, false },
        { "container slots differing only in flags", container(1, 5, 0, 0), container(1, 5, 1, 1), true, true },
        { "other container", container(1, 5, 0, 0), container(2, 5, 0, 0), false, false },
        { "other container slot", container(1, 5, 0, 0), container(1, 6, 0, 0), false, false },
        { "battle lists", std::make_shared<TLocationBattleListGameActionContext>(),
            std::make_shared<TLocationBattleListGameActionContext>(), true, true },
        { "world maps", std::make_shared<TLocationWorldMapGameActionContext>(),
            std::make_shared<TLocationWorldMapGameActionContext>(), true, true },
        { "battle list and world map", std::make_shared<TLocationBattleListGameActionContext>(),
            std::make_shared<TLocationWorldMapGameActionContext>(), false, false },
        { "unknown locations", unknown(), unknown(), false, false },
        { "an unknown location with itself", sameUnknown, sameUnknown, false, false },
        { "identical player trade entries", trade(1, 0), trade(1, 0), false, false },
        { "same keyword", keyword("trade"), keyword("trade"), true, true },
        { "other keyword", keyword("trade"), keyword("Trade"), false, false },
        { "same plain type", plain(3031), plain(3031), true, true },
        { "other plain type", plain(3031), plain(3035), false, false },
        { "liquid and plain of one type", liquid(2874, 5), plain(2874), false, true },
        { "plain and liquid of one type", plain(2874), liquid(2874, 5), false, true },
        { "same liquid", liquid(2874, 5), liquid(2874, 5), true, true },
        { "other liquid", liquid(2874, 5), liquid(2874, 6), false, true },
        { "liquid of another type", liquid(2874, 5), liquid(2875, 5), false, false },
        { "same tier", tiered(3000, 2), tiered(3000, 2), true, true },
        { "other tier", tiered(3000, 2), tiered(3000, 1), false, true },
        { "liquid and tier with the same byte", liquid(3000, 2), tiered(3000, 2), false, true },
        { "same creature", creature(0x10000001), creature(0x10000001), true, true },
        { "other creature", creature(0x10000001), creature(0x10000002), false, false },
        { "same field", atField(field), atField(field), true, true },
        { "other floor", atField(field), atField(otherField), false, false },
        { "field and stack on it", atField(field), onStack(field, 2), false, true },
        { "stack and its field", onStack(field, 2), atField(field), false, true },
        { "field and stack on another floor", atField(field), onStack(otherField, 2), false, false },
        { "same stack position", onStack(field, 2), onStack(field, 2), true, true },
        { "other stack position", onStack(field, 2), onStack(field, 3), false, false },
        { "same depot entry", depot(4), depot(4), true, true },
        { "same inbox entry", inbox(4), inbox(4), true, true },
        { "depot and inbox entry", depot(4), inbox(4), false, false },
        { "object type and creature", plain(3031), creature(3031), false, false },
        { "inventory slot and field", inventory(3), atField(field), false, false },
    };
}

TEST(GameActionContexts, EqualityAndEquivalence)
{
    for (const TComparison& comparison : comparisons()) {
        // Both calls go from a to b only, so a pair whose direction matters needs a second row
        // with the sides swapped, as for liquid and plain.
        EXPECT_EQ(comparison.a->equals(*comparison.b), comparison.equal) << comparison.description;
        EXPECT_EQ(comparison.a->isEquivalent(*comparison.b), comparison.equivalent) << comparison.description;
    }
}

// The three object type classes share kind 8, and the variant (0 plain, 1 liquid, 2 with tier)
// tells them apart. Code that goes by the kind alone cannot know which of the three it holds.
TEST(GameActionContexts, KindsAndObjectTypeVariants)
{
    const std::vector<std::pair<Context, int32_t>> kinds {
        { std::make_shared<TLocationInventoryGameActionContext>(1), 0 },
        { std::make_shared<TLocationContainerWithSlotGameActionContext>(1, 1, 0, 0), 1 },
        { std::make_shared<TLocationBattleListGameActionContext>(), 2 },
        { std::make_shared<TLocationWorldMapGameActionContext>(), 3 },
        { std::make_shared<TLocationPlayerTradeGameActionContext>(0, 1), 5 },
        { std::make_shared<TLocationUnknownContext>(), 6 },
        { std::make_shared<TLocationNPCChatKeywordGameActionContext>("hi"), 7 },
        { std::make_shared<TObjectApperanceTypeGameActionContext>(1), 8 },
        { std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(1, 1), 8 },
        { std::make_shared<TUpgradeableObjectApperanceTypeGameActionContext>(1, 1), 8 },
        { std::make_shared<TObjectCreatureGameActionContext>(1), 9 },
        { std::make_shared<TLocationWorldMapCoordinateContext>(field), 10 },
        { std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(field, 1), 11 },
        { std::make_shared<TLocationDepotSearchDepotItemGameActionContext>(1), 12 },
        { std::make_shared<TLocationDepotSearchInboxItemGameActionContext>(1), 13 },
    };
    for (const auto& [context, kind] : kinds)
        EXPECT_EQ(context->getKind(), kind);

    // The liquid and tiered classes convert to the plain one, so type id and variant are read
    // through that shared base.
    const std::vector<std::tuple<std::shared_ptr<TObjectApperanceTypeGameActionContext>, uint16_t, int32_t>> variants {
        { std::make_shared<TObjectApperanceTypeGameActionContext>(3031), 3031, 0 },
        { std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(2874, 5), 2874, 1 },
        { std::make_shared<TUpgradeableObjectApperanceTypeGameActionContext>(3000, 2), 3000, 2 },
    };
    for (const auto& [context, typeId, variant] : variants) {
        EXPECT_EQ(context->getTypeId(), typeId);
        EXPECT_EQ(context->getVariant(), variant);
    }
}

} // namespace
