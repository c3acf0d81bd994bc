// A server may send enum values this client does not declare. Each message of the table carries one,
// and the player's figures follow it in the same packet: the session's handlers keep the first message
// (showing the unknown value as none) or refuse that message alone, and the figures still arrive. Only
// a value that decides how the rest of its message is read costs the rest of the packet.

#include "TGameSessionTestEnvironment.h"
#include "TTestGameSession.h"

#include "appearances/TSpecialAppearancesForProtocolParsing.h"
#include "creatures/TCreatureStorage.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "game/TPlayerData.h"
#include "network/TProtocolServerMessageProcessor.h"
#include "network/TProtocolServerPacketProcessor.h"
#include "network/TUnencryptedRawMessageStream.h"
#include "protocol/TGameserverPacketException.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolReader.h"
#include "shared/TIODeviceReader.h"
#include "store/TStoreStorage.h"
#include "support/TLogMessageCollector.h"
#include "support/peers/PeerServerMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace quarn::game::tests {
namespace {

struct TUndeclaredValueRow {
    const char* name;
    const char* hex;
    // Whether a handler must refuse the message (it converts the value and cannot).
    bool refused = false;
    // What the session shows of the message, when it keeps it.
    std::function<void(const TTestGameSession&)> expect = nullptr;
    // Why the reader cannot go on after the value, when it decides what follows: the figures are lost
    // with the rest of the packet.
    const char* unreadable = nullptr;
};

void expectNewCreatureWithoutFlags(const TTestGameSession& session)
{
    const auto creature = session.getCreatureStorage()->getCreature(0x1000000B);
    ASSERT_NE(creature, nullptr) << "the creature is made";
    EXPECT_EQ(creature->getLookDirection(), 0);
    EXPECT_EQ(creature->getPlayerKillerMark(), 0);
    EXPECT_EQ(creature->getPartyFlag(), 0);
    EXPECT_EQ(creature->getGuildFlag(), 0);
    EXPECT_EQ(creature->getNpcSpeechCategory(), 0);
}

void expectBuddyListedOffline(const TTestGameSession& session)
{
    EXPECT_EQ(session.getVipStorage()->getVip(5).name, QStringLiteral("a"));
    EXPECT_EQ(session.getVipStorage()->getVip(5).state, creatures::EVipState::Offline);
}

// A creature of the table's records, made with neither vocation nor icon.
std::function<void(const TTestGameSession&)> expectCreatureWithoutVocationOrIcons(uint32_t id)
{
    return [id](const TTestGameSession& session) {
        const auto creature = session.getCreatureStorage()->getCreature(id);
        ASSERT_NE(creature, nullptr) << "the creature is made";
        EXPECT_EQ(creature->getName(), QStringLiteral("A"));
        EXPECT_EQ(creature->getVocation(), 0);
        EXPECT_TRUE(creature->getIcons().empty());
    };
}

void expectStoreOfferWithoutHighlight(const TTestGameSession& session)
{
    const auto offers = session.getStoreStorage()->getOffers();
    ASSERT_EQ(offers.size(), 1u) << "the offer is kept";
    EXPECT_EQ(offers.front().name, QStringLiteral("o"));
    ASSERT_EQ(offers.front().quantityConfigurations.size(), 1u);
    EXPECT_EQ(offers.front().quantityConfigurations.front().highlightState, store::EStoreHighlightState::None);
    EXPECT_EQ(offers.front().quantityConfigurations.front().price, 10u);
}

void expectRewardWallNotCollectable(const TTestGameSession& session)
{
    const auto& rewards = *session.getDailyRewardStorage();
    EXPECT_EQ(rewards.getDailyRewardCollectability(), dailyreward::EDailyRewardCollectability::NotCollectable);
    EXPECT_EQ(rewards.getDailyRewardCollectabilityText(), QStringLiteral("a"));
    EXPECT_EQ(int { rewards.getNextDailyRewardPosition() }, 2);
    EXPECT_EQ(int { rewards.getRewardStreakLength() }, 3);
}

void expectMarketOfferOfUnknownState(const TTestGameSession& session)
{
    const auto& history = session.getMarketStorage()->getMarketHistory();
    const size_t offers = history.buyOffers.size() + history.sellOffers.size();
    ASSERT_EQ(offers, 1u) << "the offer is kept";
    const auto& offer = history.buyOffers.empty() ? history.sellOffers.front() : history.buyOffers.front();
    EXPECT_EQ(offer.state, market::MARKET_OFFER_STATE_UNKNOWN);
}

const std::vector<TUndeclaredValueRow>& rows()
{
    static const std::vector<TUndeclaredValueRow> table {
        { "a team member of vocation 11",
            "2C 00 0A00 1400 03 0500 0200 10000000 02 0100 0200 "
            "0200 05000000 0100 61 0A00 0B 03 06000000 0100 62 1400 02 01" },
        { "a team of status 9", "2D 00 0100 01000000 0100 61 0A00 1400 03 0500 0200 10000000 00 09" },
        { "a buddy of status 9", "D2 05000000 0100 61 0100 64 07000000 01 09 02 01 02", false,
            expectBuddyListedOffline },
        { "a new creature facing a fifth way, of skull, party, guild and speech flags beyond theirs",
            "03 00000000 0B000010 01 0300 410042 50 09 0000 0000 8100 00000000 00 00 6400 00 09 0C 09 01 09 10 01 00",
            false, expectNewCreatureWithoutFlags },
        { "a new player creature of vocation 15",
            "03 00000000 0C000010 00 0100 41 50 02 0000 0000 0000 00 00 6400 00 00 00 00 00 0F 00 10 01 00", false,
            expectCreatureWithoutVocationOrIcons(0x1000000C) },
        { "a new creature with creature icon 9",
            "03 00000000 0D000010 01 0100 41 50 02 0000 0000 0000 00 00 6400 01 09 01 0100 00 00 00 01 00 10 01 00",
            false, expectCreatureWithoutVocationOrIcons(0x1000000D) },
        { "a new player creature with player icon 40",
            "03 00000000 0E000010 00 0100 41 50 02 0000 0000 0000 00 00 6400 01 28 00 0100 00 00 00 00 00 00 10 01 00",
            false, expectCreatureWithoutVocationOrIcons(0x1000000E) },
        { "a skull 9", "90 0A000010 09" },
        { "a party flag 12", "91 0A000010 0C" },
        { "a snap back in a fifth direction", "B5 04" },
        { "an inspection of kind 2 for window 5", "76 02 05 00000000 01 0300 616263 6400 00 00" },
        { "an exaltation result of action 9", "8A 09 01 6400 6500 00" },
        { "a balance of resource 3", "EE 03 0500000000000000" },
        { "a creature update to vocation 15", "8B 0A000010 0D 0F" },
        { "basic data of vocation 15", "9F 00 00000000 0F 00 0000 01", true },
        { "tactics of attack mode 0", "A7 00 01 00 03", true },
        { "an inventory position 14 emptied", "79 0E", true },
        { "a loot container of category 26", "C0 00 01 1A 6400", true },
        { "a raid change 2", "DD 02 6400 6500 07 02" },
        { "a boss of rarity 3", "73 0100 05000000 03 0A000000 03", true },
        { "a session end reason 7", "18 07", true },
        { "screenshot event 0", "75 00" },
        { "a store success of kind 2", "FE 02 0100 61" },
        { "a store error of kind 5", "E0 05 0100 61" },
        { "a result dialog of kind 4", "ED 04 0100 61" },
        { "a channel event 5", "F3 0500 0100 61 05" },
        { "an edit list of kind 4", "97 04 09000000 0100 61", true },
        { "a hotkey preset of a vocation of a whole word", "9D 00000001" },
        { "a market offer that ended in state 0", "F9 01 01000000 10000000 0100 6400 0500 6400000000000000 00 00000000",
            false, expectMarketOfferOfUnknownState },
        { "a store offer of state 9, found by a search",
            "FC 0600 536561726368 00000000 00 00 0000 0000 0100 0100 6F 01 07000000 0100 0A000000 00 00 09 00 0000 00 "
            "0000 0000 00000000 00 0000 00",
            false, expectStoreOfferWithoutHighlight },
        { "a reward wall of collectability 7", "E2 00 00000000 02 07 0100 61 00 0300", false,
            expectRewardWallNotCollectable },
        { "a talk of mode 99", "AA 00000000 0100 61 0100 63 0100 62", false, nullptr,
            "GAMESERVER_MESSAGE_TYPE_TALK (opcode 170): value 99 is not declared in EChatmessageMode" },
        { "a text message of mode 99", "B4 63 0100 61", false, nullptr,
            "GAMESERVER_MESSAGE_TYPE_MESSAGE (opcode 180): value 99 is not declared in EChatmessageMode" },
        { "a prey slot of state 9", "E8 00 09 00000000 00", false, nullptr,
            "GAMESERVER_MESSAGE_TYPE_PREYDATA (opcode 232): value 9 is not declared in EPreyState" },
    };
    return table;
}

class UndeclaredValuesInAPacket : public ::testing::TestWithParam<TUndeclaredValueRow> {
protected:
    UndeclaredValuesInAPacket()
    {
        auto reader = std::make_shared<shared::TIODeviceReader>(QDataStream::LittleEndian, stream);
        auto translator = std::make_shared<protocol::TProtobufServerMessageTranslator>(
            std::make_shared<protocol::TProtocolReader>(reader), appearances::TSpecialAppearancesForProtocolParsing());
        packets = std::make_shared<protocol::TProtocolServerPacketProcessor>(stream,
            std::make_shared<protocol::TProtocolServerMessageProcessor>(
                translator, session->getProtocolMessageQueue(), true));
    }

    TGameSessionTestEnvironment environment;
    std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    std::shared_ptr<network::TUnencryptedRawMessageStream> stream
        = std::make_shared<network::TUnencryptedRawMessageStream>();
    std::shared_ptr<protocol::TProtocolServerPacketProcessor> packets;
};

TEST_P(UndeclaredValuesInAPacket, CostNoMoreThanTheirMessage)
{
    const TUndeclaredValueRow& row = GetParam();
    testsupport::TLogMessageCollector log;
    network::TGameserverNetworkPacket packet(network::TGameserverNetworkPacket::Received,
        QByteArray::fromHex(QByteArray(row.hex).replace(' ', ""))
            + testsupport::peers::playerDataCurrent(321, 400, 1000, 5000, 12));
    std::optional<protocol::TGameserverPacketException> lost;
    try {
        packets->processPacket(packet);
    } catch (const protocol::TGameserverPacketException& error) {
        lost = error;
    }
    EXPECT_EQ(lost && !lost->refusals().empty(), row.refused) << (lost ? lost->what() : "");
    if (row.unreadable) {
        ASSERT_TRUE(lost && lost->unreadable()) << "the reader goes no further";
        EXPECT_NE(std::string(lost->what()).find(row.unreadable), std::string::npos) << lost->what();
        EXPECT_EQ(session->getPlayerData()->getHitPoints(), 0u) << "the rest of the packet is lost";
        return;
    }
    EXPECT_FALSE(lost && lost->unreadable()) << lost->what();
    EXPECT_EQ(session->getPlayerData()->getHitPoints(), 321u) << "the message after it in the packet is handled";
    EXPECT_EQ(session->getPlayerData()->getLevel(), 12);
    if (row.expect)
        row.expect(*session);
}

INSTANTIATE_TEST_SUITE_P(UndeclaredValues, UndeclaredValuesInAPacket, ::testing::ValuesIn(rows()),
    [](const ::testing::TestParamInfo<TUndeclaredValueRow>& info) {
        std::string name;
        for (const char c : std::string(info.param.name))
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
        return name;
    });

} // namespace
} // namespace quarn::game::tests
