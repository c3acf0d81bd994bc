/*
 * Checks the appearance type on its own and then paired with a tier, without loading any asset.
 * Each case builds types by hand and reads them back through lookups, so the expectations describe
 * fallback, merging and equality rules rather than parsing. The helpers above the cases turn
 * results into plain values: a width that marks a frame group, an exception text, and a trade with
 * fixed locations.
 */
#include "appearances/TAppearanceType.h"
#include "appearances/TUpgradeableAppearanceType.h"

#include <gtest/gtest.h>

namespace quarn::appearances::tests {

namespace {
// The width serves as a tag: with the other fields left at their defaults, it shows which inserted
// group a lookup returned.
TAppearanceTypeSpritesInfo spritesInfoOfWidth(int32_t width)
{
    TAppearanceTypeSpritesInfo info;
    info.patternWidth = width;
    return info;
}

// Turns a failed lookup into its message so that it can be compared in one line. Only
// std::invalid_argument is caught; an exception of another type escapes and fails the calling
// test.
std::string frameGroupError(const TAppearanceType& type, EFrameGroup group)
{
    try {
        type.getFrameGroupSpriteInfo(group);
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "no error";
}

// The location is the same in each trade, so a merged entry shows whether repeated locations are
// dropped.
TNpcTradeData trade(const char* npc, std::optional<trade::TNPCTradeCurrency> currency, uint32_t sale, uint32_t buy)
{
    return TNpcTradeData { npc, { "x" }, sale, buy, std::move(currency) };
}
} // namespace

TEST(TAppearanceType, DefaultTypeIsEmpty)
{
    const TAppearanceType type;
    EXPECT_EQ(type.id, 0);
    EXPECT_EQ(type.kind, EAppearanceKind::OBJECT);
    EXPECT_FALSE(type.allSpritesOpaque);
    EXPECT_FALSE(type.lightColor.isValid());
    EXPECT_TRUE(type.frameGroups.empty());
    EXPECT_FALSE(type.getMarketProperties());
    EXPECT_FALSE(type.getNpcTradeData());
}

TEST(TAppearanceType, InitialGroupFallsBackToTheIdleGroupOnly)
{
    TAppearanceType outfit;
    outfit.insertFrameGroup(EFrameGroup::OUTFIT_IDLE, spritesInfoOfWidth(4));
    outfit.insertFrameGroup(EFrameGroup::OUTFIT_MOVING, spritesInfoOfWidth(2));
    // No initial group was inserted, so the idle group of width 4 answers, not the moving one of
    // width 2. A request for OTHER has no such substitute and throws.
    EXPECT_EQ(outfit.getFrameGroupSpriteInfo(EFrameGroup::OBJECT_INITIAL).patternWidth, 4);
    EXPECT_EQ(outfit.getFrameGroupSpriteInfo(EFrameGroup::OUTFIT_MOVING).patternWidth, 2);
    EXPECT_EQ(frameGroupError(outfit, EFrameGroup::OTHER), "invalid frame group requested");

    TAppearanceType object;
    object.insertFrameGroup(EFrameGroup::OBJECT_INITIAL, spritesInfoOfWidth(3));
    // Inserting a group a second time replaces the first, so width 5 is read back and not 3.
    object.insertFrameGroup(EFrameGroup::OBJECT_INITIAL, spritesInfoOfWidth(5));
    EXPECT_EQ(object.getFrameGroupSpriteInfo(EFrameGroup::OBJECT_INITIAL).patternWidth, 5);
    // The fallback runs one way: an initial group does not stand in for a missing idle group.
    EXPECT_EQ(frameGroupError(object, EFrameGroup::OUTFIT_IDLE), "invalid frame group requested");
    EXPECT_EQ(frameGroupError(TAppearanceType(), EFrameGroup::OBJECT_INITIAL), "invalid frame group requested");
}

TEST(TAppearanceType, SalePriceMergeKeepsTheLowestNonZeroPrice)
{
    const struct {
        // Zero means no sale price, so it never wins the minimum: 0 and 15 give 15, while 20 and
        // 15 give 15. Both orders are listed because the zero may come from the stored or from the
        // added trade.
        uint32_t first, second, merged;
    } cases[] = { { 0, 15, 15 }, { 20, 0, 20 }, { 20, 15, 15 }, { 10, 15, 10 } };
    for (const auto& entry : cases) {
        TAppearanceType type;
        type.addNpcTradeData(trade("Npc", std::nullopt, entry.first, 3));
        type.addNpcTradeData(trade("Npc", std::nullopt, entry.second, 2));
        ASSERT_EQ(type.getNpcTradeData()->size(), 1u);
        EXPECT_EQ(type.getNpcTradeData()->front().salePrice, entry.merged) << entry.first << " " << entry.second;
        // Prices merge separately: the buy price stays 3 although the later trade brings 2,
        // whichever sale price was kept.
        EXPECT_EQ(type.getNpcTradeData()->front().buyPrice, 3u);
        EXPECT_EQ(type.getNpcTradeData()->front().locations, (std::vector<QString> { "x" }));
    }
}

TEST(TAppearanceType, NpcTradesMergeOnlyWithTheSameNpcAndCurrency)
{
    TAppearanceType type;
    type.addNpcTradeData(trade("Npc", std::nullopt, 1, 1));
    // No currency is the same as object type 0.
    type.addNpcTradeData(trade("Npc", trade::TObjectTypeCurrency { 0 }, 1, 1));
    // From here on, a different name, a different object type or a different kind of currency
    // opens an entry of its own; only the repeated "tokens" flag joins an existing one.
    type.addNpcTradeData(trade("Other", std::nullopt, 1, 1));
    type.addNpcTradeData(trade("Npc", trade::TObjectTypeCurrency { 5 }, 1, 1));
    type.addNpcTradeData(trade("Npc", trade::TQuestFlagCurrency { "tokens" }, 1, 1));
    type.addNpcTradeData(trade("Npc", trade::TQuestFlagCurrency { "tokens" }, 1, 1));
    // The flag named "0" must not be confused with object type 0, which would happen if currencies
    // were compared by their text alone. The five entries are no currency, the other NPC, object
    // type 5, "tokens" and "0".
    type.addNpcTradeData(trade("Npc", trade::TQuestFlagCurrency { "0" }, 1, 1));
    EXPECT_EQ(type.getNpcTradeData()->size(), 5u);
}

TEST(TAppearanceType, StashableObjectsAreCumulativeMarketObjects)
{
    TAppearanceType type;
    type.cumulative = true;
    EXPECT_FALSE(type.isStashable());
    // Empty market properties are enough: their presence counts, not their contents. Neither they
    // nor the cumulative flag suffice alone.
    type.marketProperties = std::make_shared<TAppearanceMarketProperties>();
    EXPECT_TRUE(type.isStashable());
    type.cumulative = false;
    EXPECT_FALSE(type.isStashable());
}

TEST(TUpgradeableAppearanceType, EqualByIdKindAndTier)
{
    TAppearanceType sword;
    sword.id = 3300;
    // The copy differs in name only, which equality ignores, whereas the outfit below shares the
    // id 3300 and differs in kind.
    TAppearanceType named = sword;
    named.name = "other name";
    TAppearanceType outfit = sword;
    outfit.kind = EAppearanceKind::OUTFIT;

    EXPECT_EQ((TUpgradeableAppearanceType { sword, std::nullopt }), (TUpgradeableAppearanceType { named, std::nullopt }));
    EXPECT_EQ((TUpgradeableAppearanceType { sword, 2 }), (TUpgradeableAppearanceType { named, 2 }));
    EXPECT_NE((TUpgradeableAppearanceType { sword, 2 }), (TUpgradeableAppearanceType { sword, 1 }));
    // Tier 0 is a tier of its own and not the same as having none, so the optional must not be
    // flattened to a number.
    EXPECT_NE((TUpgradeableAppearanceType { sword, 0 }), (TUpgradeableAppearanceType { sword, std::nullopt }));
    EXPECT_NE((TUpgradeableAppearanceType { sword, 1 }), (TUpgradeableAppearanceType { outfit, 1 }));
}

} // namespace quarn::appearances::tests
