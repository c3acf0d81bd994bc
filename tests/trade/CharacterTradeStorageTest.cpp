/*
 * Pins down how the character trade storage replaces its parts and announces them. Five getters
 * are bundled into one comparable snapshot, and a table of setter calls states which part of it
 * may change. Receivers are connected after the storage is filled and read it from inside the
 * signal, which proves that a value is stored before it is announced. Further tests cover the
 * starting state, repeated calls, moved arguments and the base data, which the snapshot leaves
 * out.
 */
#include "trade/TCharacterTradeStorage.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace quarn::trade::tests {
namespace {

using TTradeSnapshot = std::tuple<std::vector<TCharacterTradeItem>, std::vector<TCharacterTradeItem>,
    std::vector<TCharacterTradeHighlightCategory>, std::vector<QString>, uint16_t>;

// The tuple holds copies, so a snapshot taken inside a signal keeps what the receiver saw even if
// the storage changes later. The positions matter: the setter cases reach the parts by index, from
// 0 for the items to 4 for the fee.
TTradeSnapshot tradeSnapshot(const TCharacterTradeStorage& storage)
{
    return { storage.getHighlightItems(), storage.getHighlightStoreItems(), storage.getTextualHighlights(),
        storage.getSummaryErrors(), storage.getAuctionFee() };
}

const std::vector<TCharacterTradeItem> tradeItems { { 3210, 0, 1 }, { 3350, 2, 4 } };
const std::vector<TCharacterTradeItem> tradeStoreItems { { 9020, 0, 1 } };
const std::vector<TCharacterTradeHighlightCategory> tradeCategories {
    { 0, "Skills", { { 11, "Sword fighting 92" }, { 12, "Shielding 88" } } },
    { 6, "Quests", { { 40, QString::fromUtf8("The Lantern of Ostvel\xc3\xa9") } } },
};
const std::vector<QString> tradeErrors { "Your house must be given up first.", "" };

// Fills every part, so a setter's case can show which part it replaced and which it left.
void fillTradeStorage(TCharacterTradeStorage& storage)
{
    storage.setHighlightItems(tradeItems);
    storage.setHighlightStoreItems(tradeStoreItems);
    storage.setTextualHighlights(tradeCategories);
    storage.setSummary(tradeErrors, 250);
}

// One setter call with its expected effect. A change to a part that expectChange doesn't touch
// makes the comparison fail, so a case needn't list what stays the same.
struct TTradeSetterCase {
    const char* name;
    std::function<void(TCharacterTradeStorage&)> set;
    ECharacterTradeDataType announced;
    // The snapshot after the call, from the filled one.
    std::function<void(TTradeSnapshot&)> expectChange;
};

// The lambdas outlive this function, so they capture the local otherItems by value. The filled
// values such as tradeCategories live at namespace scope and need no capture.
std::vector<TTradeSetterCase> tradeSetterCases()
{
    using T = ECharacterTradeDataType;
    // Must differ from the items the storage is filled with, or a setter that did nothing would
    // pass.
    const std::vector<TCharacterTradeItem> otherItems { { 3001, 1, 7 } };
    return {
        { "items", [=](TCharacterTradeStorage& s) { s.setHighlightItems(otherItems); }, T::HighlightsItemsData,
            [=](TTradeSnapshot& t) { std::get<0>(t) = otherItems; } },
        { "items emptied", [](TCharacterTradeStorage& s) { s.setHighlightItems({}); }, T::HighlightsItemsData,
            [](TTradeSnapshot& t) { std::get<0>(t).clear(); } },
        { "store items", [=](TCharacterTradeStorage& s) { s.setHighlightStoreItems(otherItems); },
            T::HighlightsStoreItemsData, [=](TTradeSnapshot& t) { std::get<1>(t) = otherItems; } },
        { "categories emptied", [](TCharacterTradeStorage& s) { s.setTextualHighlights({}); }, T::HighlightsTextualData,
            [](TTradeSnapshot& t) { std::get<2>(t).clear(); } },
        { "categories unchanged", [](TCharacterTradeStorage& s) { s.setTextualHighlights(tradeCategories); },
            T::HighlightsTextualData, [](TTradeSnapshot&) {} },
        { "summary", [](TCharacterTradeStorage& s) { s.setSummary({ "Too many items." }, 0); }, T::Summary,
            [](TTradeSnapshot& t) {
                // Errors and fee are set by one call, so both positions change together and a
                // single announcement covers them.
                std::get<3>(t) = { "Too many items." };
                std::get<4>(t) = 0;
            } },
        { "summary unchanged", [](TCharacterTradeStorage& s) { s.setSummary(tradeErrors, 250); }, T::Summary,
            [](TTradeSnapshot&) {} },
    };
}

TEST(TCharacterTradeStorage, EachSetterReplacesItsPartAndAnnouncesItAfterwards)
{
    for (const TTradeSetterCase& test : tradeSetterCases()) {
        SCOPED_TRACE(test.name);
        TCharacterTradeStorage storage;
        fillTradeStorage(storage);
        // The expectation starts from the filled storage and is then edited by the case, before
        // the setter under test runs.
        TTradeSnapshot expected = tradeSnapshot(storage);
        test.expectChange(expected);
        std::vector<std::pair<ECharacterTradeDataType, TTradeSnapshot>> seen;
        // Connected after the filling, whose four setter calls would otherwise be recorded too.
        QObject::connect(&storage, &TCharacterTradeStorage::infoUpdated,
            [&](ECharacterTradeDataType type) { seen.emplace_back(type, tradeSnapshot(storage)); });

        test.set(storage);

        // Stops the test on a missing announcement, since the lines below read the first element.
        // The cases that set an unchanged value must announce once as well.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].first, test.announced);
        EXPECT_EQ(seen[0].second, expected) << "the receiver reads the new part and the others unchanged";
        EXPECT_EQ(tradeSnapshot(storage), expected);
    }
}

TEST(TCharacterTradeStorage, StartsEmptyAndAnnouncesEveryCallInOrder)
{
    TCharacterTradeStorage storage;
    // A value-initialised tuple has empty lists and a fee of 0.
    EXPECT_EQ(tradeSnapshot(storage), TTradeSnapshot {});
    std::vector<ECharacterTradeDataType> announced;
    QObject::connect(&storage, &TCharacterTradeStorage::infoUpdated,
        [&](ECharacterTradeDataType type) { announced.push_back(type); });

    // The reset of the configuration, then the same summary twice with another fee.
    storage.setHighlightItems({});
    // Emptying a part that is already empty is still announced, so the five calls here must give
    // five announcements.
    storage.setHighlightStoreItems({});
    storage.setTextualHighlights({});
    storage.setSummary(tradeErrors, 100);
    storage.setSummary(tradeErrors, 300);

    using T = ECharacterTradeDataType;
    EXPECT_EQ(announced,
        (std::vector<T> {
            T::HighlightsItemsData, T::HighlightsStoreItemsData, T::HighlightsTextualData, T::Summary, T::Summary }));
    EXPECT_EQ(storage.getAuctionFee(), 300);
    EXPECT_EQ(storage.getSummaryErrors(), tradeErrors);
}

TEST(TCharacterTradeStorage, AMovedArgumentIsTakenOverNotCopied)
{
    TCharacterTradeStorage storage;
    // A copy is needed because the shared constant can't be moved from; std::move on a const
    // vector would quietly copy it.
    std::vector<TCharacterTradeHighlightCategory> categories = tradeCategories;
    // Moving a vector hands over its buffer, so the elements keep their addresses. If the storage
    // copied the argument on the way in, this text would end up at another address.
    const QString* firstText = &categories.front().categoryText;

    storage.setTextualHighlights(std::move(categories));

    EXPECT_EQ(&storage.getTextualHighlights().front().categoryText, firstText) << "the storage holds the same elements";
    EXPECT_EQ(storage.getTextualHighlights(), tradeCategories);
}

} // namespace
} // namespace quarn::trade::tests

namespace quarn::trade::tests {
namespace {

TEST(TCharacterTradeStorage, BaseDataStartsEmptyAndIsReplacedWholeAndAnnounced)
{
    TCharacterTradeStorage storage;
    EXPECT_EQ(storage.getBaseData(), TCharacterTradeBaseData {});
    EXPECT_TRUE(storage.getBaseData().characterName.isEmpty());
    EXPECT_EQ(storage.getBaseData().level, 0);
    EXPECT_TRUE(storage.getBaseData().sellConditions.empty());

    TCharacterTradeBaseData data;
    data.characterName = "Ilse Varrow";
    data.vocation = "Wayward Druid";
    data.outfitId = 140;
    data.head = 7;
    data.detail = 132;
    data.secondAddOn = true;
    data.worldType = "Open PvP";
    data.level = 1000;
    data.minimumAuctionEnd = 1'761'000'000;
    data.maximumAuctionEnd = 1'762'000'000;
    data.minimumMinimumBid = 57;
    // The second condition is unfulfilled, so that the copy further down can differ from this one
    // by flipping it.
    data.sellConditions = { { "No house", true }, { "No guild leadership", false } };
    std::vector<ECharacterTradeDataType> announced;
    QObject::connect(&storage, &TCharacterTradeStorage::infoUpdated, [&](ECharacterTradeDataType type) {
        announced.push_back(type);
        // Runs inside the signal, on both calls. A storage that announced first would still show
        // an empty name on the first of them.
        EXPECT_EQ(storage.getBaseData().characterName, "Ilse Varrow") << "announced after it is stored";
    });
    storage.setBaseData(data);
    // The same data again: there is no check for equality that would hold the second announcement
    // back.
    storage.setBaseData(data);
    EXPECT_EQ(storage.getBaseData(), data);
    EXPECT_EQ(announced, (std::vector<ECharacterTradeDataType>(2, ECharacterTradeDataType::BaseData)));

    TCharacterTradeBaseData other = data;
    // Equality has to reach into the nested conditions. If it stopped at the outer fields, the
    // whole-data comparisons above would prove less than they seem to.
    other.sellConditions[1].fulfilled = true;
    EXPECT_NE(other, data);
    // Back to the original first, so that the add-on is the sole difference in the next
    // comparison.
    other = data;
    other.secondAddOn = false;
    EXPECT_NE(other, data);
    EXPECT_TRUE(storage.getHighlightItems().empty()) << "the other parts stay";
}

} // namespace
} // namespace quarn::trade::tests
