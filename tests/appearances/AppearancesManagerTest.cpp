/*
 * Drives the appearances manager from serialized asset records through loading, postprocessing and
 * the lookups built on them. The fixture shares one spritesheet manager between both steps, and
 * postprocessing comes after a load because it needs loaded effects and objects. Loading also
 * writes the global special ids, which outlive a manager and so are reset after each test. Failed
 * loads are held to leaving earlier results in place, and the later cases derive trader name lists
 * from invented products.
 */
#include "AppearanceTestRecords.h"

#include "appearances/TAppearancesManager.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "syntheticassets/TSyntheticAssetSet.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace quarn::appearances::tests {

namespace {
using quarn::syntheticassets::TSyntheticAssetSet;

// Keeps the order of the list, so comparing the result with a vector also pins the order in which
// the manager returns its types.
std::vector<uint16_t> idsOf(const std::vector<TAppearanceType>& types)
{
    std::vector<uint16_t> ids;
    for (const auto& type : types)
        ids.push_back(type.id);
    return ids;
}
} // namespace

class TAppearancesManagerTest : public ::testing::Test {
protected:
    // A load writes this global, so without the reset the ids of one test would still be set when
    // the next one starts.
    void TearDown() override { specialMeaningAppearanceIds = TSpecialMeaningAppearanceIds(); }

    // The records are serialized first, so each load goes through the manager's own parsing
    // instead of receiving ready-made objects.
    void load(const asset::Appearances& appearances) { manager.loadAppearances(serialized(appearances), spritesheets); }

    // Loads and returns the message of the expected exception, or "no error" when the load
    // succeeds. TException states the type the caller relies on; an unrelated one is not caught
    // and fails the test.
    template <typename TException> std::string loadError(const asset::Appearances& appearances)
    {
        try {
            load(appearances);
        } catch (const TException& error) {
            return error.what();
        }
        return "no error";
    }

    std::shared_ptr<sprites::TSpritesheetsMetadataManager> spritesheets = testSpritesheets();
    TAppearancesManager manager;
};

TEST_F(TAppearancesManagerTest, IsEmptyBeforeTheFirstLoad)
{
    for (const auto kind :
        { EAppearanceKind::OBJECT, EAppearanceKind::OUTFIT, EAppearanceKind::EFFECT, EAppearanceKind::MISSILE })
        EXPECT_FALSE(manager.hasAppearanceType(kind, 0));
    EXPECT_THROW(manager.getAppearanceType(EAppearanceKind::EFFECT, 1), std::invalid_argument);
    // A kind outside the enum is a different error from an unknown id: std::out_of_range instead
    // of std::invalid_argument.
    EXPECT_THROW(manager.getAppearanceType(EAppearanceKind(7), 1), std::out_of_range);
    EXPECT_FALSE(manager.getSpecialAppearancesForProtocolParsing().isCumulative(0));
    // Comparing addresses shows that managers without a load refer to one common empty object
    // instead of each holding its own.
    EXPECT_EQ(&manager.getSpecialAppearancesForProtocolParsing(),
        &TAppearancesManager().getSpecialAppearancesForProtocolParsing());
    // The pointers handed out before a load are not null, so callers may use them without waiting
    // for the assets.
    ASSERT_TRUE(manager.getUseableAppearances());
    EXPECT_EQ(manager.getUseableAppearances()->size(), 0u);
    EXPECT_TRUE(manager.getMarketAppearanceTypes().empty());
    ASSERT_TRUE(manager.getAppearanceTypeSpritesheetMapping());
}

TEST_F(TAppearancesManagerTest, LoadsTheSyntheticAsset)
{
    asset::Appearances appearances = syntheticAppearances();
    // The flag has to be set before the load, since the manager sees only the serialized bytes and
    // not later changes to the records.
    objectOf(appearances, 2921).mutable_flags()->set_multiuse(true);
    load(appearances);

    EXPECT_EQ(specialMeaningAppearanceIds.goldCoinId, TSyntheticAssetSet::GoldCoinId);
    EXPECT_EQ(specialMeaningAppearanceIds.platinumCoinId, TSyntheticAssetSet::PlatinumCoinId);
    EXPECT_EQ(specialMeaningAppearanceIds.crystalCoinId, TSyntheticAssetSet::CrystalCoinId);
    EXPECT_EQ(specialMeaningAppearanceIds.quarnCoinId, TSyntheticAssetSet::QuarnCoinId);
    EXPECT_EQ(specialMeaningAppearanceIds.stampedLetterId, TSyntheticAssetSet::StampedLetterId);
    EXPECT_EQ(specialMeaningAppearanceIds.supplyStashId, TSyntheticAssetSet::SupplyStashId);
    EXPECT_EQ(specialMeaningAppearanceIds.standardRewardChestId, TSyntheticAssetSet::StandardRewardChestId);

    const TAppearanceType& backpack = manager.getAppearanceType(EAppearanceKind::OBJECT, 2854);
    EXPECT_EQ(backpack.name, "backpack");
    EXPECT_TRUE(backpack.container);
    EXPECT_EQ(manager.getAppearanceType(EAppearanceKind::OUTFIT, 128).name, "human");
    EXPECT_EQ(manager.getAppearanceType(EAppearanceKind::MISSILE, 2).name, "fireball");
    EXPECT_TRUE(manager.hasAppearanceType(EAppearanceKind::EFFECT, 13));
    // Effect ids may have gaps; an id that is missing between others is reported as absent.
    EXPECT_FALSE(manager.hasAppearanceType(EAppearanceKind::EFFECT, 4));

    const auto& special = manager.getSpecialAppearancesForProtocolParsing();
    EXPECT_TRUE(special.isCumulative(TSyntheticAssetSet::GoldCoinId));
    EXPECT_TRUE(special.isLiquid(104));
    EXPECT_TRUE(special.isContainer(2854));
    EXPECT_TRUE(special.isShowOffSocket(105));
    EXPECT_TRUE(special.isUpgradeable(3300));
    EXPECT_TRUE(special.isWearOut(3051));
    EXPECT_TRUE(special.isExpire(2920));
    EXPECT_TRUE(special.isExpireStop(3052));
    // The reverse checks make sure each flag fills its own set only: the backpack is a container
    // but not cumulative, the gold coin the other way round.
    EXPECT_FALSE(special.isCumulative(2854));
    EXPECT_FALSE(special.isContainer(TSyntheticAssetSet::GoldCoinId));
    // The torch is used, the striker and the draughts used with a target.
    EXPECT_TRUE(manager.getUseableAppearances()->isUseable(2921));
    EXPECT_TRUE(manager.getUseableAppearances()->isUseable(3462));
    EXPECT_TRUE(manager.getUseableAppearances()->isUseable(7876));
    EXPECT_TRUE(manager.getUseableAppearances()->isUseable(268));
    // The exact size rules out further useable ids beyond the four named above.
    EXPECT_EQ(manager.getUseableAppearances()->size(), 4u);

    // The ids are expected in ascending order, so these lists may not follow some other order,
    // such as that of names.
    EXPECT_EQ(idsOf(manager.getMarketAppearanceTypes()),
        (std::vector<uint16_t> { 2854, 2921, 3031, 3035, 3043, 3300, 3508 }));
    // The backpack's traders, and the local world's trader of torches and swords.
    EXPECT_EQ(idsOf(manager.getNpcTradeAppearanceTypes()), (std::vector<uint16_t> { 2854, 2921, 3300 }));
    EXPECT_EQ(idsOf(manager.getCyclopediaAppearanceTypes()),
        (std::vector<uint16_t> { 2854, 2921, 3031, 3035, 3043, 3300, 3508 }));

    // The lit torch burns down to the torch: both know each other.
    EXPECT_EQ(manager.getAppearanceType(EAppearanceKind::OBJECT, 2920).expireCounterpartTypeId, uint16_t(2921));
    EXPECT_EQ(manager.getAppearanceType(EAppearanceKind::OBJECT, 2921).expireCounterpartTypeId, uint16_t(2920));
    // A type without an expiry partner has an empty optional, not the id 0.
    EXPECT_FALSE(manager.getAppearanceType(EAppearanceKind::OBJECT, 2854).expireCounterpartTypeId);
}

TEST_F(TAppearancesManagerTest, UnknownIdsNameTheirKind)
{
    load(syntheticAppearances());
    // 65000 still fits into sixteen bits, so the message has to show it unchanged. The pairs tie
    // each kind to the word used for it in the text.
    for (const auto& [kind, message] : { std::pair { EAppearanceKind::OBJECT, "OBJECTS" },
             std::pair { EAppearanceKind::OUTFIT, "OUTFITS" }, std::pair { EAppearanceKind::EFFECT, "EFFECTS" },
             std::pair { EAppearanceKind::MISSILE, "MISSILES" } }) {
        try {
            manager.getAppearanceType(kind, 65000);
            // Reached only if the lookup did not throw; the streamed word tells which kind of the
            // loop was at fault.
            ADD_FAILURE() << message;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), std::string("The TAppearanceType::ID 65000 does not exist in ") + message + "!");
        }
    }
}

TEST_F(TAppearancesManagerTest, PostprocessingAddsTheInvisibleOutfitAndTheGoldCategory)
{
    load(syntheticAppearances());
    // Loading alone makes neither the invisible outfit nor the gold category; both come from this
    // second step.
    manager.postprocessAppearances(*spritesheets);

    const TAppearanceType& invisible = manager.getAppearanceType(EAppearanceKind::OUTFIT, 0);
    EXPECT_EQ(invisible.kind, EAppearanceKind::OUTFIT);
    // The shift of 8 in both directions is set on the outfit itself and is not part of the sprite
    // info compared below.
    EXPECT_EQ(invisible.shiftX, 8);
    EXPECT_EQ(invisible.shiftY, 8);
    // Taken as a copy, since the two animation fields are changed below to describe the outfit
    // while the effect's own info must stay as it is.
    TAppearanceTypeSpritesInfo expected = manager.getAppearanceType(EAppearanceKind::EFFECT, 13)
                                              .getFrameGroupSpriteInfo(EFrameGroup::OBJECT_INITIAL);
    // These two checks prove that the effect starts out different. Were it already endless and
    // synchronized, the comparison below could not tell an adapted animation from a plain copy.
    EXPECT_EQ(expected.animation.loopType, TAppearanceTypeAnimation::LoopPingPong);
    EXPECT_FALSE(expected.animation.synchronized);
    expected.animation.synchronized = true;
    expected.animation.loopType = TAppearanceTypeAnimation::LoopEndless;
    // Both groups carry the same sprites, so the outfit looks alike whether its wearer stands or
    // walks, and nothing else is added.
    ASSERT_EQ(invisible.frameGroups.size(), 2u);
    EXPECT_EQ(invisible.frameGroups.at(EFrameGroup::OUTFIT_IDLE), expected);
    EXPECT_EQ(invisible.frameGroups.at(EFrameGroup::OUTFIT_MOVING), expected);

    for (const uint16_t coin : { 3031, 3035, 3043 })
        EXPECT_EQ(manager.getAppearanceType(EAppearanceKind::OBJECT, coin).marketCategory,
            EObjectCategory::CATEGORY_GOLD)
            << coin;
    // The market's types agree: the coins are its gold too.
    std::map<uint16_t, EObjectCategory> marketCategories;
    // The market list consists of whole TAppearanceType values, so a category changed on the
    // objects does not by itself show up there. Collecting by id allows each coin to be looked up.
    for (const TAppearanceType& type : manager.getMarketAppearanceTypes())
        marketCategories[type.id] = type.marketCategory;
    for (const uint16_t coin : { 3031, 3035, 3043 })
        EXPECT_EQ(marketCategories[coin], EObjectCategory::CATEGORY_GOLD) << coin;
    EXPECT_EQ(marketCategories[2921], EObjectCategory::CATEGORY_TOOLS) << "the others keep theirs";
    // The Quarn coin is a special id as well, but it is not turned into gold and keeps category 0.
    EXPECT_EQ(manager.getAppearanceType(EAppearanceKind::OBJECT, TSyntheticAssetSet::QuarnCoinId).marketCategory,
        EObjectCategory(0));

    const auto& mapping = *manager.getAppearanceTypeSpritesheetMapping();
    // The mapping covers the added outfit too, under the sheet its borrowed sprites lie on. A
    // mapping made before the outfit existed would lack it.
    EXPECT_EQ(mapping.getSpritesheetIDs(invisible), (std::set<QString> { "sheet-b.bmp" }));
    EXPECT_EQ(mapping.getSpritesheetIDs(manager.getAppearanceType(EAppearanceKind::OBJECT, 100)),
        (std::set<QString> { "sheet-a.bmp" }));
}

TEST_F(TAppearancesManagerTest, PostprocessingNeedsEffect13)
{
    // The synthetic set has the swirl; without it the invisible outfit cannot be made.
    const asset::Appearances synthetic = TSyntheticAssetSet::appearances();
    asset::Appearances appearances = synthetic;
    // The effects are copied back one by one without number 13, while objects, outfits and
    // missiles stay complete, so that the missing effect is the only possible cause of the
    // failure.
    appearances.clear_effect();
    for (const auto& effect : synthetic.effect()) {
        if (effect.id() != 13)
            *appearances.add_effect() = effect;
    }
    // Guards the premise: if the set held no effect 13, nothing would have been removed and the
    // failure below would prove little.
    ASSERT_LT(appearances.effect_size(), synthetic.effect_size());
    // The load itself accepts an asset without the effect; only postprocessing asks for it and
    // passes on the lookup's exception.
    load(appearances);
    try {
        manager.postprocessAppearances(*spritesheets);
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "The TAppearanceType::ID 13 does not exist in EFFECTS!");
    }
}

TEST_F(TAppearancesManagerTest, AnAssetWithoutSpecialIdsInventsNoCoins)
{
    asset::Appearances appearances;
    *appearances.add_effect() = appearanceRecord(13);
    *appearances.add_object() = appearanceRecord(100);
    // Stands for a value left by an earlier asset. The load must overwrite it with 0 and not
    // merely skip an id that the asset does not give.
    specialMeaningAppearanceIds.goldCoinId = 3031;
    load(appearances);
    EXPECT_EQ(specialMeaningAppearanceIds.goldCoinId, 0);
    EXPECT_EQ(specialMeaningAppearanceIds.standardRewardChestId, 0);
    manager.postprocessAppearances(*spritesheets);
    // With all coin ids at 0, marking the coins must not create an object 0 as a side effect of
    // looking it up.
    EXPECT_FALSE(manager.hasAppearanceType(EAppearanceKind::OBJECT, 0));

    // An object 0 of the asset is then the "coin".
    *appearances.add_object() = appearanceRecord(0);
    // Here the coin ids are still 0, but an object with that id now exists, so it is the one that
    // receives the gold category.
    load(appearances);
    manager.postprocessAppearances(*spritesheets);
    EXPECT_EQ(manager.getAppearanceType(EAppearanceKind::OBJECT, 0).marketCategory, EObjectCategory::CATEGORY_GOLD);
}

TEST_F(TAppearancesManagerTest, IdsAreCutToSixteenBitsAndTheLaterRecordWins)
{
    asset::Appearances appearances;
    // 70000 - 65536 = 4464, so this record and the next one share an id after the cut.
    asset::Appearance first = appearanceRecord(70000);
    first.set_name("first");
    asset::Appearance second = appearanceRecord(4464);
    second.set_name("second");
    *appearances.add_object() = first;
    *appearances.add_object() = second;
    load(appearances);
    const TAppearanceType& type = manager.getAppearanceType(EAppearanceKind::OBJECT, 4464);
    EXPECT_EQ(type.id, 4464);
    EXPECT_EQ(type.name, "second");
    int objects = 0;
    // The comma expression counts the visit and returns true to go on. One visit means that the
    // second record replaced the first instead of standing beside it.
    manager.forEachAppearanceType([&](const TAppearanceType&) { return ++objects, true; });
    EXPECT_EQ(objects, 1);
}

TEST_F(TAppearancesManagerTest, ForEachVisitsKindsInOrderAndStopsWhenAsked)
{
    load(syntheticAppearances());
    std::vector<std::pair<EAppearanceKind, uint16_t>> visited;
    // Returning false ends the whole walk, not just the current kind, so only object 100 is seen.
    manager.forEachAppearanceType([&](const TAppearanceType& type) {
        visited.emplace_back(type.kind, type.id);
        return false;
    });
    EXPECT_EQ(visited, (std::vector<std::pair<EAppearanceKind, uint16_t>> { { EAppearanceKind::OBJECT, 100 } }));

    visited.clear();
    manager.forEachAppearanceType([&](const TAppearanceType& type) {
        visited.emplace_back(type.kind, type.id);
        return true;
    });
    ASSERT_FALSE(visited.empty());
    // Pairs compare by kind first and then by id, so sorted means that kinds follow their enum
    // order and ids ascend within each kind.
    EXPECT_TRUE(std::is_sorted(visited.begin(), visited.end()));
    EXPECT_EQ(visited.back(), std::pair(EAppearanceKind::MISSILE, uint16_t(2)));
}

TEST_F(TAppearancesManagerTest, SpecialSetsMustBeDisjoint)
{
    const struct {
        // The lambdas capture nothing and therefore convert to plain function pointers, which lets
        // each row carry its own way of setting flags.
        void (*setFlags)(asset::AppearanceFlags&);
        const char* message;
    } cases[] = {
        { [](asset::AppearanceFlags& flags) {
             flags.set_cumulative(true);
             flags.set_container(true);
         },
            "A container appearances can't be at the same time a cumulative appearance and vice versa" },
        { [](asset::AppearanceFlags& flags) {
             flags.set_expire(true);
             flags.set_expirestop(true);
         },
            "A expire appearances can't be at the same time a expirestop appearances and vice versa" },
        { [](asset::AppearanceFlags& flags) {
             flags.set_liquidcontainer(true);
             flags.set_wearout(true);
         },
            "A liquid appearance can't be at the same time a wearout appearances and vice versa" },
    };
    for (const auto& entry : cases) {
        // Each row starts from a fresh asset with a single object, so the two flags of the row are
        // the only clash and the exact message tells which pair was found.
        asset::Appearances appearances;
        asset::Appearance record = appearanceRecord(500);
        entry.setFlags(*record.mutable_flags());
        *appearances.add_object() = record;
        EXPECT_EQ(loadError<std::invalid_argument>(appearances), entry.message);
    }
}

TEST_F(TAppearancesManagerTest, AFailedLoadLeavesTheManagerAsItWas)
{
    load(syntheticAppearances());

    asset::Appearances broken;
    // The broken asset also carries valid changes, a new gold coin id and an effect 99. If the
    // manager applied records as it read them, these would remain after the failure.
    broken.mutable_special_meaning_appearance_ids()->set_gold_coin_id(7);
    *broken.add_effect() = appearanceRecord(99);
    asset::Appearance both = appearanceRecord(3031);
    // Cumulative and container exclude each other, so this object makes the load fail. It uses the
    // id 3031 of an object already loaded, so a partial replacement would be seen there too.
    both.mutable_flags()->set_cumulative(true);
    both.mutable_flags()->set_container(true);
    both.mutable_flags()->set_multiuse(true);
    *broken.add_object() = both;
    EXPECT_NE(loadError<std::invalid_argument>(broken), "no error");

    // The global ids belong to the rollback as well, although they lie outside the manager.
    EXPECT_EQ(specialMeaningAppearanceIds.goldCoinId, TSyntheticAssetSet::GoldCoinId);
    EXPECT_FALSE(manager.hasAppearanceType(EAppearanceKind::EFFECT, 99));
    EXPECT_TRUE(manager.hasAppearanceType(EAppearanceKind::EFFECT, 13));
    EXPECT_FALSE(manager.getAppearanceType(EAppearanceKind::OBJECT, 3031).container);
    EXPECT_TRUE(manager.getSpecialAppearancesForProtocolParsing().isContainer(2854));
    EXPECT_EQ(manager.getMarketAppearanceTypes().size(), 7u);
    // The failed record was marked multiuse, so finding it here would mean that the useable ids
    // had been filled before the checks passed.
    EXPECT_FALSE(manager.getUseableAppearances()->isUseable(3031));
}

TEST_F(TAppearancesManagerTest, BadRecordsFailTheLoad)
{
    asset::Appearances orphan;
    asset::Appearance record = appearanceRecord(3001);
    // Object 3001 names 3000 as its former type, but the asset has no such object. The link cannot
    // be made, and the load fails with std::out_of_range.
    record.mutable_flags()->mutable_changedtoexpire()->set_former_object_typeid(3000);
    *orphan.add_object() = record;
    EXPECT_NE(loadError<std::out_of_range>(orphan), "no error");

    asset::Appearances paired = orphan;
    *paired.add_object() = appearanceRecord(3000);
    // The partner now exists but its record comes after the one that names it, so linking must not
    // depend on the order of the records. Both sides get the other's id.
    load(paired);
    EXPECT_EQ(manager.getAppearanceType(EAppearanceKind::OBJECT, 3000).expireCounterpartTypeId, uint16_t(3001));
    EXPECT_EQ(manager.getAppearanceType(EAppearanceKind::OBJECT, 3001).expireCounterpartTypeId, uint16_t(3000));

    asset::Appearances anyVocation;
    asset::Appearance sword = appearanceRecord(3300);
    auto* market = sword.mutable_flags()->mutable_market();
    market->set_trade_as_object_id(3300);
    // Any vocation is a value of the enum, yet it is not accepted as a restriction: the load
    // throws std::runtime_error instead of reading it as no restriction.
    market->add_restrict_to_vocation(protobuf::shared::VOCATION_ANY);
    *anyVocation.add_object() = sword;
    EXPECT_EQ(loadError<std::runtime_error>(anyVocation), "unhandled enum value");
}

} // namespace quarn::appearances::tests

namespace quarn::appearances::tests {

namespace {

// Invented traders: Orvella Brisk buys ten kinds of stackable creature products, Dunmar Hatch nine that
// count and four that do not; the excluded trader of the stash list buys ten as well.
asset::Appearances appearancesWithTraders()
{
    asset::Appearances appearances = syntheticAppearances();
    // Adds one product with its buyers. Without market data the product has no category, so that
    // argument is then ignored.
    auto addProduct = [&](uint32_t id, bool stackable, bool market, protobuf::shared::ITEM_CATEGORY category,
                          std::vector<std::pair<const char*, uint32_t>> buyers) {
        asset::Appearance& record = *appearances.add_object();
        // The assignment replaces the whole record, so it has to come before the flags are filled
        // in.
        record = appearanceRecord(id);
        auto& flags = *record.mutable_flags();
        flags.set_cumulative(stackable);
        flags.set_take(true);
        if (market) {
            flags.mutable_market()->set_category(category);
            flags.mutable_market()->set_trade_as_object_id(id);
        }
        for (const auto& [name, buyPrice] : buyers) {
            auto& trader = *flags.add_npcsaledata();
            trader.set_name(name);
            trader.set_location("Cindermoor");
            trader.set_buy_price(buyPrice);
        }
    };
    const auto creatureProducts = protobuf::shared::ITEM_CATEGORY_CREATURE_PRODUCTS;
    for (uint32_t id = 6001; id <= 6010; ++id) {
        // Ids 6001 to 6010 give the first two traders ten kinds each, while the third stops at
        // 6009 and stays one short.
        std::vector<std::pair<const char*, uint32_t>> buyers { { "Orvella Brisk", 12 }, { "Tom", 3 } };
        if (id <= 6009)
            buyers.push_back({ "Dunmar Hatch", 7 });
        addProduct(id, true, true, creatureProducts, buyers);
    }
    // Each of these four misses one condition: 6011 is not stackable, 6012 has no market data,
    // 6013 is bought for 0, and 6014 has another category. Counting any of them by mistake would
    // lift the trader from nine kinds to ten and into the list.
    addProduct(6011, false, true, creatureProducts, { { "Dunmar Hatch", 7 } });
    addProduct(6012, true, false, creatureProducts, { { "Dunmar Hatch", 7 } });
    addProduct(6013, true, true, creatureProducts, { { "Dunmar Hatch", 0 } });
    addProduct(6014, true, true, protobuf::shared::ITEM_CATEGORY_VALUABLES, { { "Dunmar Hatch", 7 } });
    return appearances;
}

// These names are in the stash list whatever the asset holds, even before a load.
const std::set<QString> stashAdditions { "Talila", "Tamoril", "Valindara" };
// Added on top of the whole stash list, so the depot search list contains the stash names too.
const std::set<QString> depotSearchAdditions { "Alesar", "Alexander", "Flint", "Gnomission", "Haroun", "Lailene",
    "Nah'bob", "Rafzan", "Rashid", "Yaman" };

// Takes the first set by value, so the constants passed in are not changed.
std::set<QString> unite(std::set<QString> names, const std::set<QString>& more)
{
    names.insert(more.begin(), more.end());
    return names;
}

} // namespace

TEST_F(TAppearancesManagerTest, CreatureProductTradersBuyTenKindsThatCount)
{
    load(appearancesWithTraders());
    // Ten kinds suffice and nine do not. Tom passes here, as the exclusion applies only to the
    // stash list and what is built on it.
    EXPECT_EQ(manager.getCreatureProductTraderNames(), (std::set<QString> { "Orvella Brisk", "Tom" }));
    const std::set<QString> stash = unite({ "Orvella Brisk" }, stashAdditions);
    EXPECT_EQ(manager.getStashTraderNames(), stash);
    EXPECT_EQ(manager.getDepotSearchTraderNames(), unite(stash, depotSearchAdditions));
}

TEST_F(TAppearancesManagerTest, TraderListsBeforeLoadingHoldOnlyTheFixedNamesAndFollowTheLoad)
{
    EXPECT_TRUE(manager.getCreatureProductTraderNames().empty());
    EXPECT_EQ(manager.getStashTraderNames(), stashAdditions);
    EXPECT_EQ(manager.getDepotSearchTraderNames(), unite(stashAdditions, depotSearchAdditions));
    // The empty answer was not kept: the next request after loading finds the traders.
    load(appearancesWithTraders());
    EXPECT_EQ(manager.getCreatureProductTraderNames().count("Orvella Brisk"), 1u);
    // Assets loaded again without those traders leave none behind.
    load(syntheticAppearances());
    EXPECT_TRUE(manager.getCreatureProductTraderNames().empty());
}

// The second manager loads other assets after the first has answered. A list kept in common would
// give it the first one's traders, or would lose them for the first one, which is asked again at
// the end.
TEST_F(TAppearancesManagerTest, EachManagerKeepsItsOwnTraders)
{
    load(appearancesWithTraders());
    ASSERT_FALSE(manager.getCreatureProductTraderNames().empty());
    TAppearancesManager other;
    other.loadAppearances(serialized(syntheticAppearances()), spritesheets);
    EXPECT_TRUE(other.getCreatureProductTraderNames().empty());
    EXPECT_EQ(other.getStashTraderNames(), stashAdditions);
    EXPECT_EQ(manager.getCreatureProductTraderNames(), (std::set<QString> { "Orvella Brisk", "Tom" }));
}

} // namespace quarn::appearances::tests
