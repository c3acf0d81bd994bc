/*
 * Converts hand-made protobuf records into appearance types and checks the fields that come out.
 * Most tests start from a minimal record, set the flags or frame groups in question and pass it
 * through convert. They pin down how wide asset numbers are cut to narrower fields, which flags
 * count by presence, when frame groups are replaced by fallback sprites, and how market and NPC
 * trade data are filtered and merged. Bad input mostly ends in a fallback or an unset field; the
 * market vocation test is the one that expects an exception.
 */
#include "AppearanceTestRecords.h"

#include "appearances/AppearanceTypeConversion.h"
#include "appearances/ColorTables.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "support/TIdTranslator.h"

#include <gtest/gtest.h>

namespace quarn::appearances::tests {

namespace {
using protobuf::shared::VOCATION;

// Each call makes its own sheet metadata and keeps no pointer to it, so the returned type itself
// has to hold on to whatever its sprites need.
TAppearanceType convert(const asset::Appearance& record, EAppearanceKind kind = EAppearanceKind::OBJECT)
{
    return createAppearanceType(kind, record, testSpritesheets());
}

// Market data is kept only when tradeAs equals id, so callers choose between the two outcomes with
// the second argument.
asset::Appearance marketRecord(uint32_t id, uint32_t tradeAs)
{
    asset::Appearance record = appearanceRecord(id);
    record.set_name("sword");
    auto* market = record.mutable_flags()->mutable_market();
    market->set_category(protobuf::shared::ITEM_CATEGORY_SWORDS);
    market->set_trade_as_object_id(tradeAs);
    // 65613 does not fit in 16 bits; cutting it leaves 77, which the market test expects.
    market->set_show_as_object_id(0x10000 + 77);
    market->set_minimum_level(20);
    market->add_restrict_to_vocation(protobuf::shared::VOCATION_KNIGHT);
    market->add_restrict_to_vocation(protobuf::shared::VOCATION_NONE);
    return record;
}

// Returns the text instead of throwing, so that a test can also assert success. Exceptions not
// derived from std::runtime_error pass through and fail the test.
std::string conversionError(const asset::Appearance& record)
{
    try {
        convert(record);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}
} // namespace

TEST(AppearanceTypeConversion, TakesIdentityTextsAndFlags)
{
    // 70005 is beyond 16 bits: 70005 - 65536 = 4469, the id expected below.
    asset::Appearance record = appearanceRecord(70000 + 5);
    // The two escaped bytes are one letter in UTF-8; read as Latin-1 they would become two
    // characters and the name would not match.
    record.set_name("r\xC3\xBCstung");
    record.set_description("heavy");
    auto& flags = *record.mutable_flags();
    // Cut to 16 bits: 65686 - 65536 = 150.
    flags.mutable_bank()->set_waypoints(0x10000 + 150);
    flags.set_clip(true);
    flags.set_container(true);
    flags.set_multiuse(true);
    flags.mutable_write()->set_max_text_length(10);
    flags.set_wrap(false);
    flags.set_unpass(true);
    flags.set_unsight(true);
    flags.set_take(true);
    flags.set_hang(true);
    flags.mutable_hook()->set_direction(protobuf::shared::HOOK_TYPE_EAST);
    // Brightness keeps the low byte: 0x107 becomes 7. The colour on the next line is likewise cut
    // from 462 to index 206 before the table lookup.
    flags.mutable_light()->set_brightness(0x107);
    flags.mutable_light()->set_color(0x100 + 206);
    flags.mutable_height()->set_elevation(8);
    flags.mutable_shift()->set_x(4);
    flags.mutable_shift()->set_y(6);
    flags.mutable_clothes()->set_slot(3);
    flags.mutable_default_action()->set_action(protobuf::shared::PLAYER_ACTION_OPEN);
    // Cut to 8 bits, 0x102 becomes 2.
    flags.mutable_upgradeclassification()->set_upgrade_classification(0x102);
    // Cut to 16 bits, 68457 becomes 2921. This flag fills the former type id only, so the expire
    // counterpart stays unset.
    flags.mutable_changedtoexpire()->set_former_object_typeid(0x10000 + 2921);
    flags.set_clockexpire(true);
    flags.set_reverse_addons_north(true);

    // The kind comes from the caller, not the record, so object flags are converted for a missile
    // too.
    const TAppearanceType type = convert(record, EAppearanceKind::MISSILE);
    EXPECT_EQ(type.id, 4469);
    EXPECT_EQ(type.kind, EAppearanceKind::MISSILE);
    EXPECT_EQ(type.name, QString::fromUtf8("r\xC3\xBCstung"));
    EXPECT_EQ(type.description, "heavy");
    EXPECT_TRUE(type.isGround);
    EXPECT_EQ(type.groundWaypoints, 150);
    EXPECT_TRUE(type.clip);
    EXPECT_FALSE(type.bottom);
    EXPECT_TRUE(type.container);
    EXPECT_TRUE(type.multiUse);
    EXPECT_TRUE(type.writable);
    EXPECT_FALSE(type.writableOnce);
    // Presence counts, not the value.
    EXPECT_TRUE(type.wrappable);
    EXPECT_FALSE(type.unwrappable);
    EXPECT_TRUE(type.unpassable);
    EXPECT_TRUE(type.blocksSight);
    EXPECT_TRUE(type.takeable);
    EXPECT_TRUE(type.hangable);
    EXPECT_EQ(type.hookDirection, 2);
    EXPECT_EQ(type.lightBrightness, 7);
    EXPECT_EQ(type.lightColor, colorFromEightBitIndex(206));
    // Without an automap flag the colour stays invalid, which keeps "no colour" apart from black.
    EXPECT_FALSE(type.automapColor.isValid());
    EXPECT_EQ(type.elevation, 8);
    EXPECT_EQ(type.shiftX, 4);
    EXPECT_EQ(type.shiftY, 6);
    EXPECT_EQ(type.clothesSlot, uint16_t(3));
    EXPECT_EQ(type.defaultAction, 3);
    EXPECT_EQ(type.upgradeClassification, uint8_t(2));
    EXPECT_EQ(type.formerObjectTypeId, uint16_t(2921));
    EXPECT_FALSE(type.expireCounterpartTypeId);
    EXPECT_TRUE(type.expire);
    EXPECT_FALSE(type.expireStop);
    EXPECT_TRUE(type.reverseAddonsNorth);
    EXPECT_FALSE(type.reverseAddonsSouth);
    // Without market or cyclopedia flags the category stays 0, which is not the same as
    // CATEGORY_UNSORTED.
    EXPECT_EQ(type.marketCategory, EObjectCategory(0));
    EXPECT_FALSE(type.getMarketProperties());
    EXPECT_FALSE(type.getNpcTradeData());
}

TEST(AppearanceTypeConversion, ARecordWithoutFlagsGivesADefaultType)
{
    const TAppearanceType type = convert(appearanceRecord(7));
    EXPECT_EQ(type.id, 7);
    EXPECT_TRUE(type.name.isEmpty());
    EXPECT_FALSE(type.isGround);
    EXPECT_EQ(type.hookDirection, 0);
    EXPECT_FALSE(type.lightColor.isValid());
    EXPECT_FALSE(type.automapColor.isValid());
    EXPECT_FALSE(type.clothesSlot);
    EXPECT_FALSE(type.defaultAction);
    EXPECT_FALSE(type.upgradeClassification);
    EXPECT_FALSE(type.expire);
}

TEST(AppearanceTypeConversion, FrameGroupsAreKeyedByTheirFixedGroup)
{
    // The groups are added in another order than their keys, and looked up by key below, so the
    // position in the record must not matter.
    asset::Appearance record;
    record.set_id(1);
    addFrameGroup(record, asset::FIXED_FRAME_GROUP_OUTFIT_IDLE, 1, 1, 1, { 1 });
    addFrameGroup(record, asset::FIXED_FRAME_GROUP_OUTFIT_MOVING, 1, 1, 1, { 2 });
    addFrameGroup(record, asset::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, { 3 });
    // A later group of the same key replaces the earlier one.
    addFrameGroup(record, asset::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, { 4 });
    const TAppearanceType type = convert(record);
    // Four groups went in, but two share a key.
    ASSERT_EQ(type.frameGroups.size(), 3u);
    EXPECT_EQ(type.frameGroups.at(EFrameGroup::OUTFIT_IDLE).sprites.at(0)->spriteId, 1u);
    EXPECT_EQ(type.frameGroups.at(EFrameGroup::OUTFIT_MOVING).sprites.at(0)->spriteId, 2u);
    EXPECT_EQ(type.frameGroups.at(EFrameGroup::OBJECT_INITIAL).sprites.at(0)->spriteId, 4u);
}

TEST(AppearanceTypeConversion, TypesWithoutFrameGroupsDrawTheFallbackSprites)
{
    asset::Appearance record;
    record.set_id(3);
    for (const auto kind : { EAppearanceKind::OBJECT, EAppearanceKind::EFFECT, EAppearanceKind::MISSILE }) {
        const TAppearanceType type = convert(record, kind);
        ASSERT_EQ(type.frameGroups.size(), 1u);
        // A type drawn through its initial group must find something there, so the conversion
        // inserts the fallback when the record brings no group.
        EXPECT_EQ(type.frameGroups.at(EFrameGroup::OBJECT_INITIAL), fallbackSpritesInfo());
        // True although the fallback itself is not opaque: with no group in the record, nothing
        // speaks against it. A group that was present but unusable does make this false, as the
        // sprite count test shows.
        EXPECT_TRUE(type.allSpritesOpaque);
    }
    const TAppearanceType outfit = convert(record, EAppearanceKind::OUTFIT);
    // Outfits get all three groups, but only the initial one carries the fallback sprite; idle and
    // moving are default infos without sprites.
    ASSERT_EQ(outfit.frameGroups.size(), 3u);
    EXPECT_EQ(outfit.frameGroups.at(EFrameGroup::OBJECT_INITIAL), fallbackSpritesInfo());
    EXPECT_EQ(outfit.frameGroups.at(EFrameGroup::OUTFIT_IDLE), TAppearanceTypeSpritesInfo());
    EXPECT_EQ(outfit.frameGroups.at(EFrameGroup::OUTFIT_MOVING), TAppearanceTypeSpritesInfo());

    const TAppearanceTypeSpritesInfo& fallback = fallbackSpritesInfo();
    EXPECT_EQ(fallback.patternWidth, 1);
    EXPECT_EQ(fallback.layers, 1);
    EXPECT_TRUE(fallback.boundingBoxesPerDirection.empty());
    // One placeholder sprite with id 0 and a null rectangle, so code that reads the first sprite
    // finds an entry.
    ASSERT_EQ(fallback.sprites.size(), 1u);
    EXPECT_EQ(fallback.sprites[0]->spriteId, 0u);
    EXPECT_TRUE(fallback.sprites[0]->spritesheet.isEmpty());
    EXPECT_TRUE(fallback.sprites[0]->rectangle.isNull());
    EXPECT_FALSE(fallback.hasAnimation);
    EXPECT_FALSE(fallback.opaque);
}

TEST(AppearanceTypeConversion, OutfitsGetTheirMissingIdleOrMovingGroupAsACopy)
{
    for (const auto& [present, missing] : { std::pair { asset::FIXED_FRAME_GROUP_OUTFIT_IDLE, EFrameGroup::OUTFIT_MOVING },
             std::pair { asset::FIXED_FRAME_GROUP_OUTFIT_MOVING, EFrameGroup::OUTFIT_IDLE } }) {
        asset::Appearance record;
        record.set_id(128);
        // Width 4 with four sprites is one complete phase, so the group is valid and can be
        // copied.
        addFrameGroup(record, present, 4, 1, 1, { 1, 2, 3, 4 });
        const TAppearanceType outfit = convert(record, EAppearanceKind::OUTFIT);
        // Two, not three: once an outfit has one of these groups, no initial group is added.
        ASSERT_EQ(outfit.frameGroups.size(), 2u);
        // Picks the group that was present by taking the opposite of the missing one, then
        // compares the two as wholes.
        EXPECT_EQ(outfit.frameGroups.at(missing), outfit.frameGroups.at(EFrameGroup::OUTFIT_IDLE == missing
                                                                            ? EFrameGroup::OUTFIT_MOVING
                                                                            : EFrameGroup::OUTFIT_IDLE));
        EXPECT_EQ(outfit.frameGroups.at(missing).sprites.size(), 4u);
    }
}

TEST(AppearanceTypeConversion, SpriteCountsThatDoNotFitThePatternGetTheFallback)
{
    // The sprite count must be a whole multiple of width x height x depth x layers. A 2x2 pattern
    // with one layer needs 4 per phase: 6 sprites leave a remainder of 2 and give the fallback, 8
    // make two phases. A width of 0 makes the product 0, which no count can be divided by.
    const struct {
        uint32_t width, height, layers;
        std::initializer_list<uint32_t> sprites;
        bool fallback;
    } cases[] = {
        { 2, 2, 1, { 1, 2, 3, 4, 5, 6 }, true },
        { 0, 1, 1, { 1 }, true },
        { 2, 2, 1, { 1, 2, 3, 4, 5, 6, 7, 8 }, false },
        { 1, 1, 2, { 1, 2 }, false },
    };
    for (const auto& entry : cases) {
        asset::Appearance record;
        record.set_id(1);
        // The depth is 1 for each case, set by the helper. Marking the group opaque lets the last
        // check tell a kept group from a replaced one.
        addFrameGroup(record, asset::FIXED_FRAME_GROUP_OBJECT_INITIAL, entry.width, entry.height, entry.layers,
            entry.sprites)
            .set_is_opaque(true);
        const TAppearanceType type = convert(record);
        EXPECT_EQ(type.frameGroups.at(EFrameGroup::OBJECT_INITIAL) == fallbackSpritesInfo(), entry.fallback)
            << entry.width << "x" << entry.height << "x" << entry.layers;
        // The fallback is not opaque.
        EXPECT_EQ(type.allSpritesOpaque, !entry.fallback);
    }
}

TEST(AppearanceTypeConversion, HostilePatternSizesGetTheFallbackWithoutAllocating)
{
    // A pattern 0xFFFFFFFF wide asks for one bounding box per direction; 0x7FFFFFFF in every
    // size makes a product that wraps in 64 bits and could pass a divisibility check.
    const struct {
        uint32_t width, height, depth, layers;
    } cases[] = { { 0xFFFFFFFFu, 1, 1, 1 }, { 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF },
        { 0x10000, 0x10000, 0x10000, 0x10000 } };
    // The last case multiplies to exactly 2^64, which wraps to 0 in 64 bits, so an unchecked
    // remainder would divide by zero.
    for (const auto& c : cases) {
        asset::Appearance record;
        record.set_id(1);
        // Starts as a valid 1x1x1 group with one sprite, so the sizes written below are the sole
        // cause of the fallback.
        asset::SpriteInfo* info = &addFrameGroup(record, asset::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, { 1 });
        info->set_pattern_width(c.width);
        info->set_pattern_height(c.height);
        info->set_pattern_depth(c.depth);
        info->set_layers(c.layers);
        const TAppearanceType type = convert(record);
        EXPECT_EQ(type.frameGroups.at(EFrameGroup::OBJECT_INITIAL), fallbackSpritesInfo()) << c.width;
    }

    // Built directly, bypassing the conversion, to show that the phase count guards itself against
    // sizes that overflow.
    TAppearanceTypeSpritesInfo wrapped;
    wrapped.patternWidth = wrapped.patternHeight = wrapped.patternDepth = wrapped.layers = 0x7FFFFFFF;
    // Four sprites are far fewer than one phase of such a pattern needs, so the right answer is 0;
    // a wrapped product could give something else.
    wrapped.sprites.resize(4);
    EXPECT_EQ(wrapped.getPhaseCount(), 0u);
    // A negative size also gives 0 phases, rather than turning into a huge unsigned number.
    wrapped.patternWidth = -2;
    EXPECT_EQ(wrapped.getPhaseCount(), 0u);
}

TEST(AppearanceTypeConversion, AnObjectWithOnlyAMovingGroupDrawsTheFallback)
{
    asset::Appearance record;
    record.set_id(2);
    // The record is not empty, so testing for missing frame groups alone would overlook it. The
    // lookup of the initial group still has to give the fallback.
    addFrameGroup(record, asset::FIXED_FRAME_GROUP_OUTFIT_MOVING, 1, 1, 1, { 5 });
    for (const auto kind : { EAppearanceKind::OBJECT, EAppearanceKind::EFFECT, EAppearanceKind::MISSILE }) {
        const TAppearanceType type = convert(record, kind);
        EXPECT_EQ(type.getFrameGroupSpriteInfo(EFrameGroup::OBJECT_INITIAL), fallbackSpritesInfo());
    }
}

TEST(AppearanceTypeConversion, AllSpritesOpaqueNeedsEveryGroupOpaque)
{
    asset::Appearance record;
    record.set_id(1);
    addFrameGroup(record, asset::FIXED_FRAME_GROUP_OUTFIT_IDLE, 1, 1, 1, { 1 }).set_is_opaque(true);
    addFrameGroup(record, asset::FIXED_FRAME_GROUP_OUTFIT_MOVING, 1, 1, 1, { 2 });
    // The idle group is opaque but the moving one is not, and one such group is enough to make the
    // type not opaque.
    EXPECT_FALSE(convert(record).allSpritesOpaque);
    // Index 1 is the moving group, as groups keep the order in which they were added.
    record.mutable_frame_group(1)->mutable_sprite_info()->set_is_opaque(true);
    EXPECT_TRUE(convert(record).allSpritesOpaque);
}

TEST(AppearanceTypeConversion, LensHelpIdsOutsideTheirRangeAreDropped)
{
    // Both ends of 1100 to 1112 are kept; the neighbours 1099 and 1113 become 0, not the nearest
    // valid id.
    for (const auto& [assetId, kept] : { std::pair { 1099u, 0 }, std::pair { 1100u, 1100 }, std::pair { 1112u, 1112 },
             std::pair { 1113u, 0 } }) {
        asset::Appearance record = appearanceRecord(1);
        record.mutable_flags()->mutable_lenshelp()->set_id(assetId);
        EXPECT_EQ(convert(record).lensHelpId, kept) << assetId;
    }
}

TEST(AppearanceTypeConversion, MarketDataOfObjectsTradedAsThemselves)
{
    const TAppearanceType sword = convert(marketRecord(3300, 3300));
    ASSERT_TRUE(sword.getMarketProperties());
    EXPECT_EQ(sword.marketProperties->name, "sword");
    EXPECT_EQ(sword.marketProperties->category, EObjectCategory::CATEGORY_SWORDS);
    EXPECT_EQ(sword.marketProperties->showAsObjectId, 77);
    EXPECT_EQ(sword.marketProperties->minimumLevel, 20);
    // The order of the record is kept: knight becomes 1 and none becomes 0, so an explicit "none"
    // remains as an entry.
    EXPECT_EQ(sword.marketProperties->restrictedToVocations, (std::vector<uint8_t> { 1, 0 }));
    EXPECT_EQ(sword.marketCategory, EObjectCategory::CATEGORY_SWORDS);

    // Compared as 32-bit ids: 3300 + 65536 is another object.
    for (const uint32_t other : { 3301u, 3300u + 0x10000 }) {
        const TAppearanceType tradedAsOther = convert(marketRecord(3300, other));
        EXPECT_FALSE(tradedAsOther.getMarketProperties()) << other;
        EXPECT_EQ(tradedAsOther.marketCategory, EObjectCategory(0)) << other;
    }
}

TEST(AppearanceTypeConversion, CyclopediaItemsAreUnsortedUntilTheMarketSortsThem)
{
    // Trades as 3301, so its market flag is ignored and the cyclopedia flag alone decides the
    // category.
    asset::Appearance record = marketRecord(3300, 3301);
    record.mutable_flags()->mutable_cyclopediaitem()->set_cyclopedia_type(3300);
    const TAppearanceType unsorted = convert(record);
    EXPECT_EQ(unsorted.cyclopediaTypeId, uint16_t(3300));
    EXPECT_EQ(unsorted.marketCategory, EObjectCategory::CATEGORY_UNSORTED);

    // Now the object trades as itself, so the market category takes precedence over unsorted.
    record.mutable_flags()->mutable_market()->set_trade_as_object_id(3300);
    EXPECT_EQ(convert(record).marketCategory, EObjectCategory::CATEGORY_SWORDS);
}

TEST(AppearanceTypeConversion, MarketNameOfANamelessObjectIsTranslated)
{
    // Has to be in place before convert runs, because the name is settled during conversion and
    // stored in the market properties.
    const quarn::testsupport::TIdTranslator translator;
    asset::Appearance record = marketRecord(3300, 3300);
    record.clear_name();
    EXPECT_EQ(convert(record).marketProperties->name, "dummy_unknown %1 %2 %3");
}

TEST(AppearanceTypeConversion, MarketVocationsOutsideTheVocationsFailTheConversion)
{
    for (const VOCATION vocation : { protobuf::shared::VOCATION_ANY, protobuf::shared::VOCATION_PROMOTED }) {
        asset::Appearance record = marketRecord(3300, 3300);
        // Added after the two valid vocations of the record, so one bad entry is enough to fail
        // the whole conversion.
        record.mutable_flags()->mutable_market()->add_restrict_to_vocation(vocation);
        EXPECT_EQ(conversionError(record), "unhandled enum value") << vocation;
    }
    // Ignored together with the rest of a market flag that trades as another object.
    asset::Appearance tradedAsOther = marketRecord(3300, 3301);
    tradedAsOther.mutable_flags()->mutable_market()->add_restrict_to_vocation(protobuf::shared::VOCATION_ANY);
    EXPECT_EQ(conversionError(tradedAsOther), "no error");
}

TEST(AppearanceTypeConversion, NpcSalesOfOneNpcAndCurrencyAreMerged)
{
    // These ids are global state, so they are saved and put back for the tests that follow.
    const auto previousIds = specialMeaningAppearanceIds;
    // Set before convert, which compares sale currencies with this id.
    specialMeaningAppearanceIds.goldCoinId = 3031;
    asset::Appearance record = appearanceRecord(2854);
    // Returns the new entry so that a currency can be set on it; entries left without one use the
    // default currency.
    const auto addSale = [&](const char* name, const char* location, uint32_t sale, uint32_t buy) {
        auto* entry = record.mutable_flags()->add_npcsaledata();
        entry->set_name(name);
        entry->set_location(location);
        entry->set_sale_price(sale);
        entry->set_buy_price(buy);
        return entry;
    };
    // Five sales fall into three currencies: the first three count as gold, then object 22118,
    // then the quest flag. The gold ones merge into the highest buy price, 8 of 5, 8 and 1, and
    // the lowest sale price that is not zero, 20 of 30 and 20. The 0 means no sale price and must
    // not win.
    addSale("Trader", "b", 30, 5);
    // 68567 cut to 16 bits is 3031, the gold coin, so this sale joins those without a currency.
    addSale("Trader", "a", 20, 8)->set_currency_object_type_id(0x10000 + 3031);
    addSale("Trader", "c", 0, 1);
    addSale("Trader", "d", 10, 0)->set_currency_object_type_id(22118);
    addSale("Trader", "e", 10, 0)->set_currency_quest_flag_display_name("tokens");
    const TAppearanceType type = convert(record);
    // Restored before the checks, since a failed ASSERT leaves the test at once and would skip it.
    specialMeaningAppearanceIds = previousIds;

    const auto trades = type.getNpcTradeData();
    ASSERT_TRUE(trades);
    ASSERT_EQ(trades->size(), 3u);
    // The gold coin is the default currency.
    const TNpcTradeData& gold = (*trades)[0];
    EXPECT_EQ(gold.npcName, "Trader");
    // Sorted, although the sales were added in the order b, a, c.
    EXPECT_EQ(gold.locations, (std::vector<QString> { "a", "b", "c" }));
    EXPECT_EQ(gold.buyPrice, 8u);
    EXPECT_EQ(gold.salePrice, 20u);
    EXPECT_FALSE(gold.currency);
    EXPECT_EQ((*trades)[1].currency, trade::TNPCTradeCurrency(trade::TObjectTypeCurrency { 22118 }));
    EXPECT_EQ((*trades)[2].currency, trade::TNPCTradeCurrency(trade::TQuestFlagCurrency { "tokens" }));
}

} // namespace quarn::appearances::tests
