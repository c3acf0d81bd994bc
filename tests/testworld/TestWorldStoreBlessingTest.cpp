// A blessing bought in the test world's store: the world holds it from then on, names it among the held blessings as
// it does at entry, and its blessings dialog counts the charge held and bought in the store.
#include "TestWorldTest.h"

#include "protobuf/server_blessings.pb.h"
#include "protobuf/server_store.pb.h"
#include "support/peers/PeerServerMessages.h"

#include <algorithm>

namespace quarn::testworld::test {
namespace {

using testsupport::peers::TPeerMessageBytes;

class TestWorldStoreBlessing : public TestWorldDefaultSession { };

// Quiet Wisdom, the world's offer of the wisdom of solitude, which the character does not hold at entry: bought, it is
// held with one charge, bought in the store; bought once more, with two. An offer that is no blessing changes none.
TEST_F(TestWorldStoreBlessing, ABlessingBoughtInTheStoreIsHeldAndItsDialogCountsTheStoresCharge)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto enteredWith = client.waitFor(GAMESERVER_MESSAGE_TYPE_BLESSINGS);
    ASSERT_TRUE(enteredWith);
    const auto heldOf = [this](size_t index) {
        const auto& held = payloadOf<GameserverMessageBlessings>(client, index).blessings();
        return std::vector<int>(held.begin(), held.end());
    };
    const auto holds = [&](size_t index, EBlessing blessing) {
        const std::vector<int> held = heldOf(index);
        return std::find(held.begin(), held.end(), blessing) != held.end();
    };
    ASSERT_FALSE(holds(*enteredWith, BLESSING_WISDOM_OF_SOLITUDE));
    const size_t heldAtEntry = heldOf(*enteredWith).size();

    const auto buy = [&](uint32_t offer) {
        const size_t from = client.messages.size();
        client.send(TPeerMessageBytes(0xFC).u32(offer).u8(0));
        return std::make_pair(from, client.waitFor(GAMESERVER_MESSAGE_TYPE_STORESUCCESS, from));
    };
    // The wisdom's charges held and those of them bought in the store, as the blessings dialog shows them.
    const auto charges = [&]() -> std::pair<int, int> {
        const size_t from = client.messages.size();
        client.send(TPeerMessageBytes(0xCF));
        const auto dialog = client.waitFor(GAMESERVER_MESSAGE_TYPE_BLESSINGSDIALOG, from);
        if (!dialog)
            return { -1, -1 };
        const auto& shown = payloadOf<GameserverMessageBlessingsDialog>(client, *dialog);
        for (const BlessingCount& count : shown.blessings())
            if (count.blessing() == BLESSING_WISDOM_OF_SOLITUDE)
                return { static_cast<int>(count.charges()), static_cast<int>(count.charges_from_store()) };
        return { -2, -2 };
    };

    // A tonic is no blessing: the world names no blessings anew.
    const auto [beforeTonic, tonic] = buy(7101);
    ASSERT_TRUE(tonic) << log.join('\n').toStdString();
    EXPECT_FALSE(client.waitFor(GAMESERVER_MESSAGE_TYPE_BLESSINGS, beforeTonic, 500));
    EXPECT_EQ(charges(), std::make_pair(0, 0));

    const auto [beforeWisdom, wisdom] = buy(7201);
    ASSERT_TRUE(wisdom) << log.join('\n').toStdString();
    EXPECT_EQ(payloadOf<GameserverMessageStoreSuccess>(client, *wisdom).text(), "You have bought Quiet Wisdom.");
    const auto heldAfter = client.waitFor(GAMESERVER_MESSAGE_TYPE_BLESSINGS, beforeWisdom);
    ASSERT_TRUE(heldAfter) << "the held blessings are named anew";
    EXPECT_TRUE(holds(*heldAfter, BLESSING_WISDOM_OF_SOLITUDE));
    EXPECT_EQ(heldOf(*heldAfter).size(), heldAtEntry + 1) << "the others stay held";
    EXPECT_EQ(charges(), std::make_pair(1, 1));

    ASSERT_TRUE(buy(7201).second);
    EXPECT_EQ(charges(), std::make_pair(2, 2));
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

} // namespace
} // namespace quarn::testworld::test
