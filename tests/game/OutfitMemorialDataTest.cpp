/*
 * Checks the conversion of the outfit memorial message into plain data: nine prices and the lists
 * of owners. The prices are tested one field at a time against an otherwise empty message, so a
 * value taken from the wrong field shows up at a wrong position.
 */
#include "game/TOutfitMemorialData.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace quarn::game::tests {
namespace {

using protobuf::protocol::GameserverMessageOutfitMemorial;

// The nine numbers of the record in field order (message fields 1 to 3 and 7 to 12).
std::array<int32_t, 9> memorialNumbers(const TOutfitMemorialData& data)
{
    // The order must match the setters in the test below, because setter i is checked against
    // element i.
    return { data.baseGoldenOutfitCost, data.oneAddonGoldenOutfitCost, data.fullGoldenOutfitCost,
        data.baseTokenOutfitSilverToken, data.baseTokenOutfitGoldToken, data.oneAddonTokenOutfitSilverToken,
        data.oneAddonTokenOutfitGoldToken, data.fullTokenOutfitSilverToken, data.fullTokenOutfitGoldToken };
}

TEST(OutfitMemorialData, EachNumberComesFromItsOwnFieldAndAMissingFieldReadsZero)
{
    using M = GameserverMessageOutfitMemorial;
    const std::vector<std::function<void(M&, uint32_t)>> setters {
        &M::set_golden_outfit_base_cost,
        &M::set_golden_outfit_one_addon_cost,
        &M::set_golden_outfit_full_cost,
        &M::set_token_outfit_base_silver_tokens,
        &M::set_token_outfit_base_gold_tokens,
        &M::set_token_outfit_one_addon_silver_tokens,
        &M::set_token_outfit_one_addon_gold_tokens,
        &M::set_token_outfit_full_silver_tokens,
        &M::set_token_outfit_full_gold_tokens,
    };
    for (size_t field = 0; field < setters.size(); ++field) {
        SCOPED_TRACE(field);
        // A new message in each round, so the other eight fields are unset and must read zero.
        M message;
        // Larger than the int32_t maximum of 2,147,483,647. Keeping the bits gives 4,000,000,000 -
        // 4,294,967,296 = -294,967,296.
        setters[field](message, 4000000000u);
        std::array<int32_t, 9> expected {};
        // Kept as the same 32 bits.
        expected[field] = int32_t(4000000000u);

        const TOutfitMemorialData data = makeOutfitMemorialData(message);

        // Comparing the whole array also catches a value that landed in a second field besides its
        // own.
        EXPECT_EQ(memorialNumbers(data), expected);
        EXPECT_TRUE(data.baseGoldenOutfitOwners.isEmpty() && data.fullTokenOutfitOwners.isEmpty());
    }
}

TEST(OutfitMemorialData, OwnersKeepTheirOrderDuplicatesAndLetters)
{
    GameserverMessageOutfitMemorial message;
    // The third name is 12 bytes long in UTF-8, as two of its letters take two bytes each, but has
    // 10 characters. A conversion byte by byte would give a size of 12.
    for (const char* owner : { "Yrsa Tolvane", "", "\xc3\x98rn Kvell\xc3\xa5", "Yrsa Tolvane" })
        message.add_golden_outfit_one_addon_owners(owner);
    message.add_token_outfit_base_owners("Corwen Ash");

    const TOutfitMemorialData data = makeOutfitMemorialData(message);

    EXPECT_EQ(data.oneAddonGoldenOutfitOwners,
        QStringList({ "Yrsa Tolvane", "", QString::fromUtf8("\xc3\x98rn Kvell\xc3\xa5"), "Yrsa Tolvane" }));
    EXPECT_EQ(data.oneAddonGoldenOutfitOwners.at(2).size(), 10) << "decoded from UTF-8, not byte by byte";
    EXPECT_EQ(data.baseTokenOutfitOwners, QStringList({ "Corwen Ash" }));
    // The lists beside the two filled ones must stay empty, which would reveal owners assigned to
    // the wrong list.
    EXPECT_TRUE(data.baseGoldenOutfitOwners.isEmpty());
    EXPECT_TRUE(data.oneAddonTokenOutfitOwners.isEmpty());
}

} // namespace
} // namespace quarn::game::tests
