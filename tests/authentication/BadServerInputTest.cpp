/*
 * Sends damaged data from a peer game world to a logged-in client and checks how far the damage
 * spreads. A fault inside a message costs the rest of its packet, and a failing handler costs just
 * its own message; in both cases one critical line is logged and the session goes on. A fault in
 * the framing, compression or packet order ends the connection with a single error. Each test logs
 * in through logInForFaults first and starts collecting log lines after that, so that the login
 * cannot add to the count.
 */
#include "LiveStackFixture.h"

#include "support/TLogMessageCollector.h"
#include "support/peers/PeerServerMessages.h"
#include "support/peers/TPeerPacketEncoder.h"
#include "support/peers/TPeerXtea.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace quarn::authentication;
using namespace quarn::authentication::test;
using namespace quarn::protobuf::protocol;

namespace {

// The player id 0x0BADF00D is 195948557 in decimal, the number in the LoginSuccess event that the
// tests expect.
peers::TPeerLoginSuccess plainLoginSuccess()
{
    peers::TPeerLoginSuccess success;
    success.playerId = 0x0BADF00D;
    success.storeImageUrl = "https://store.example.invalid/";
    return success;
}

// Logs in over a continuous-stream session and lets the first ping go out.
void logInForFaults(LiveLoginFixture& f)
{
    // A fatal assertion leaves just the function it stands in, so callers have to wrap this helper
    // in ASSERT_NO_FATAL_FAILURE too.
    ASSERT_NO_FATAL_FAILURE(f.logIn(peers::loginSuccess(plainLoginSuccess())));
    ASSERT_TRUE(f.tickUntil([&] { return f.hasEvent("LoginSuccess"); }));
}

struct TMessageFault {
    const char* name;
    // Sent after a good message, followed by one that must not arrive.
    QByteArray bytes;
    // A fragment that has to appear in the log line, not the whole line.
    QString reason;
};

std::vector<TMessageFault> messageFaults()
{
    // Eight empty fields each covering 255 more: 2,048 fields where the map has 2,016.
    QByteArray tooManySkips = peers::TPeerMessageBytes(0x64).u16(1000).u16(1000).u8(7);
    for (int i = 0; i < 8; ++i)
        tooManySkips += QByteArray(2, char(0xFF));
    // The map in FloorOffTheMap is laid out like tooManySkips: the byte 0x64, two 16-bit values of
    // 100 and the floor 0x10, which is 16.
    return {
        { "UnknownOpcode", QByteArray(1, char(77)), "Unknown Gameserver Message: 77" },
        { "MessageCutShort", peers::playerDataCurrent(185, 190, 40000, 4200, 8).left(10), "not enough bytes" },
        // A full map below the deepest floor: the reader refuses the coordinate, and the map after it is lost.
        { "FloorOffTheMap", QByteArray::fromHex("646400640010"), "GAMESERVER_MESSAGE_TYPE_FULLMAP" },
        { "SkipCountBeyondTheMap", tooManySkips, "Skip fields exceeds the number of fields to read" },
    };
}

// GoogleTest finds this overload through the type's namespace and shows the name instead of the
// raw bytes of the struct.
void PrintTo(const TMessageFault& fault, std::ostream* stream)
{
    *stream << fault.name;
}

class MessageFaults : public ::testing::TestWithParam<TMessageFault> { };

TEST_P(MessageFaults, DropTheRestOfTheirPacketOnly)
{
    LiveLoginFixture f(peers::EPeerCompression::ContinuousStream);
    ASSERT_NO_FATAL_FAILURE(logInForFaults(f));

    quarn::testsupport::TLogMessageCollector critical;
    // The faulty bytes stand between two good messages. The first has to arrive, and the missing
    // WorldEntered event shows that the rest was dropped.
    const QByteArray faulty = peers::pendingStateEntered() + GetParam().bytes + peers::worldEntered();
    f.world.send(faulty);
    // This second packet shows that the connection and its continuous compression stream survive
    // the fault.
    f.world.send(peers::playerDataBasic(true, 1700000000, 3, { 5 }));
    ASSERT_TRUE(f.tickUntil([&] { return f.hasEvent("PlayerDataBasic"); }));
    f.stack->tick();

    EXPECT_EQ(f.stack->events,
        QStringList({ "LoginSuccess:195948557", "PendingStateEntered", "PlayerDataBasic:1,1700000000,3" }));
    // Fatal, because front() below needs a list that is not empty.
    ASSERT_EQ(critical.messages().size(), 1) << critical.text().toStdString();
    const QString line = critical.messages().front();
    EXPECT_TRUE(line.startsWith("Error while processing network packet")) << line.toStdString();
    EXPECT_TRUE(line.contains(GetParam().reason)) << line.toStdString();
    EXPECT_TRUE(line.contains(QString::fromLatin1(faulty.toBase64()))) << "the packet's plain bytes";
    EXPECT_TRUE(f.stack->errors.isEmpty());
    EXPECT_EQ(f.stack->disconnects, 0);
}

// GoogleTest accepts letters, digits and underscores in these names, and they have to be unique,
// so fault names contain no spaces.
INSTANTIATE_TEST_SUITE_P(BadServerInput, MessageFaults, ::testing::ValuesIn(messageFaults()),
    [](const ::testing::TestParamInfo<TMessageFault>& info) { return std::string(info.param.name); });

TEST(BadServerInput, AHandlerThatRefusesAMessageCostsThatMessageOnly)
{
    LiveLoginFixture f(peers::EPeerCompression::ContinuousStream);
    // A lambda connected without a context object is called directly during the emit, so its
    // exception surfaces while the message is being handled.
    QObject::connect(f.stack->queue.get(), &quarn::protocol::TProtocolMessageQueue::receivedLoginAdviceMessage,
        [](const GameserverMessageLoginAdvice&) { throw std::runtime_error("the notice board fell over"); });
    ASSERT_NO_FATAL_FAILURE(logInForFaults(f));

    quarn::testsupport::TLogMessageCollector critical;
    const QByteArray packet
        = peers::pendingStateEntered() + peers::loginAdvice("The ferry leaves at dawn.") + peers::worldEntered();
    f.world.send(packet);
    f.world.send(peers::playerDataBasic(true, 1700000000, 3, { 5 }));
    ASSERT_TRUE(f.tickUntil([&] { return f.hasEvent("PlayerDataBasic"); }));
    f.stack->tick();

    // Unlike after an unreadable message, WorldEntered arrives: the message had been read
    // completely, so the reader knows where the next one starts.
    EXPECT_EQ(f.stack->events,
        QStringList(
            { "LoginSuccess:195948557", "PendingStateEntered", "WorldEntered", "PlayerDataBasic:1,1700000000,3" }));
    ASSERT_EQ(critical.messages().size(), 1) << critical.text().toStdString();
    const QString line = critical.messages().front();
    EXPECT_TRUE(line.startsWith("Error while processing network packet")) << line.toStdString();
    EXPECT_TRUE(line.contains("a handler of GAMESERVER_MESSAGE_TYPE_LOGINADVICE (opcode 21) failed: the notice board "
                              "fell over"))
        << line.toStdString();
    EXPECT_TRUE(line.contains(QString::fromLatin1(packet.toBase64()))) << "the packet's plain bytes";
    EXPECT_TRUE(f.stack->errors.isEmpty());
    EXPECT_EQ(f.stack->disconnects, 0);
}

struct TTransportFault {
    const char* name;
    // Written as they are to the primary connection.
    std::function<QByteArray(peers::TPeerGameWorld&)> frames;
    // Takes the world because a reason can contain a sequence number.
    std::function<QString(const peers::TPeerGameWorld&)> reason;
};

QString fixedReason(const char* text)
{
    return QString::fromLatin1(text);
}

std::vector<TTransportFault> transportFaults()
{
    return {
        { "FrameLengthBelowFour", [](auto&) { return peers::frameWithLength(3, 9, "abc"); },
            [](auto&) { return fixedReason("frame length 3 is below the 4 bytes of its header word"); } },
        { "InnerLengthBeyondTheBytes",
            [](peers::TPeerGameWorld& world) {
                // The length bytes 09 00 announce 9 bytes, but of the 8 encrypted bytes just 6
                // follow the length.
                return peers::frame(world.nextSequenceNumber(),
                    peers::TPeerXtea(world.key()).encrypt(QByteArray::fromHex("0900010203040506")));
            },
            [](auto&) { return fixedReason("inner length 9 exceeds the 6 bytes of the payload"); } },
        { "DeflateDataThatDoesNotInflate",
            [](peers::TPeerGameWorld& world) {
                // The bits of 0xFF select a reserved deflate block type, which zlib reports as -3,
                // its data error.
                return peers::frame(peers::serverHeaderWord(world.nextSequenceNumber(), peers::EPeerCompression::ContinuousStream),
                    peers::TPeerXtea(world.key()).encrypt(peers::withInnerLength(QByteArray::fromHex("ffffff"), true)));
            },
            [](auto&) { return fixedReason("Error during inflating (-3)"); } },
        { "ChangeOfCompressionMode",
            [](peers::TPeerGameWorld& world) {
                // A second encoder with the same key yields a frame that decrypts properly, so the
                // change of mode is the one thing wrong with it.
                peers::TPeerPacketEncoder other;
                other.setKey(world.key());
                return other.encodeFrame(world.nextSequenceNumber(), peers::ping(), peers::EPeerCompression::PerPacket);
            },
            [](auto&) { return fixedReason("a per-packet compressed packet after continuous-stream compression was fixed"); } },
        { "GapBeyondTheBound",
            [](peers::TPeerGameWorld& world) {
                peers::TPeerPacketEncoder other;
                other.setKey(world.key());
                QByteArray frames;
                // Numbering starts one past the expected packet, so all 1,025 frames wait for it,
                // one more than the bound of 1,024.
                for (uint32_t n = 1; n <= 1025; ++n)
                    frames += other.encodeFrame(world.nextSequenceNumber() + n, peers::ping());
                return frames;
            },
            [](const peers::TPeerGameWorld& world) {
                return QString("more than 1024 packets wait behind the missing packet %1").arg(world.nextSequenceNumber());
            } },
    };
}

void PrintTo(const TTransportFault& fault, std::ostream* stream)
{
    *stream << fault.name;
}

class TransportFaults : public ::testing::TestWithParam<TTransportFault> { };

TEST_P(TransportFaults, EndTheConnectionOnceAndANewSessionLogsInAgain)
{
    {
        // The enclosing block destroys this fixture before the second login starts.
        LiveLoginFixture f(peers::EPeerCompression::ContinuousStream);
        ASSERT_NO_FATAL_FAILURE(logInForFaults(f));
        // Built before the frames are sent, so that it names the sequence number they are built
        // around.
        const QString reason = GetParam().reason(f.world);

        quarn::testsupport::TLogMessageCollector critical;
        f.world.sendRaw(GetParam().frames(f.world));
        ASSERT_TRUE(f.tickUntil([&] { return f.stack->disconnects > 0; }));
        // The extra ticks give a second report or a new login attempt the chance to show up before
        // the counts are checked.
        for (int i = 0; i < 400; ++i)
            f.stack->tick();

        EXPECT_EQ(critical.messages(), QStringList { "Connection to gameserver closed: " + reason });
        EXPECT_EQ(f.stack->errors, QStringList { reason });
        EXPECT_EQ(f.stack->disconnects, 1);
        EXPECT_EQ(f.world.logins().size(), 1) << "no reconnection after a transport fault";
    }
    // A new fixture has to log in without errors after the fault.
    LiveLoginFixture again(peers::EPeerCompression::ContinuousStream);
    ASSERT_NO_FATAL_FAILURE(logInForFaults(again));
    EXPECT_TRUE(again.stack->errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BadServerInput, TransportFaults, ::testing::ValuesIn(transportFaults()),
    [](const ::testing::TestParamInfo<TTransportFault>& info) { return std::string(info.param.name); });

} // namespace
