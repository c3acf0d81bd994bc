#include "network/TGameserverNetworkPacketSequenceFlowProcessor.h"
#include "protobuf/server_envelope.pb.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quarn::network;
using quarn::protobuf::protocol::GameserverMessage;

namespace {

TGameserverNetworkPacket received(TPacketSequenceNumber number, EConnectionType connection = EConnectionType::Primary,
    EPacketEncryptionState encryption = EPacketEncryptionState::Xtea)
{
    TGameserverNetworkPacket packet(TGameserverNetworkPacket::Received, QByteArray::number(number));
    packet.m_SequenceNumber = number;
    packet.m_ConnectionType = connection;
    packet.m_EncryptionState = encryption;
    return packet;
}

// The sequence flow with a decoder behind it: every forwarded packet is "decoded" into the
// messages the test gives for its number, which come back through handleAnyMessage.
class SequenceFlow : public ::testing::Test {
protected:
    SequenceFlow()
    {
        QObject::connect(&flow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
            [this](const TGameserverNetworkPacket& packet) {
                forwarded.push_back(packet.m_SequenceNumber);
                const auto messages = messagesOf.find(packet.m_SequenceNumber);
                const int count = messages == messagesOf.end() ? 1 : static_cast<int>(messages->second.size());
                for (int i = 0; i < count; ++i) {
                    auto message = std::make_shared<GameserverMessage>();
                    message->set_message_type(messages == messagesOf.end()
                            ? quarn::protobuf::protocol::GAMESERVER_MESSAGE_TYPE_WORLDENTERED
                            : messages->second[static_cast<size_t>(i)]);
                    message->mutable_metadata()->set_packet_sequence_number(packet.m_SequenceNumber);
                    flow.handleAnyMessage(message);
                }
            });
        QObject::connect(&flow, &TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing,
            [this](EConnectionType connection) { pings.push_back(connection); });
    }

    void pingsIn(TPacketSequenceNumber number, int count)
    {
        messagesOf[number].assign(static_cast<size_t>(count), quarn::protobuf::protocol::GAMESERVER_MESSAGE_TYPE_PING);
    }

    TGameserverNetworkPacketSequenceFlowProcessor flow;
    std::map<TPacketSequenceNumber, std::vector<quarn::protobuf::protocol::EGameserverMessageType>> messagesOf;
    std::vector<TPacketSequenceNumber> forwarded;
    std::vector<EConnectionType> pings;
};

TEST_F(SequenceFlow, EncryptedPacketsPassInOrderAndWaitAtAGap)
{
    flow.handlePacket(received(5));
    EXPECT_EQ(forwarded, std::vector<TPacketSequenceNumber> { 5 });
    flow.handlePacket(received(7));
    EXPECT_EQ(forwarded, std::vector<TPacketSequenceNumber> { 5 });
    flow.handlePacket(received(6));
    EXPECT_EQ(forwarded, (std::vector<TPacketSequenceNumber> { 5, 6, 7 }));
}

TEST_F(SequenceFlow, UnencryptedPacketsPassAtOnceAndTheFirstEncryptedOneFixesTheStart)
{
    flow.handlePacket(received(0, EConnectionType::Primary, EPacketEncryptionState::None));
    flow.handlePacket(received(3, EConnectionType::Primary, EPacketEncryptionState::None));
    flow.handlePacket(received(1000));
    flow.handlePacket(received(1001));
    EXPECT_EQ(forwarded, (std::vector<TPacketSequenceNumber> { 0, 3, 1000, 1001 }));
}

TEST_F(SequenceFlow, APacketOverBothConnectionsPassesOnceAndItsPingsAreAnsweredOnEach)
{
    flow.onConnectionsUsedChanged(EConnectionsUsed::Both);
    pingsIn(8, 2);
    flow.handlePacket(received(8, EConnectionType::Primary));
    flow.handlePacket(received(8, EConnectionType::Secondary));
    EXPECT_EQ(forwarded, std::vector<TPacketSequenceNumber> { 8 });
    std::sort(pings.begin(), pings.end());
    EXPECT_EQ(pings,
        (std::vector<EConnectionType> { EConnectionType::Primary, EConnectionType::Primary, EConnectionType::Secondary,
            EConnectionType::Secondary }));
    // Later packets do not repeat the answers.
    flow.handlePacket(received(9, EConnectionType::Secondary));
    flow.handlePacket(received(9, EConnectionType::Primary));
    EXPECT_EQ(pings.size(), 4u);
}

TEST_F(SequenceFlow, APingInsideAReorderedPacketIsAnsweredOnceAllItsMessagesAreDecoded)
{
    pingsIn(11, 2);
    flow.handlePacket(received(10));
    flow.handlePacket(received(12));
    flow.handlePacket(received(11));
    EXPECT_EQ(forwarded, (std::vector<TPacketSequenceNumber> { 10, 11, 12 }));
    EXPECT_EQ(pings, (std::vector<EConnectionType> { EConnectionType::Primary, EConnectionType::Primary }));
}

TEST_F(SequenceFlow, AConnectionThatHasDeliveredNothingYetHasItsFirstCopiesAnsweredWithinTheHorizon)
{
    // The secondary connection has just come up: the primary brings packets 20 to 30 first, then the
    // secondary its copies of them. The ping inside 20 is answered on each connection.
    flow.onConnectionsUsedChanged(EConnectionsUsed::Both);
    pingsIn(20, 1);
    for (TPacketSequenceNumber number = 20; number <= 30; ++number)
        flow.handlePacket(received(number, EConnectionType::Primary));
    EXPECT_EQ(pings, std::vector<EConnectionType> { EConnectionType::Primary });
    flow.handlePacket(received(20, EConnectionType::Secondary));
    EXPECT_EQ(pings, (std::vector<EConnectionType> { EConnectionType::Primary, EConnectionType::Secondary }));
}

TEST_F(SequenceFlow, AConnectionSilentForLongerThanTheHorizonDoesNotHoldBackForgettingOldNumbers)
{
    // The secondary delivers nothing while more numbers than a gap may hold pass on the primary: the old
    // numbers are forgotten, so a copy that comes that much later is dropped without an answer.
    flow.onConnectionsUsedChanged(EConnectionsUsed::Both);
    pingsIn(20, 1);
    const TPacketSequenceNumber last = 21 + TGameserverNetworkPacketSequenceFlowProcessor::MaximumWaitingPackets;
    for (TPacketSequenceNumber number = 20; number <= last; ++number)
        flow.handlePacket(received(number, EConnectionType::Primary));
    EXPECT_EQ(pings, std::vector<EConnectionType> { EConnectionType::Primary });
    flow.handlePacket(received(20, EConnectionType::Secondary));
    EXPECT_EQ(pings, std::vector<EConnectionType> { EConnectionType::Primary });

    // A copy that the secondary delivers in step with the primary is still answered.
    pingsIn(last + 1, 1);
    flow.handlePacket(received(last + 1, EConnectionType::Primary));
    flow.handlePacket(received(last + 1, EConnectionType::Secondary));
    EXPECT_EQ(pings,
        (std::vector<EConnectionType> {
            EConnectionType::Primary, EConnectionType::Primary, EConnectionType::Secondary }));
}

TEST_F(SequenceFlow, PacketsWithoutMessagesLeaveNoRecordsWhileTheSecondConnectionIsSilent)
{
    // The secondary delivered once and then fell silent, so it holds back forgetting; the primary brings
    // many packets that decode into nothing, between ones that carry a ping.
    flow.onConnectionsUsedChanged(EConnectionsUsed::Both);
    flow.handlePacket(received(1, EConnectionType::Secondary));
    for (TPacketSequenceNumber number = 2; number < 20000; ++number) {
        if (number % 1500 == 0)
            pingsIn(number, 1);
        else
            messagesOf[number] = {};
        flow.handlePacket(received(number, EConnectionType::Primary));
        ASSERT_LE(flow.pingRecordCount(), TGameserverNetworkPacketSequenceFlowProcessor::MaximumWaitingPackets)
            << number;
        // A decoded message clears the records of the empty packets before it.
        if (number % 1500 == 0) {
            ASSERT_LE(flow.pingRecordCount(), 1u) << number;
        }
    }
    EXPECT_EQ(forwarded.size(), 19999u);
    EXPECT_EQ(pings.size(), 13u);
    EXPECT_TRUE(
        std::all_of(pings.begin(), pings.end(), [](EConnectionType type) { return type == EConnectionType::Primary; }));
}

TEST_F(SequenceFlow, MoreThanTheBoundOfPacketsWaitingBehindAGapIsAnError)
{
    flow.handlePacket(received(1));
    for (TPacketSequenceNumber number = 3;
         number < 3 + TGameserverNetworkPacketSequenceFlowProcessor::MaximumWaitingPackets; ++number)
        flow.handlePacket(received(number));
    try {
        flow.handlePacket(received(3 + TGameserverNetworkPacketSequenceFlowProcessor::MaximumWaitingPackets));
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "more than 1024 packets wait behind the missing packet 2");
    }
    EXPECT_EQ(forwarded, std::vector<TPacketSequenceNumber> { 1 });
}

} // namespace
