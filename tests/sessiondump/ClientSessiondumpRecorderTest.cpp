/*
 * Records server messages under a fake clock, turns the recorder's partial dump into bytes and
 * replays those bytes to see what was kept. Each test starts the recording itself, hands in
 * messages at chosen times and compares packets, times and header with the read-back result.
 * Messages are grouped by their packet sequence number, and older packets fall out in windows of a
 * little over ten seconds. Packet times are milliseconds from the recording's start, and because
 * the clock starts at 0, the header's timestamp lies on the same time line in seconds.
 */
#include "SessiondumpTestBytes.h"

#include "appearances/TSpecialAppearancesForProtocolParsing.h"
#include "gamesession/TClientSessiondumpRecorder.h"
#include "gamesession/TGameserverGameSessionMetaInfo.h"
#include "gamesession/TSessiondumpGameSessionMetaInfo.h"
#include "network/TProtocolServerMessageProcessor.h"
#include "protobuf/server_envelope.pb.h"
#include "protobuf/server_session.pb.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolMessageQueue.h"
#include "protocol/TProtocolReader.h"
#include "sessiondump/TClientPartialSessiondump.h"
#include "sessiondump/TSessiondumpFactory.h"
#include "sessiondump/TSessiondumpProcessor.h"
#include "support/TFakeClockService.h"

#include <gtest/gtest.h>

using namespace quarn::protobuf::protocol;
using quarn::game::TClientSessiondumpRecorder;
using quarn::sessiondump::TSessiondumpMetadata;

namespace {

// One message as the replay published it. packetTime comes from the processor and recordedTime
// from the message's own metadata, so the two can be compared. loginValue is read from the login
// payload whatever the type, so it has a meaning for login successes only.
struct TReadBackMessage {
    int64_t packetTime;
    EGameserverMessageType type;
    uint64_t recordedTime;
    uint32_t loginValue;
};

struct TReadBackDump {
    TSessiondumpMetadata metadata;
    std::vector<TReadBackMessage> messages;
    int packetCount = 0;
};

// Reads a recorded dump with the client's own readers and translator, as a replay would.
TReadBackDump readBackRecording(const QByteArray& bytes)
{
    quarn::sessiondumptest::TTestDumpStream stream(bytes);
    auto queue = std::make_shared<quarn::protocol::TProtocolMessageQueue>(nullptr);
    auto translator = std::make_shared<quarn::protocol::TProtobufServerMessageTranslator>(
        std::make_shared<quarn::protocol::TProtocolReader>(stream.reader),
        quarn::appearances::TSpecialAppearancesForProtocolParsing());
    auto factory = std::make_shared<quarn::sessiondump::TSessiondumpFactory>();
    // The processor is given the same stream.reader as the translator, so packet framing and
    // message bodies are taken from one shared read position.
    const auto processor = factory->createProcessor(
        stream.reader, std::make_shared<quarn::protocol::TProtocolServerMessageProcessor>(translator, queue, false));
    TReadBackDump dump;
    QObject::connect(queue.get(), &quarn::protocol::TProtocolMessageQueue::receivedMessage,
        [&](const std::shared_ptr<GameserverMessage>& message) {
            // This slot runs while processNextPacket() is still working, so lastPacketInfo()
            // describes the packet the message came from; two messages of one packet get the same
            // time.
            dump.messages.push_back({ processor->lastPacketInfo().time, message->message_type(),
                message->metadata().timestamp(),
                message->GetExtension(GameserverMessageLoginSuccess::payload).player_creature_id() });
        });
    // The header stands before the packets in the stream, so it has to be read before the packet
    // loop starts.
    processor->initialize();
    dump.metadata = processor->readMetadata();
    while (processor->hasNextPacket()) {
        processor->processNextPacket();
        ++dump.packetCount;
    }
    // Running out of packets is not enough: bytes left behind the last one would mean the recorder
    // wrote something the reader can't take. The dump is returned even if this fails, so the
    // calling test goes on.
    EXPECT_TRUE(processor->isAtEnd()) << "the whole recording is read";
    return dump;
}

std::shared_ptr<GameserverMessage> serverMessage(EGameserverMessageType type, uint32_t sequenceNumber)
{
    auto message = std::make_shared<GameserverMessage>();
    message->set_message_type(type);
    // The recorder puts consecutive messages with an equal sequence number into one packet.
    message->mutable_metadata()->set_packet_sequence_number(sequenceNumber);
    // No test records at this time, so a message whose stamp the recorder had not overwritten
    // would stand out.
    message->mutable_metadata()->set_timestamp(999999);
    return message;
}

std::shared_ptr<GameserverMessage> loginSuccess(uint32_t sequenceNumber, uint32_t playerId)
{
    auto message = serverMessage(GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS, sequenceNumber);
    message->MutableExtension(GameserverMessageLoginSuccess::payload)->set_player_creature_id(playerId);
    return message;
}

// Gives each test a clock, a recorder and filled login data. SetUp() does not start the recording,
// so a test can still change metaInfo or hand in a message before the start.
class SessiondumpRecording : public ::testing::Test {
protected:
    void SetUp() override
    {
        metaInfo->loginRequestData.m_CharacterLoginData.m_CharacterName = "Maelis Quorrow";
        metaInfo->loginRequestData.m_CharacterLoginData.m_WorldName = "Thistledeep";
        metaInfo->loginRequestData.m_ContentVersion = 2207;
    }

    // Advances the fake clock to `milliseconds` after the recording started and records a message.
    void recordAt(int64_t milliseconds, const std::shared_ptr<GameserverMessage>& message)
    {
        // The clock takes nanoseconds and is set, not stepped: 120 ms becomes 120000000. It has to
        // be set before the message is handed in, because the recorder stamps the message on
        // arrival.
        clock->setNanoseconds(milliseconds * 1000000);
        recorder.handleAnyMessage(message);
    }

    // The recording's time line starts at 0, as a recording clock started with the recording does.
    std::shared_ptr<quarn::testsupport::TFakeClockService> clock
        = std::make_shared<quarn::testsupport::TFakeClockService>();
    // Members are initialised in the order of their declaration, so clock has to stay above
    // recorder: the lambda reads it whenever the recorder asks for a clock.
    TClientSessiondumpRecorder recorder { [this] { return clock; } };
    std::shared_ptr<quarn::game::TGameserverGameSessionMetaInfo> metaInfo
        = std::make_shared<quarn::game::TGameserverGameSessionMetaInfo>();
};

TEST_F(SessiondumpRecording, ADumpBeforeAnyMessageHoldsTheHeaderOnly)
{
    recorder.startRecording(metaInfo);
    const QByteArray bytes = recorder.getPartialSessiondump()->toByteArray();
    const TReadBackDump dump = readBackRecording(bytes);
    EXPECT_TRUE(dump.metadata.isValid);
    // No packet follows the header here, so the file size gives the expected length: all but five
    // bytes count as header.
    EXPECT_EQ(dump.metadata.headerLength, bytes.size() - 5);
    EXPECT_EQ(dump.metadata.version, 6);
    EXPECT_EQ(dump.metadata.protocolVersion, 1311u);
    EXPECT_EQ(dump.metadata.messageEncoding, 1);
    // 2207 and the two names below are the values SetUp() put into the login data.
    EXPECT_EQ(dump.metadata.assetVersion, 2207u);
    EXPECT_EQ(dump.metadata.worldName, "Thistledeep");
    EXPECT_EQ(dump.metadata.characterName, "Maelis Quorrow");
    EXPECT_EQ(dump.metadata.loginSuccessValue, 0u);
    EXPECT_EQ(dump.metadata.timestamp.toSecsSinceEpoch(), 0) << "the recording's start";
    EXPECT_EQ(dump.metadata.extraText, "");
    EXPECT_EQ(dump.packetCount, 0);
}

TEST_F(SessiondumpRecording, GroupsTheMessagesOfOneNetworkPacketAndReadsBack)
{
    recorder.startRecording(metaInfo);
    // The numbers 5, 5, 6, 5, 7 give four packets: the messages at 100 and 120 share the first,
    // and the later 5 does not go back to it.
    recordAt(100, serverMessage(GAMESERVER_MESSAGE_TYPE_PING, 5));
    recordAt(120, loginSuccess(5, 4242));
    recordAt(300, serverMessage(GAMESERVER_MESSAGE_TYPE_PINGBACK, 6));
    // A number seen before still starts a packet of its own.
    recordAt(450, serverMessage(GAMESERVER_MESSAGE_TYPE_PING, 5));
    // Kept in a variable because the recorder writes the time into the message object it was
    // given, not into a copy: 999999 has become 460 afterwards.
    const auto shared = serverMessage(GAMESERVER_MESSAGE_TYPE_PING, 7);
    recordAt(460, shared);
    EXPECT_EQ(shared->metadata().timestamp(), 460u) << "every receiver sees the recording's time";

    const TReadBackDump dump = readBackRecording(recorder.getPartialSessiondump()->toByteArray());
    EXPECT_EQ(dump.metadata.loginSuccessValue, 4242u);
    EXPECT_EQ(dump.packetCount, 4);
    struct Expected {
        int64_t packetTime;
        EGameserverMessageType type;
        uint64_t recordedTime;
    };
    const std::vector<Expected> expected { { 100, GAMESERVER_MESSAGE_TYPE_PING, 100 },
        { 100, GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS, 120 }, { 300, GAMESERVER_MESSAGE_TYPE_PINGBACK, 300 },
        { 450, GAMESERVER_MESSAGE_TYPE_PING, 450 }, { 460, GAMESERVER_MESSAGE_TYPE_PING, 460 } };
    // Has to stop the test on a mismatch, as the loop uses the same index for both lists.
    ASSERT_EQ(dump.messages.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // The login success was handed in at 120 but reads back as 100, the time of the message
        // that opened its packet.
        EXPECT_EQ(dump.messages[i].packetTime, expected[i].packetTime);
        EXPECT_EQ(dump.messages[i].type, expected[i].type);
        // A replay stamps the packet's time; the recorded stamp is the packet's too.
        EXPECT_EQ(dump.messages[i].recordedTime, static_cast<uint64_t>(expected[i].packetTime));
    }
    EXPECT_EQ(dump.messages[1].loginValue, 4242u);
}

TEST_F(SessiondumpRecording, TakingADumpLeavesTheRecordingIntact)
{
    recorder.startRecording(metaInfo);
    recordAt(10, serverMessage(GAMESERVER_MESSAGE_TYPE_PING, 3));
    // The packet with number 3 is still open when this dump is taken. Writing it out must not
    // close it, or the message at 20 would start a second packet.
    const TReadBackDump early = readBackRecording(recorder.getPartialSessiondump()->toByteArray());
    EXPECT_EQ(early.messages.size(), 1u);
    recordAt(20, serverMessage(GAMESERVER_MESSAGE_TYPE_PINGBACK, 3));
    const TReadBackDump later = readBackRecording(recorder.getPartialSessiondump()->toByteArray());
    EXPECT_EQ(later.packetCount, 1) << "the second message joins the packet of its network packet";
    ASSERT_EQ(later.messages.size(), 2u);
    EXPECT_EQ(later.messages[1].type, GAMESERVER_MESSAGE_TYPE_PINGBACK);
}

TEST_F(SessiondumpRecording, TheWindowChangesOnlyAfterTenFullSeconds)
{
    // A message 10000 ms after the start still belongs to the window; 10001 ms is the first time
    // that changes it.
    for (const int64_t secondMessageAt : { 10000, 10001 }) {
        SCOPED_TRACE(secondMessageAt);
        // Each pass needs its own recorder, with the clock back at 0 before startRecording(), so
        // that the first window begins at 0 and no packet is left from the previous pass.
        TClientSessiondumpRecorder windowRecorder([this] { return clock; });
        clock->setNanoseconds(0);
        windowRecorder.startRecording(metaInfo);
        clock->setNanoseconds(1 * 1000000);
        windowRecorder.handleAnyMessage(serverMessage(GAMESERVER_MESSAGE_TYPE_PING, 1));
        clock->setNanoseconds(secondMessageAt * 1000000);
        windowRecorder.handleAnyMessage(serverMessage(GAMESERVER_MESSAGE_TYPE_PING, 2));
        // A third message 10001 ms after the second: a change exactly when the second one made one.
        clock->setNanoseconds((secondMessageAt + 10001) * 1000000);
        windowRecorder.handleAnyMessage(serverMessage(GAMESERVER_MESSAGE_TYPE_PING, 3));
        const TReadBackDump dump = readBackRecording(windowRecorder.getPartialSessiondump()->toByteArray());
        const bool secondChangedTheWindow = secondMessageAt > 10000;
        // Without a change at the second message, the third one's change drops packets before 0: none.
        // With it, the third one's change drops the packets before 10001: the first one.
        EXPECT_EQ(dump.packetCount, secondChangedTheWindow ? 2 : 3);
        EXPECT_EQ(dump.messages.front().packetTime, secondChangedTheWindow ? secondMessageAt : 1);
        // 10001 / 1000 gives 10 in whole seconds; when nothing was dropped, the header keeps the
        // recording's start, 0.
        EXPECT_EQ(dump.metadata.timestamp.toSecsSinceEpoch(), secondChangedTheWindow ? secondMessageAt / 1000 : 0);
    }
}

TEST_F(SessiondumpRecording, SteadyTrafficKeepsTenToTwentySeconds)
{
    recorder.startRecording(metaInfo);
    // One message every 250 ms, each with a new number and so a packet of its own. A window change
    // needs more than 10000 ms, so the changes fall on 10250, 20500, 30750, 41000 and 51250.
    for (int64_t at = 0, sequence = 1; at <= 60000; at += 250, ++sequence)
        recordAt(at, serverMessage(GAMESERVER_MESSAGE_TYPE_PING, static_cast<uint32_t>(sequence)));
    // Dumps taken at several moments of the next window all reach back 10 to 20 seconds.
    for (const int64_t at : { 60250, 64000, 69750 }) {
        SCOPED_TRACE(at);
        recordAt(at, serverMessage(GAMESERVER_MESSAGE_TYPE_PING, static_cast<uint32_t>(at)));
        const TReadBackDump dump = readBackRecording(recorder.getPartialSessiondump()->toByteArray());
        ASSERT_FALSE(dump.messages.empty());
        // At 60250 the last change was the one at 51250, which kept the packets from 41000 on:
        // 19250 ms. The message at 64000 makes a change and keeps those from 51250 on: 12750 ms.
        // At 69750 no change is due, so 51250 is still the oldest: 18500 ms.
        const int64_t covered = at - dump.messages.front().packetTime;
        EXPECT_GE(covered, 10000);
        EXPECT_LE(covered, 20000);
        EXPECT_EQ(dump.messages.back().packetTime, at);
        // The header's time stamp is the wall-clock second at which the oldest kept window began.
        EXPECT_EQ(dump.metadata.timestamp.toSecsSinceEpoch(), dump.messages.front().packetTime / 1000);
    }
}

TEST_F(SessiondumpRecording, ALoginSuccessReachesTheVeryNextDump)
{
    recorder.startRecording(metaInfo);
    recordAt(0, loginSuccess(1, 11));
    // 15000 ms is past the window length, so this message changes the window while 11 is the known
    // login value. The login at 15100 makes no change itself, yet its 12 must be in the header.
    recordAt(15000, serverMessage(GAMESERVER_MESSAGE_TYPE_PING, 2));
    recordAt(15100, loginSuccess(3, 12));
    EXPECT_EQ(readBackRecording(recorder.getPartialSessiondump()->toByteArray()).metadata.loginSuccessValue, 12u);
}

TEST_F(SessiondumpRecording, OverlongNamesAreCutOverlongMessagesAndMessagesBeforeTheStartLeftOut)
{
    // Handed in before startRecording(), this message is dropped and not held back, so it is
    // missing from the count of two at the end.
    recorder.handleAnyMessage(serverMessage(GAMESERVER_MESSAGE_TYPE_PING, 1));
    EXPECT_EQ(recorder.getPartialSessiondump(), nullptr);
    metaInfo->loginRequestData.m_CharacterLoginData.m_WorldName = QString(300, 'w');
    recorder.startRecording(metaInfo);
    // A message too long for a dump message's length is left out; the ones around it stay.
    recordAt(1, serverMessage(GAMESERVER_MESSAGE_TYPE_PING, 2));
    // It carries sequence number 2 like its neighbours, so it is left out of the middle of a
    // packet, and that packet must stay readable.
    auto huge = loginSuccess(2, 8);
    huge->MutableExtension(GameserverMessageLoginSuccess::payload)->set_store_image_base_url(std::string(70000, 'u'));
    recordAt(2, huge);
    recordAt(3, serverMessage(GAMESERVER_MESSAGE_TYPE_PINGBACK, 2));
    const TReadBackDump dump = readBackRecording(recorder.getPartialSessiondump()->toByteArray());
    EXPECT_EQ(dump.metadata.worldName, QString(255, 'w'));
    EXPECT_EQ(dump.metadata.characterName, "Maelis Quorrow");
    ASSERT_EQ(dump.messages.size(), 2u);
    EXPECT_EQ(dump.messages[1].type, GAMESERVER_MESSAGE_TYPE_PINGBACK);
}

TEST_F(SessiondumpRecording, OtherStartParametersStillGiveAReadableDump)
{
    // This is not the kind of meta info that SetUp() fills with login data, so the character name
    // reads back empty while messages are recorded as usual.
    recorder.startRecording(std::make_shared<quarn::game::TSessiondumpGameSessionMetaInfo>());
    recordAt(5, serverMessage(GAMESERVER_MESSAGE_TYPE_PING, 1));
    const QByteArray bytes = recorder.getPartialSessiondump()->toByteArray();
    // Every field of version 6 is written, so the header must say version 6.
    const TReadBackDump dump = readBackRecording(bytes);
    EXPECT_EQ(dump.metadata.version, 6);
    EXPECT_EQ(dump.metadata.characterName, "");
    ASSERT_EQ(dump.messages.size(), 1u);
    EXPECT_EQ(dump.messages[0].packetTime, 5);
}

} // namespace
