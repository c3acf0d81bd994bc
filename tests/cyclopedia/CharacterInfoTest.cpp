/*
 * Checks the path of character info replies from the protocol message through the handler into the
 * storage, and the conversion of the records themselves. The fixture wires a real handler to a
 * real storage, with test appearances, one market price and a replaced achievement table; a test
 * builds a reply, hands it to the handler and reads the storage and its two signals. Errors and
 * unconvertible values must leave earlier data untouched. The later tests skip the handler and
 * drive the storage, the record classes and the two statistics providers directly.
 */
#include "cyclopedia/TCharacterInfoStorage.h"

#include "TTestObjectAppearances.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "cyclopedia/StaticCyclopediaTables.h"
#include "cyclopedia/TAccountInfosStorage.h"
#include "cyclopedia/TCharacterTitlesInfoStorage.h"
#include "cyclopedia/TCombatPlayerStatisticsProvider.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/TGeneralPlayerStatisticsProvider.h"
#include "cyclopedia/TStorePurchasesStorage.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace quarn::cyclopedia::tests {
namespace characterinfo {

namespace pp = protobuf::protocol;
using T = ECharacterInfoDataType;

constexpr uint16_t emberBlade = 7401;
constexpr uint16_t glassBead = 7402;
constexpr uint16_t achievementOfTheTable = 31;

// Signals of the storage, as (kind) for an update and (kind, error) for an error.
struct TStorageSignals {
    // The spies count from construction on, so a test that needs earlier data sends it first and
    // creates this object afterwards.
    explicit TStorageSignals(TCharacterInfoStorage& storage)
        : updated(&storage, &TCharacterInfoStorage::infoUpdated)
        , errors(&storage, &TCharacterInfoStorage::errorReceived)
    {
    }
    // Turns the recorded arguments into plain numbers, so that one comparison checks the kinds,
    // their order and their count together.
    std::vector<int> updatedKinds() const
    {
        std::vector<int> kinds;
        for (const QList<QVariant>& arguments : updated)
            kinds.push_back(static_cast<int>(arguments.at(0).value<ECharacterInfoDataType>()));
        return kinds;
    }
    QSignalSpy updated;
    QSignalSpy errors;
};

class CharacterInfoMessages : public ::testing::Test {
protected:
    CharacterInfoMessages()
    {
        appearances->add(emberBlade, "ember blade");
        appearances->add(glassBead, "glass bead");
        // Only the blade gets a price. The item test depends on this: the blade reaches a value
        // tier of 2 and the bead, without a price, stays at 0.
        prices->setMarketPrices({ { emberBlade, 5000 } });
        // The achievement table is global; it is copied here and restored in the destructor, so
        // the single test entry does not leak into other tests.
        m_savedAchievements = staticAchievementTable();
        staticAchievementTable() = { { achievementOfTheTable, 3, "Lantern Keeper", "Kept the lanterns lit." } };
    }
    ~CharacterInfoMessages() override { staticAchievementTable() = m_savedAchievements; }

    // Leaves the error field at its default, which the handler takes as success; a test for a
    // refusal has to set the error itself.
    static pp::GameserverMessageCyclopediaCharacterInfo reply(pp::ECharacterInfoDataType type)
    {
        pp::GameserverMessageCyclopediaCharacterInfo message;
        message.set_data_type(type);
        return message;
    }

    // A negative tier leaves the protobuf field unset. That differs from passing 0, which sets it:
    // the storage keeps separate entries for no tier and for tier 0.
    static void addItem(google::protobuf::RepeatedPtrField<pp::CharacterInfoItemDetail>* list, uint16_t type,
        uint32_t amount, int tier = -1)
    {
        pp::CharacterInfoItemDetail* detail = list->Add();
        detail->set_type_id(type);
        detail->set_amount(amount);
        if (tier >= 0)
            detail->set_tier(static_cast<uint32_t>(tier));
    }

    testsupport::TIdTranslator translator;
    std::shared_ptr<TTestObjectAppearances> appearances = std::make_shared<TTestObjectAppearances>();
    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory
        = std::make_shared<appearances::TAppearanceInstanceFactory>(appearances);
    std::shared_ptr<TItemPriceStorage> prices = std::make_shared<TItemPriceStorage>(nullptr, nullptr);
    std::shared_ptr<TCharacterInfoStorage> storage = std::make_shared<TCharacterInfoStorage>();
    // Declared after the factory, prices, storage and appearances because it is initialised from
    // them. The collaborators passed as null are not given to these tests, so a message that needs
    // one of them calls for a real object here first.
    TCyclopediaProtocolMessageHandler handler { factory, std::make_shared<testsupport::TFakeClockService>(0), nullptr,
        prices, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, storage, nullptr,
        appearances };

private:
    std::vector<TStaticAchievement> m_savedAchievements;
};

// Every kind the storage keeps reaches it from its reply, announced once under the kind the dialog shows it on.
TEST_F(CharacterInfoMessages, EachReplyKindReachesTheStorageAndIsAnnounced)
{
    // Each row pairs a protocol kind with a function that fills the reply, the number of the
    // client kind expected in the signal and a check on the storage. The checks capture the
    // fixture by reference and run after the message, so they see the new state.
    const struct {
        pp::ECharacterInfoDataType type;
        std::function<void(pp::GameserverMessageCyclopediaCharacterInfo&)> fill;
        int announced;
        std::function<bool()> stored;
    } cases[] = {
        { pp::CHARACTERINFO_DATA_CHARACTER, [](auto& m) { m.mutable_base_information()->set_name("Wren Alder"); }, 0,
            [&] { return storage->getCharacterBaseInfo().name == "Wren Alder"; } },
        { pp::CHARACTERINFO_DATA_GENERALSTATS, [](auto& m) { m.mutable_general_statistics()->set_level(41); }, 1,
            [&] { return storage->getGeneralStatisticsProvider()->getLevel() == 41; } },
        { pp::CHARACTERINFO_DATA_COMBATSTATS, [](auto& m) { m.mutable_combat_statistics()->set_attack_value(9); }, 2,
            [&] { return storage->getCombatStatisticsProvider()->getStatistics().attack_value() == 9; } },
        { pp::CHARACTERINFO_DATA_DEATHS,
            [](auto& m) {
                m.add_deaths()->set_description("Slain by a bog wisp.");
                // Page 2 of 3 uses two different numbers, both unlike the initial 1, so swapped or
                // ignored values would show.
                m.set_current_page(2);
                m.set_page_count(3);
            },
            3,
            [&] {
                return storage->getDeaths().at(0).cause == "Slain by a bog wisp." && storage->getDeathsPage() == 2
                    && storage->getDeathsPageCount() == 3;
            } },
        { pp::CHARACTERINFO_DATA_KILLS,
            [](auto& m) {
                // The protocol's arena status must come out as the client value 4, which the check
                // below compares as a number.
                m.add_kills()->set_unjustified_status(pp::UNJUSTIFIED_STATUS_ARENA);
                m.set_page_count(4);
            },
            4, [&] { return storage->getKills().at(0).unjustifiedStatus == 4 && storage->getKillsPageCount() == 4; } },
        { pp::CHARACTERINFO_DATA_ACHIEVEMENTS, [](auto& m) { m.mutable_achievements()->set_achievement_points(12); }, 5,
            [&] { return storage->getAchievements()->achievementPointsSum == 12; } },
        { pp::CHARACTERINFO_DATA_ITEMS,
            [](auto& m) { addItem(m.mutable_items()->mutable_depot_items(), glassBead, 4); }, 6,
            [&] { return storage->getItems().at(0).depotAmount == 4; } },
        { pp::CHARACTERINFO_DATA_OUTFITSMOUNTSSUMMONS,
            [](auto& m) { m.mutable_outfits_mounts_summons()->add_mounts()->set_outfit_id(377); }, 7,
            [&] { return storage->getOutfitsMountsSummonSkins()->mounts.at(0).id == 377; } },
        { pp::CHARACTERINFO_DATA_STORE_PURCHASES, [](auto& m) { m.mutable_store_purchases()->set_prey_slots(2); }, 8,
            [&] { return storage->getStorePurchases()->preySlots == 2; } },
        { pp::CHARACTERINFO_DATA_INSPECT_CHARACTER, [](auto& m) { m.add_inspected_objects()->set_name("cowl"); }, 9,
            [&] { return storage->getInspection().at(0).name == "cowl"; } },
        // Account information shows on the general statistics page.
        { pp::CHARACTERINFO_DATA_ACCOUNTINFOS, [](auto& m) { m.mutable_account_information()->set_is_premium(true); },
            1, [&] { return storage->getAccountInfos()->premium; } },
        { pp::CHARACTERINFO_DATA_TITLES, [](auto& m) { m.mutable_titles()->set_current_title_id(6); }, 11,
            [&] { return storage->getTitles()->currentTitleID == 6; } },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.type);
        // Created anew for each row, since the storage is shared by all rows and earlier
        // announcements would otherwise be counted again.
        TStorageSignals spies(*storage);
        auto message = reply(testCase.type);
        testCase.fill(message);
        handler.handleCyclopediaCharacterInfoMessage(message);
        // Comparing whole vectors also pins the count: a second announcement of kind 0 would give
        // { 0, 0 } and fail against { 0 }.
        EXPECT_EQ(spies.updatedKinds(), std::vector<int> { testCase.announced });
        EXPECT_TRUE(testCase.stored());
        EXPECT_EQ(spies.errors.count(), 0);
    }

    // The skill wheel's inspection is not kept.
    TStorageSignals spies(*storage);
    // Neither signal may fire here, so the two counts are added and compared with zero at once.
    handler.handleCyclopediaCharacterInfoMessage(reply(pp::CHARACTERINFO_DATA_INSPECT_CHARACTER_SKILLWHEEL));
    EXPECT_EQ(spies.updated.count() + spies.errors.count(), 0);
}

// The refused replies carry data next to the error, which shows that the error is looked at first:
// the "hood" must never replace the "cowl" stored by the accepted reply.
TEST_F(CharacterInfoMessages, AnErrorIsPassedOnAndStoresNothing)
{
    auto inspection = reply(pp::CHARACTERINFO_DATA_INSPECT_CHARACTER);
    inspection.add_inspected_objects()->set_name("cowl");
    handler.handleCyclopediaCharacterInfoMessage(inspection);
    // Built after the accepted reply, so its update is not counted and the zero expected for
    // updates below covers the refusals alone.
    TStorageSignals spies(*storage);

    auto refused = reply(pp::CHARACTERINFO_DATA_INSPECT_CHARACTER);
    refused.set_error(pp::CHARACTERINFO_ERROR_NO_PERMISSIONS_FOR_CHARACTERSUMMARY);
    refused.add_inspected_objects()->set_name("hood");
    handler.handleCyclopediaCharacterInfoMessage(refused);
    ASSERT_EQ(spies.errors.count(), 1);
    EXPECT_EQ(spies.errors.at(0).at(0).value<ECharacterInfoDataType>(), T::INSPECT_CHARACTER);
    EXPECT_EQ(spies.errors.at(0).at(1).value<ECharacterInfoErrorType>(),
        ECharacterInfoErrorType::NO_PERMISSIONS_FOR_CHARACTERSUMMARY);
    EXPECT_EQ(spies.updated.count(), 0);
    EXPECT_EQ(storage->getInspection().at(0).name, "cowl");

    // An error, or the kind of an error reply, that the protocol does not declare is passed on as it came.
    refused.set_error(static_cast<pp::ECharacterinfoError>(7));
    // The kind is still the inspection from before; just the error is undeclared. The next message
    // reverses this, with undeclared kind 13 and a declared error, so each of the two casts is
    // tested by itself.
    handler.handleCyclopediaCharacterInfoMessage(refused);
    refused.set_data_type(static_cast<pp::ECharacterInfoDataType>(13));
    refused.set_error(pp::CHARACTERINFO_ERROR_NO_DATA);
    handler.handleCyclopediaCharacterInfoMessage(refused);
    // Three in total: the permission error, then number 7, then kind 13. The indexes 1 and 2 below
    // rely on this order.
    ASSERT_EQ(spies.errors.count(), 3);
    EXPECT_EQ(spies.errors.at(1).at(0).value<ECharacterInfoDataType>(), T::INSPECT_CHARACTER);
    EXPECT_EQ(int(spies.errors.at(1).at(1).value<ECharacterInfoErrorType>()), 7);
    EXPECT_EQ(int(spies.errors.at(2).at(0).value<ECharacterInfoDataType>()), 13);
    EXPECT_EQ(spies.errors.at(2).at(1).value<ECharacterInfoErrorType>(), ECharacterInfoErrorType::NO_DATA);
    EXPECT_EQ(spies.updated.count(), 0);
    EXPECT_EQ(storage->getInspection().at(0).name, "cowl");
}

// A value without a client counterpart throws before the storage is called: the kind stays as it was.
TEST_F(CharacterInfoMessages, AValueOutsideItsTableThrowsAndLeavesTheKindAsItWas)
{
    // Kills and inspection are loaded first, so that the end of the test can tell old data kept
    // from data never stored; the outfits and general statistics are left unloaded for the
    // opposite check.
    auto kills = reply(pp::CHARACTERINFO_DATA_KILLS);
    kills.add_kills()->set_description("a duel at the ford");
    handler.handleCyclopediaCharacterInfoMessage(kills);
    auto inspection = reply(pp::CHARACTERINFO_DATA_INSPECT_CHARACTER);
    inspection.add_inspected_objects()->set_name("cowl");
    handler.handleCyclopediaCharacterInfoMessage(inspection);
    TStorageSignals spies(*storage);

    auto badKill = reply(pp::CHARACTERINFO_DATA_KILLS);
    // The first kill is valid and the second is not. Had entries been stored one by one, "first"
    // would have reached the storage before the exception.
    badKill.add_kills()->set_description("first");
    badKill.add_kills()->set_unjustified_status(static_cast<pp::EUnjustifiedStatus>(5));
    // Written out instead of using EXPECT_THROW because the message text is checked too.
    try {
        handler.handleCyclopediaCharacterInfoMessage(badKill);
        ADD_FAILURE() << "accepted a kill status without a client value";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid enum value");
    }
    // Position 0 ("anywhere") is no slot of the equipment.
    auto badPosition = reply(pp::CHARACTERINFO_DATA_INSPECT_CHARACTER);
    // This entry has no position set, which is accepted; the refusal comes from the explicit
    // position in the entry after it.
    badPosition.add_inspected_objects()->set_name("hood");
    badPosition.add_inspected_objects()->set_inventory_position(pp::INVENTORY_POSITION_ANY);
    EXPECT_THROW(handler.handleCyclopediaCharacterInfoMessage(badPosition), std::runtime_error);
    // The bad value sits in the summon skins, the last part of the reply's name, and still keeps
    // the whole kind from being stored.
    auto badSource = reply(pp::CHARACTERINFO_DATA_OUTFITSMOUNTSSUMMONS);
    badSource.mutable_outfits_mounts_summons()->add_summon_skins()->set_source(static_cast<pp::EAcquisitionSource>(3));
    EXPECT_THROW(handler.handleCyclopediaCharacterInfoMessage(badSource), std::runtime_error);
    auto badElement = reply(pp::CHARACTERINFO_DATA_GENERALSTATS);
    badElement.mutable_general_statistics()->add_magic_skill_boosts()->set_damage_type(
        static_cast<pp::EDamageType>(12));
    EXPECT_THROW(handler.handleCyclopediaCharacterInfoMessage(badElement), std::runtime_error);

    EXPECT_EQ(spies.updated.count(), 0);
    EXPECT_EQ(storage->getKills().at(0).description, "a duel at the ford");
    EXPECT_EQ(storage->getInspection().at(0).name, "cowl");
    // No earlier reply loaded these two kinds, so a half-converted record left behind by the
    // exception would turn the answer to true.
    EXPECT_FALSE(storage->hasInfo(T::OUTFITS_MOUNTS_SUMMONS));
    EXPECT_FALSE(storage->hasInfo(T::GENERAL_STATS));
}

TEST_F(CharacterInfoMessages, BaseInformationKeepsPaletteColoursAndSplitsTheAddons)
{
    auto message = reply(pp::CHARACTERINFO_DATA_CHARACTER);
    pp::CharacterInfoBaseInformation& base = *message.mutable_base_information();
    // The level is cut to 16 bits: 70012 - 65536 = 4476 is what the storage returns.
    base.set_level(70000 + 12);
    base.mutable_outfit()->set_outfit_id(129);
    // The addons are a bit mask: bit 0 stands for the first and bit 1 for the second, so 2 sets
    // just the second.
    base.mutable_outfit()->set_addons(2);
    // The three colours cover three outcomes: 140 becomes 0, 94 is kept, and 263 is reduced to 263
    // - 256 = 7.
    base.mutable_outfit()->mutable_colors()->set_head(140);
    base.mutable_outfit()->mutable_colors()->set_torso(94);
    base.mutable_outfit()->mutable_colors()->set_legs(256 + 7);
    base.set_is_own_character(true);
    handler.handleCyclopediaCharacterInfoMessage(message);

    const TCharacterBaseInfo info = storage->getCharacterBaseInfo();
    EXPECT_EQ(info.level, static_cast<uint16_t>(70012));
    EXPECT_EQ(info.outfitID, 129);
    EXPECT_EQ(info.headColor, 0) << "an index without a colour of its own";
    EXPECT_EQ(info.torsoColor, 94);
    EXPECT_EQ(info.legsColor, 7) << "the low eight bits";
    EXPECT_FALSE(info.firstAddon);
    EXPECT_TRUE(info.secondAddon);
    EXPECT_TRUE(info.ownCharacter);
    EXPECT_FALSE(info.tournamentCharacter);
}

// Six amounts become four entries. The blade's untiered 3, 2 and 4 share one entry but stay in
// separate fields for inventory, depot and inbox, while its tier 0 amount gets its own. The beads
// split by tier. Entries are ordered by type id, then by tier.
TEST_F(CharacterInfoMessages, ItemListsMergeIntoOneEntryPerTypeAndTier)
{
    auto message = reply(pp::CHARACTERINFO_DATA_ITEMS);
    pp::CharacterInfoItemList& lists = *message.mutable_items();
    addItem(lists.mutable_inventory_items(), emberBlade, 3);
    addItem(lists.mutable_depot_items(), emberBlade, 2);
    // Tier 2 is put into the message before tier 1, yet it must come out as the last entry, behind
    // tier 1.
    addItem(lists.mutable_inventory_items(), glassBead, 1, 2);
    addItem(lists.mutable_stash_items(), glassBead, 5, 1);
    addItem(lists.mutable_store_inbox_items(), emberBlade, 6, 0);
    addItem(lists.mutable_inbox_items(), emberBlade, 4);
    handler.handleCyclopediaCharacterInfoMessage(message);

    const std::vector<TCharacterInfoItemEntry>& items = storage->getItems();
    ASSERT_EQ(items.size(), 4u);
    // The store inbox comes last: the blade of tier 0, inserted after the untiered one, stands before it.
    EXPECT_EQ(items[0].objectTypeID, emberBlade);
    EXPECT_TRUE(items[0].hasTier);
    EXPECT_EQ(items[0].storeInboxAmount, 6u);
    // The 3 blades in the inventory have no tier, so they may not be counted in this entry
    // although both belong to the same type.
    EXPECT_EQ(items[0].inventoryAmount, 0u);
    EXPECT_FALSE(items[1].hasTier);
    EXPECT_EQ(items[1].inventoryAmount, 3u);
    EXPECT_EQ(items[1].depotAmount, 2u);
    EXPECT_EQ(items[1].inboxAmount, 4u);
    EXPECT_EQ(items[1].name, "ember blade");
    // Follows from the market price of 5000 set in the fixture; the bead has no price there and
    // ends at 0.
    EXPECT_EQ(items[1].valueTier, 2);
    EXPECT_EQ(items[2].tier, 1);
    EXPECT_EQ(items[2].stashAmount, 5u);
    EXPECT_EQ(items[3].tier, 2);
    EXPECT_EQ(items[3].inventoryAmount, 1u);
    EXPECT_EQ(items[3].valueTier, 0);
}

// Once a type has an entry with tier 0 and one without, a further untiered amount joins its own entry; taking the
// first entry of that sort key would have made a third one.
TEST_F(CharacterInfoMessages, AnUntieredAmountFindsItsEntryBehindTheSameTypeOfTierZero)
{
    auto message = reply(pp::CHARACTERINFO_DATA_ITEMS);
    pp::CharacterInfoItemList& lists = *message.mutable_items();
    // Step by step: the untiered 3 make an entry, tier 0 is inserted in front of it, and the
    // untiered 2 from the depot have to pass over the tier 0 entry to reach the first one. The
    // result is two entries, with 3 in the inventory and 2 in the depot.
    addItem(lists.mutable_inventory_items(), emberBlade, 3);
    addItem(lists.mutable_inventory_items(), emberBlade, 1, 0);
    addItem(lists.mutable_depot_items(), emberBlade, 2);
    handler.handleCyclopediaCharacterInfoMessage(message);

    const std::vector<TCharacterInfoItemEntry>& items = storage->getItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(items[0].hasTier);
    // Guards against the depot amount being added to the tier 0 entry that stands first.
    EXPECT_EQ(items[0].depotAmount, 0u);
    EXPECT_FALSE(items[1].hasTier);
    EXPECT_EQ(items[1].inventoryAmount, 3u);
    EXPECT_EQ(items[1].depotAmount, 2u);
}

TEST_F(CharacterInfoMessages, InspectedObjectsCarryTheirStackTextAndSlot)
{
    auto message = reply(pp::CHARACTERINFO_DATA_INSPECT_CHARACTER);
    // Pairs of stack count and slot. A count of 1 gives no text on the picture and 25 gives "25";
    // a slot of -1 means the position is left unset in the message.
    const std::pair<uint32_t, int> stacks[] = { { 1, 5 }, { 25, -1 } };
    for (const auto& [count, slot] : stacks) {
        pp::InspectObjectInformation& entry = *message.add_inspected_objects();
        entry.mutable_object()->set_type_id(glassBead);
        // The count lives in a protobuf extension of the object, so it is reached through
        // MutableExtension and not through an ordinary setter.
        entry.mutable_object()->MutableExtension(pp::cumulative_object)->set_count(count);
        if (slot > 0)
            entry.set_inventory_position(static_cast<pp::EInventoryPosition>(slot));
        pp::KeyValuePair& detail = *entry.add_details();
        detail.set_key("Weight");
        detail.set_value("0.5 oz");
        entry.add_imbuement_icons(3);
    }
    handler.handleCyclopediaCharacterInfoMessage(message);

    const std::vector<TCharacterInfoInspectEntry>& inspection = storage->getInspection();
    ASSERT_EQ(inspection.size(), 2u);
    EXPECT_EQ(inspection[0].textOnPicture, "");
    EXPECT_EQ(inspection[0].inventoryPosition, 5);
    EXPECT_EQ(inspection[1].textOnPicture, "25");
    // An object without a position gets 99, so this number must not be read as a slot that the
    // server sent.
    EXPECT_EQ(inspection[1].inventoryPosition, 99);
    EXPECT_TRUE(inspection[1].picture);
    EXPECT_EQ(inspection[1].details, (std::vector<std::pair<QString, QString>> { { "Weight", "0.5 oz" } }));
    EXPECT_EQ(inspection[1].imbuementIcons, std::vector<uint32_t> { 3 });
}

// Achievements are added to what the storage holds; only clearing empties them.
TEST_F(CharacterInfoMessages, AchievementsAreNamedFromTheStaticTableUnlessSecret)
{
    // Three achievements cover the three sources of a name: id 31 takes it from the static table,
    // id 99 is missing there and gets a placeholder, and the secret one keeps the name and grade
    // of the message although it shares id 31.
    auto message = reply(pp::CHARACTERINFO_DATA_ACHIEVEMENTS);
    pp::CharacterInfoAchievements& page = *message.mutable_achievements();
    page.set_achievement_points(40);
    page.set_total_secret_achievements(9);
    pp::AchievementData& known = *page.add_achievements();
    known.set_achievement_id(achievementOfTheTable);
    known.set_name("a name the table overrides");
    pp::AchievementData& unknown = *page.add_achievements();
    unknown.set_achievement_id(99);
    pp::AchievementData& secret = *page.add_achievements();
    secret.set_achievement_id(achievementOfTheTable);
    // The flag is what matters here: without it the table entry for id 31 would replace the name
    // and the grade, giving 3 instead of 2.
    secret.set_secret(true);
    secret.set_name("Quiet Step");
    secret.set_grade(2);
    handler.handleCyclopediaCharacterInfoMessage(message);

    // Bound once and read again after the second reply and after clearing. The storage therefore
    // has to keep this object alive and empty it in place; swapping in a new one would leave the
    // reference dangling.
    const TAchievementStorage& stored = *storage->getAchievements();
    ASSERT_EQ(stored.getAchievements().size(), 3u);
    EXPECT_EQ(stored.getAchievements()[0].name, "Lantern Keeper");
    EXPECT_EQ(stored.getAchievements()[0].description, "Kept the lanterns lit.");
    EXPECT_EQ(stored.getAchievements()[0].grade, 3);
    // The expected text goes through qtTrId as well, so the check holds whether or not a
    // translation is installed.
    EXPECT_EQ(stored.getAchievements()[1].name, qtTrId("dummy_unknown"));
    EXPECT_EQ(stored.getAchievements()[1].description, qtTrId("dummy_unknown"));
    // With neither a table entry nor a grade in the message, the grade falls back to 1.
    EXPECT_EQ(stored.getAchievements()[1].grade, 1);
    EXPECT_EQ(stored.getAchievements()[2].name, "Quiet Step");
    EXPECT_EQ(stored.getAchievements()[2].grade, 2);
    EXPECT_EQ(stored.achievementPointsSum, 40);
    EXPECT_EQ(stored.totalSecretAchievements, 9);
    EXPECT_TRUE(stored.hasAchievement(99));
    EXPECT_FALSE(stored.hasAchievement(98));

    // The same page again doubles the list from 3 to 6, since ids are not compared. Whoever
    // reloads achievements has to clear them first to avoid repeats.
    handler.handleCyclopediaCharacterInfoMessage(message);
    EXPECT_EQ(stored.getAchievements().size(), 6u);
    storage->clearInfo(T::ACHIEVEMENTS);
    EXPECT_TRUE(stored.getAchievements().empty());
    EXPECT_FALSE(storage->hasInfo(T::ACHIEVEMENTS));
    // The list is empty both before and after this reply, so hasInfo cannot be worked out from the
    // list alone; the arrival of a page has to be remembered.
    handler.handleCyclopediaCharacterInfoMessage(reply(pp::CHARACTERINFO_DATA_ACHIEVEMENTS));
    EXPECT_TRUE(storage->hasInfo(T::ACHIEVEMENTS)) << "an empty page counts as loaded";
}

// Follows one storage from construction through clearing single kinds to clearing everything. The
// order matters, because each check relies on what the steps before it left behind.
TEST(CharacterInfoStorage, StartsEmptyAndClearingKeepsWhatTheDialogAsksForEachTime)
{
    TCharacterInfoStorage storage;
    for (int kind = 0; kind <= 12; ++kind)
        EXPECT_FALSE(storage.hasInfo(static_cast<T>(kind))) << kind;
    // With a start value of 1 for each of the four page figures the sum is 4; an empty storage
    // thus stands on page 1 of 1, not on page 0.
    EXPECT_EQ(
        storage.getDeathsPage() + storage.getDeathsPageCount() + storage.getKillsPage() + storage.getKillsPageCount(),
        4);
    EXPECT_TRUE(storage.getCharacterBaseInfo().name.isEmpty());
    // The achievements object exists from the start and can be read before any reply, although
    // hasInfo still answers false for its kind.
    ASSERT_TRUE(storage.getAchievements());
    EXPECT_TRUE(storage.getAchievements()->getAchievements().empty());

    // Two default kills on page 3 of 5; both figures differ from the initial 1, so the later
    // checks can tell kept from reset.
    storage.setKills({ {}, {} }, 3, 5);
    storage.setItems({});
    storage.setAccountInfos(std::make_shared<TAccountInfosStorage>(pp::CharacterInfoAccountInfos()));
    storage.setTitles(std::make_shared<TCharacterTitlesInfoStorage>(pp::CharacterInfoTitles()));
    EXPECT_TRUE(storage.hasInfo(T::ITEMS)) << "an empty list counts";
    // The account data was set just above and is still reported as absent, so code that asks
    // hasInfo before requesting will request it again each time.
    EXPECT_FALSE(storage.hasInfo(T::ACCOUNT_INFOS));

    storage.clearInfo(T::KILLS);
    storage.clearInfo(T::TITLES);
    EXPECT_FALSE(storage.hasInfo(T::KILLS));
    EXPECT_EQ(storage.getKillsPage(), 3) << "clearing one kind keeps its page";
    EXPECT_TRUE(storage.hasInfo(T::TITLES)) << "titles are only dropped with everything";

    // Resets what the single clears left: the titles go and the kill pages return to 1 of 1. The
    // account information is the exception and stays readable, as the last check shows.
    storage.clearAll();
    EXPECT_FALSE(storage.hasInfo(T::ITEMS));
    EXPECT_FALSE(storage.hasInfo(T::TITLES));
    EXPECT_EQ(storage.getKillsPage(), 1);
    EXPECT_EQ(storage.getKillsPageCount(), 1);
    EXPECT_TRUE(storage.getAccountInfos());
}

// Builds each record by hand and converts it through the constructor of its storage class, without
// a handler, so a failure here points at the conversion itself.
TEST(CharacterInfoRecords, RepliesConvertFieldByField)
{
    testsupport::TIdTranslator translator;
    pp::CharacterInfoOutfitsMountsSummonSkins outfitsRecord;
    // Two outfits and one mount make a combined list of three: the outfits stay in their order at
    // 0 and 1, and the mount follows at 2.
    for (uint32_t id : { 128, 136 }) {
        pp::AvailableOutfitData& outfit = *outfitsRecord.add_outfits();
        outfit.set_outfit_id(id);
        outfit.set_addons(3);
        outfit.set_source(pp::STORE);
    }
    outfitsRecord.add_mounts()->set_name("Moss Strider");
    outfitsRecord.mutable_mount_colors()->set_legs(55);
    TCharacterInfoStorage storage;
    storage.setOutfitsMountsSummonSkins(std::make_shared<TOutfitsMountsSummonSkinsStorage>(outfitsRecord));
    const auto list = storage.getOutfitsMountsSummonSkinsList();
    ASSERT_EQ(list.size(), 3u);
    // boost::get on a reference throws boost::bad_get if the variant holds another type, so
    // reading the field also checks which kind of entry stands at this index.
    EXPECT_EQ(boost::get<TCharacterInfoPlayerOutfitData>(list[1]).outfitID, 136);
    EXPECT_EQ(boost::get<TCharacterInfoPlayerOutfitData>(list[1]).addons, 3);
    EXPECT_EQ(boost::get<TCharacterInfoPlayerOutfitData>(list[1]).source, 2);
    EXPECT_EQ(boost::get<TCharacterInfoMountData>(list[2]).name, "Moss Strider");
    EXPECT_EQ(storage.getOutfitsMountsSummonSkins()->mountColors.legs, 55);

    pp::CharacterInfoStorePurchases purchasesRecord;
    purchasesRecord.add_hireling_jobs(pp::COOK);
    // An undeclared job does not throw, unlike an undeclared kill status. It turns into an empty
    // string and keeps its place, so the list is as long as the one received.
    purchasesRecord.add_hireling_jobs(static_cast<pp::EHirelingJob>(7));
    purchasesRecord.add_store_blessings()->set_count(2);
    pp::CharacterInfoHouseItemDetail& houseItem = *purchasesRecord.add_house_items();
    houseItem.set_type_id(900);
    houseItem.set_name("reed chair");
    houseItem.set_count(3);
    const TStorePurchasesStorage purchases(purchasesRecord);
    EXPECT_EQ(purchases.hirelingJobs, (std::vector<QString> { qtTrId("charinfo_hireling_job_cook"), QString() }));
    EXPECT_EQ(purchases.storeBlessings.at(0).count, 2);
    EXPECT_EQ(purchases.houseItems.at(0).name, "reed chair");
    EXPECT_EQ(purchases.houseItems.at(0).count, 3);

    pp::CharacterInfoAccountInfos accountRecord;
    accountRecord.set_loyalty_title("Warden of the Fens");
    pp::FriendAccountSearchBadgeInfo& badge = *accountRecord.add_badges();
    badge.set_badge_id(4);
    badge.set_badge_name("Early Riser");
    const TAccountInfosStorage account(accountRecord);
    EXPECT_EQ(account.loyaltyTitle, "Warden of the Fens");
    // The record sets only an id and a name; the empty text and the two true values are what the
    // conversion yields for the rest.
    EXPECT_EQ(account.badges, (std::vector<friends::TAccountBadge> { { 4, "Early Riser", "", true, true } }));

    pp::CharacterInfoTitles titlesRecord;
    pp::CharacterTitle& title = *titlesRecord.add_titles();
    title.set_title_id(3);
    title.set_is_unlocked(true);
    const TCharacterTitlesInfoStorage titles(titlesRecord);
    EXPECT_EQ(titles.titles.at(0).id, 3);
    EXPECT_TRUE(titles.titles.at(0).unlocked);
    // Never set in the record, so the protobuf default of false has to come through.
    EXPECT_FALSE(titles.titles.at(0).permanent);
}

TEST(PlayerStatisticsProviders, GeneralStatisticsAnswerAsThePlayerDataDoes)
{
    // The provider takes ownership through std::move, so the record is filled completely before
    // that; afterwards this pointer is empty.
    auto record = std::make_unique<pp::CharacterInfoGeneralStatistics>();
    record->set_base_xp_gain_rate(150);
    record->set_tournament_xp_factor(-50);
    record->set_low_level_bonus(20);
    record->set_hit_points(310);
    record->mutable_carry_capacity()->set_level(54000);
    record->mutable_carry_capacity()->set_base_level(47000);
    record->set_free_capacity(1200);
    // 65756 keeps its low 16 bits, which gives the speed of 220 expected below.
    record->mutable_speed()->set_level(65536 + 220);
    record->mutable_speed()->set_base_level(210);
    record->set_food_seconds(90);
    pp::CharacterInfoSkill& axe = *record->add_skills();
    axe.set_skill_type(pp::CHARACTERINFO_SKILLTYPE_AXE);
    axe.mutable_skill()->set_level(61);
    axe.mutable_skill()->set_base_level(58);
    // 40.5 has an exact binary form, so widening the float to double loses nothing and the
    // comparison by equality holds.
    axe.mutable_skill()->set_percent(40.5F);
    pp::CharacterInfoMagicSkillBoost& boost = *record->add_magic_skill_boosts();
    boost.set_damage_type(pp::TYPE_ICE);
    boost.set_boost(2);
    const TGeneralPlayerStatisticsProvider provider(std::move(record));

    const game::TExperienceGain& gain = provider.getExperienceGain();
    // The rates arrive in percent and are divided by 100: 150 becomes 1.5, -50 becomes -0.5 and 20
    // becomes 0.2. A rate that was not set, such as the hunting factor, reads 0.
    EXPECT_DOUBLE_EQ(gain.base, 1.5);
    EXPECT_DOUBLE_EQ(gain.tournament, -0.5);
    EXPECT_DOUBLE_EQ(gain.lowLevelBonus, 0.2);
    EXPECT_DOUBLE_EQ(gain.huntingFactor, 0);
    EXPECT_EQ(provider.getHitPoints(), 310u);
    EXPECT_EQ(provider.getTotalCapacity(), 54000u);
    EXPECT_EQ(provider.getBaseCapacity(), 47000u);
    EXPECT_EQ(provider.getFreeCapacity(), 1200u);
    // The third figure repeats the base speed of 210; in the skill checked below the same position
    // holds 0 instead.
    EXPECT_EQ(provider.getSpeed(), (game::TSpeedInfo { 220, 210, 210, 0 }));
    EXPECT_EQ(provider.getFoodTime(), game::TPlayerSeconds(90));
    EXPECT_EQ(provider.getSkill(game::PLAYER_ENTRY_AXE_FIGHTING), (game::TSkillValue { 61, 58, 0, 40.5 }));
    // A skill missing from the record gives a default value instead of an error. The same goes for
    // life leech, which has its place in the combat statistics.
    EXPECT_EQ(provider.getSkill(game::PLAYER_ENTRY_SWORD_FIGHTING), game::TSkillValue {});
    EXPECT_EQ(provider.getSkill(game::PLAYER_ENTRY_LIFE_LEECH_AMOUNT), game::TSkillValue {});
    // The protocol's ice type becomes the client's element number 4, paired with its boost of 2.
    EXPECT_EQ(provider.getMagicSkillBoosts(), (game::TMagicSkillBoosts { { 4, 2 } }));
}

TEST(PlayerStatisticsProviders, CombatStatisticsAnswerTheCriticalAndLeechRows)
{
    auto record = std::make_unique<pp::CharacterInfoCombatStatistics>();
    // Leech amounts come in hundredths: 1550 is read as 15.5 and the base of 300 as 3.0. The
    // critical hit chance is not scaled, so its 10 stays 10.
    record->mutable_life_leech_amount()->set_level(1550);
    record->mutable_life_leech_amount()->set_base_level(300);
    record->mutable_critical_hit_chance()->set_level(10);
    // The ruse arrives as fractional numbers and is passed on without scaling. 2.5 and 1.5 are
    // exact as floats, so they can be compared by equality.
    record->mutable_ruse()->set_value(2.5F);
    record->mutable_ruse()->set_base_value(1.5F);
    pp::ConcoctionInformation& concoction = *record->add_concoctions();
    concoction.set_type_id(glassBead);
    concoction.set_remaining_seconds(600);
    const TCombatPlayerStatisticsProvider provider(std::move(record));

    // Here the third figure repeats the base value, as it does for the ruse, whereas the general
    // provider leaves it at 0 for the axe skill.
    EXPECT_EQ(provider.getSkill(game::PLAYER_ENTRY_LIFE_LEECH_AMOUNT), (game::TSkillValue { 15.5, 3.0, 3.0, 0 }));
    EXPECT_EQ(provider.getSkill(game::PLAYER_ENTRY_CRITICAL_HIT_CHANCE).value, 10);
    EXPECT_EQ(provider.getSkill(game::PLAYER_ENTRY_MAGIC_LEVEL), game::TSkillValue {});
    EXPECT_EQ(provider.getRuse(), (game::TSkillValue { 2.5, 1.5, 1.5, 0 }));
    // Level, experience gain and magic level are not part of the combat record. The provider still
    // has to answer, with zeros or a default value, since callers may put the same questions to
    // either provider.
    EXPECT_EQ(provider.getLevel(), 0);
    EXPECT_EQ(provider.getExperienceGain(), (game::TExperienceGain { 0, 0, 0, 0, 0 }));
    // The pair is the type id followed by the remaining seconds, here 7402 and 600.
    EXPECT_EQ(provider.getConcoctions(), (TCombatPlayerStatisticsProvider::TConcoctions { { glassBead, 600 } }));
}

} // namespace characterinfo
} // namespace quarn::cyclopedia::tests
