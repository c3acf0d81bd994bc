// A server may send enum values this client does not declare. Each message of the table carries one,
// and the player's figures follow it in the same packet: the session's handlers keep the first message
// (showing the unknown value as none) or refuse that message alone, and the figures still arrive. Only
// a value that decides how the rest of its message is read costs the rest of the packet.

#include "TGameSessionTestEnvironment.h"
#include "TTestGameSession.h"
#include "UndeclaredValueRows.h"

#include "appearances/TSpecialAppearancesForProtocolParsing.h"
#include "game/TPlayerData.h"
#include "network/TProtocolServerMessageProcessor.h"
#include "network/TProtocolServerPacketProcessor.h"
#include "network/TUnencryptedRawMessageStream.h"
#include "protocol/TGameserverPacketException.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolReader.h"
#include "shared/TIODeviceReader.h"
#include "support/TLogMessageCollector.h"
#include "support/peers/PeerServerMessages.h"

#include <gtest/gtest.h>

#include <optional>

namespace quarn::game::tests {
namespace {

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
    if (row.endsTheSession) {
        EXPECT_TRUE(packets->isStopped());
        EXPECT_EQ(session->getPlayerData()->getHitPoints(), 0u) << "the message after it in the packet is not acted on";
        return;
    }
    EXPECT_EQ(session->getPlayerData()->getHitPoints(), 321u) << "the message after it in the packet is handled";
    EXPECT_EQ(session->getPlayerData()->getLevel(), 12);
    if (row.expect)
        row.expect(*session);
}

INSTANTIATE_TEST_SUITE_P(UndeclaredValues, UndeclaredValuesInAPacket, ::testing::ValuesIn(undeclaredValueRows()),
    [](const ::testing::TestParamInfo<TUndeclaredValueRow>& info) {
        std::string name;
        for (const char c : std::string(info.param.name))
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
        return name;
    });

} // namespace
} // namespace quarn::game::tests
