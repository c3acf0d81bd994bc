/*
 * Feeds whole data sets to a TImbuingStorage through setImbuingData and reads them back through
 * its queries. The call takes the packed item value, the slots, the offered imbuements and the
 * held astral sources, in that order. Each test gets a fresh storage from the fixture, but the
 * loops inside a test reuse one storage, so their cases also depend on new data replacing the old.
 */
#include "imbuing/TImbuingStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::imbuing {
namespace {

// The needs default to none, which the source query reports as enough.
TImbuementData offeredImbuement(uint32_t id, const QString& category, std::vector<TAstralSource> needs = {})
{
    TImbuementData imbuement(id);
    imbuement.name = QStringLiteral("Gloomward %1").arg(id);
    imbuement.category = category;
    imbuement.astralSources = std::move(needs);
    return imbuement;
}

std::vector<uint32_t> imbuementIds(const std::vector<TImbuementData>& imbuements)
{
    std::vector<uint32_t> ids;
    for (const TImbuementData& imbuement : imbuements)
        ids.push_back(imbuement.id);
    return ids;
}

class ImbuingStorage : public ::testing::Test {
protected:
    void offer(std::vector<TImbuementData> imbuements, std::vector<TAstralSource> held = {})
    {
        storage.setImbuingData(0, {}, std::move(imbuements), std::move(held));
    }

    TImbuingStorage storage;
};

TEST_F(ImbuingStorage, ANewStorageHoldsNothing)
{
    EXPECT_EQ(storage.getImbuedItemObjectId(), 0);
    EXPECT_FALSE(storage.hasImbuedItemUpgradeTier());
    EXPECT_TRUE(storage.getImbuementSlots().empty());
    EXPECT_TRUE(storage.getImbuementCategories().empty());
    // Starts as true so that the false below shows the query wrote the flag even though id 1 is
    // not offered.
    bool enough = true;
    EXPECT_TRUE(storage.getAvailableAstralSources(1, enough).empty());
    EXPECT_FALSE(enough);
}

// The low 16 bits hold the object type, the next byte the tier flag and the top byte the tier.
// Type 0x1234 with tier 3 gives 0x1234 + 0x00010000 + 0x03000000 = 0x03011234.
TEST_F(ImbuingStorage, TheItemValueCarriesTypeFlagAndTierInItsBytes)
{
    const struct {
        uint16_t objectTypeId;
        bool hasTier;
        uint8_t tier;
        uint32_t packed;
    } cases[] = {
        { 0x1234, false, 0, 0x00001234 },
        { 0x1234, true, 3, 0x03011234 },
        { 0xFFFF, true, 0xFF, 0xFF01FFFF },
        { 7, false, 0, 7 },
    };
    // The last case follows one with tier 0xFF on the same storage, so flag and tier must fall
    // back to false and 0.
    for (const auto& item : cases) {
        SCOPED_TRACE(item.packed);
        EXPECT_EQ(TImbuingStorage::packImbuedItem(item.objectTypeId, item.hasTier, item.tier), item.packed);
        storage.setImbuingData(item.packed, {}, {}, {});
        EXPECT_EQ(storage.getImbuedItemObjectId(), item.objectTypeId);
        EXPECT_EQ(storage.hasImbuedItemUpgradeTier(), item.hasTier);
        EXPECT_EQ(storage.getImbuedItemUpgradeTier(), item.tier);
    }
}

TEST_F(ImbuingStorage, EveryRefreshReplacesAllAndIsAnnouncedOnce)
{
    // The spy counts only signals sent after it is created, so it has to exist before the first
    // setImbuingData.
    QSignalSpy changed(&storage, &TImbuingStorage::imbuingDataChanged);
    TImbuementSlot slot;
    slot.imbuement = offeredImbuement(4, "a");
    slot.isEmpty = false;
    storage.setImbuingData(TImbuingStorage::packImbuedItem(900, false, 0), { slot }, { offeredImbuement(4, "a") },
        { { 31, 2, "Ember shard" } });
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(storage.getImbuementSlots().size(), 1u);
    EXPECT_EQ(storage.getImbuementSlots()[0].imbuement.id, 4u);

    storage.setImbuingData(0, {}, {}, {});
    EXPECT_EQ(changed.count(), 2) << "an empty refresh is announced too";
    EXPECT_TRUE(storage.getImbuementSlots().empty());
    EXPECT_TRUE(storage.getAvailableImbuements().empty());
    EXPECT_EQ(storage.getImbuedItemObjectId(), 0);
}

// Code units put capitals first: A is 65, Z is 90 and a is 97. A locale-aware sort would put abyss
// before Zeal and fail the last case.
TEST_F(ImbuingStorage, CategoriesAreListedOnceInCodeUnitOrder)
{
    const struct {
        std::vector<QString> offered;
        std::vector<QString> listed;
    } cases[] = {
        { { "b", "a", "b", "A" }, { "A", "a", "b" } },
        { {}, {} },
        { { "", "Warding", "" }, { "", "Warding" } },
        { { "Zeal", "abyss", "Zeal" }, { "Zeal", "abyss" } },
    };
    for (const auto& testCase : cases) {
        std::vector<TImbuementData> imbuements;
        for (const QString& category : testCase.offered)
            imbuements.push_back(offeredImbuement(uint32_t(imbuements.size() + 1), category));
        offer(imbuements);
        EXPECT_EQ(storage.getImbuementCategories(), testCase.listed);
    }
}

// The match is exact: b picks 5 and 9 and leaves out 1, whose category is B. An unknown category
// gives an empty list.
TEST_F(ImbuingStorage, ImbuementsOfACategoryKeepTheServersOrderAndLetterCase)
{
    offer({ offeredImbuement(5, "b"), offeredImbuement(2, "a"), offeredImbuement(9, "b"), offeredImbuement(1, "B") });
    const auto before = storage.getAvailableImbuements().size();

    EXPECT_EQ(imbuementIds(storage.getImbuementsOfCategory("b")), (std::vector<uint32_t> { 5, 9 }));
    EXPECT_EQ(imbuementIds(storage.getImbuementsOfCategory("B")), (std::vector<uint32_t> { 1 }));
    EXPECT_TRUE(storage.getImbuementsOfCategory("c").empty());
    EXPECT_EQ(storage.getAvailableImbuements().size(), before) << "queries change nothing";
}

// The result follows the order of the needs and gives the held count, not the needed one. In "one
// lacking" shard (3 held) comes before resin (2 held) although resin is held first; feather is
// missing, so the flag is false.
TEST_F(ImbuingStorage, AstralSourcesReportWhatThePlayerHoldsAndWhetherItIsEnough)
{
    constexpr uint16_t shard = 41;
    constexpr uint16_t feather = 42;
    constexpr uint16_t resin = 43;
    const struct {
        const char* name;
        std::vector<TAstralSource> needs;
        std::vector<TAstralSource> held;
        bool enough;
        std::vector<std::pair<uint16_t, uint32_t>> returned;
    } cases[] = {
        { "5 of 5", { { shard, 5, "" } }, { { shard, 5, "Ember shard" } }, true, { { shard, 5 } } },
        { "4 of 5", { { shard, 5, "" } }, { { shard, 4, "Ember shard" } }, false, { { shard, 4 } } },
        { "more than needed", { { shard, 5, "" } }, { { shard, 900, "" } }, true, { { shard, 900 } } },
        { "one lacking", { { shard, 1, "" }, { feather, 1, "" }, { resin, 2, "" } },
            { { resin, 2, "" }, { shard, 3, "" } }, false, { { shard, 3 }, { resin, 2 } } },
        { "nothing held", { { shard, 1, "" } }, {}, false, {} },
        { "nothing needed", {}, { { shard, 1, "" } }, true, {} },
        { "first of a doubled entry decides", { { shard, 5, "" } }, { { shard, 2, "" }, { shard, 50, "" } }, false,
            { { shard, 2 } } },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Id 7 is offered twice, the second time without needs. The first offer must decide:
        // taking the second would report "4 of 5" as enough with an empty list.
        offer({ offeredImbuement(7, "a", testCase.needs), offeredImbuement(7, "a", {}) }, testCase.held);
        // Preset to the opposite of the expected value, so a query that leaves the flag alone
        // fails.
        bool enough = !testCase.enough;
        const std::vector<TAstralSource> sources = storage.getAvailableAstralSources(7, enough);
        EXPECT_EQ(enough, testCase.enough);
        std::vector<std::pair<uint16_t, uint32_t>> returned;
        for (const TAstralSource& source : sources)
            returned.emplace_back(source.objectTypeId, source.count);
        EXPECT_EQ(returned, testCase.returned);
    }
}

TEST_F(ImbuingStorage, TheReturnedEntryIsThePlayersWithItsName)
{
    // Four of five are held, so the entry comes back although it is too few, with the held name
    // and not the text in the need.
    offer({ offeredImbuement(3, "a", { { 41, 5, "needed" } }) }, { { 41, 4, "Ember shard" } });
    bool enough = true;
    const auto sources = storage.getAvailableAstralSources(3, enough);
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0].name, "Ember shard");
    EXPECT_TRUE(storage.getAvailableAstralSources(99, enough).empty());
    EXPECT_FALSE(enough) << "an imbuement that is not offered";
}

} // namespace
} // namespace quarn::imbuing
