/*
 * Checks that the trader storage turns object types and their trade entries into one set of type
 * ids per trader, holding the types that trader pays for. Two helpers build the input; the tests
 * add it in one or in two batches and then ask for the ids by trader name.
 */
#include "game/TTraderStorage.h"

#include <gtest/gtest.h>

namespace quarn::game {
namespace {

using appearances::TAppearanceType;
using appearances::TNpcTradeData;

// The entries are moved into a vector of the type's own, so no two types share a list. An empty
// list gives a non-null pointer to an empty vector.
TAppearanceType tradedObjectType(uint16_t id, std::vector<TNpcTradeData> entries)
{
    TAppearanceType type;
    type.id = id;
    // Set directly: the merging of addNpcTradeData would fold the two entries of one trader.
    type.npcTradeData = std::make_shared<std::vector<TNpcTradeData>>(std::move(entries));
    return type;
}

// A price of 0 means that the trader does not deal in that direction. Without a location the entry
// still has one place, whose name is empty.
TNpcTradeData traderEntry(const QString& trader, uint32_t salePrice, uint32_t buyPrice, const QString& location = {})
{
    TNpcTradeData entry;
    entry.npcName = trader;
    entry.locations = { location };
    entry.salePrice = salePrice;
    entry.buyPrice = buyPrice;
    return entry;
}

TEST(TraderStorage, EveryTraderBuysTheTypesItPaysFor)
{
    TTraderStorage storage;
    EXPECT_TRUE(storage.getObjectTypesBoughtBy("Orla Fennick").empty()) << "nothing loaded yet";

    storage.addObjectTypes({
        // Two entries of one trader (two places) give the type once.
        tradedObjectType(3100,
            { traderEntry("Orla Fennick", 0, 40, "Quarry Gate"), traderEntry("Orla Fennick", 0, 45, "Saltmarsh") }),
        // Sold only: the trader does not buy it.
        tradedObjectType(3101, { traderEntry("Orla Fennick", 90, 0), traderEntry("Brannoc", 0, 1) }),
        tradedObjectType(3102, { traderEntry("orla fennick", 0, 12) }),
        tradedObjectType(3103, { traderEntry("Pell Varrow", 25, 0) }),
        tradedObjectType(3104, {}),
    });

    // Names are compared with their case, so the two spellings of Orla get different sets. Type
    // 3101 goes to Brannoc alone, because Orla's buy price for it is 0.
    const struct {
        QString trader;
        std::set<uint16_t> bought;
    } cases[] = {
        { "Orla Fennick", { 3100 } },
        { "orla fennick", { 3102 } },
        { "Brannoc", { 3101 } },
        { "Pell Varrow", {} },
        { "All traders", {} },
        { "", {} },
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(storage.getObjectTypesBoughtBy(testCase.trader), testCase.bought) << testCase.trader.toStdString();
}

TEST(TraderStorage, LaterTypesJoinTheSetsOfKnownTraders)
{
    TTraderStorage storage;
    storage.addObjectTypes({ tradedObjectType(12, { traderEntry("Brannoc", 0, 3) }) });
    // Type 12 comes a second time with another price and must stay a single id. The default-made
    // type brings no entries from here and must add no id.
    storage.addObjectTypes({ tradedObjectType(7, { traderEntry("Brannoc", 0, 3) }),
        tradedObjectType(12, { traderEntry("Brannoc", 0, 9) }), TAppearanceType() });
    EXPECT_EQ(storage.getObjectTypesBoughtBy("Brannoc"), (std::set<uint16_t> { 7, 12 }));
}

} // namespace
} // namespace quarn::game
