/*
 * Assembles a server byte stream as hex text from literals, generated map fields and the test
 * fixtures, and converts it to bytes in one step at the end. The content is the same on each call,
 * so runs are comparable. A separate function gives the queue's typed signals empty listeners.
 */
#include "TypicalServerStream.h"

#include "protocol/ServerMessageSignalChain.h"
#include "protocol/TProtocolMessageQueue.h"

#include "../../tests/protocol/ServerMessageFixtures.h"

#include <algorithm>
#include <string>

namespace quarn::protocol::bench {

using namespace quarn::protobuf::protocol;

namespace {
QByteArray fromHex(const std::string& hex)
{
    std::string digits;
    std::copy_if(hex.begin(), hex.end(), std::back_inserter(digits), [](char c) { return c != ' '; });
    return QByteArray::fromHex(QByteArray::fromStdString(digits));
}

// A plain ground object on every field and a second object on every seventh one.
std::string groundFields(int count)
{
    std::string hex;
    // The count restarts with each call, so field 0 gets the second object: 8 fields give two long
    // entries (0 and 7) and six short ones, 2 * 6 + 6 * 4 = 36 bytes.
    for (int field = 0; field < count; ++field)
        hex += field % 7 == 0 ? "B80B B90B 00FF " : "B80B 00FF ";
    return hex;
}

} // namespace

QByteArray typicalStream()
{
    using namespace quarn::protocol::fixtures;
    std::string hex = "64 6400 6400 07 " + groundFields(18 * 14 * 8);
    hex += "6A 6400 6500 07 01 6200 " + KnownCreature;
    for (int step = 0; step < 8; ++step) {
        hex += "68 " + groundFields(14 * 8) + "66 " + groundFields(14 * 8);
        for (int creature = 0; creature < 4; ++creature)
            hex += CreatureMove + CreatureSpeed + CreatureHealth;
        hex += GraphicalEffects;
    }
    hex += PlayerDataCurrent + PlayerDataCurrent + SurfaceFullMap + EmptyLeftColumn;
    return fromHex(hex);
}

void connectEverySignal(TProtocolMessageQueue& queue, QObject& context)
{
// The context object bounds the connections' life: once it is destroyed they are gone, so the
// caller keeps it alive while measuring.
#define QUARN_CONNECT_SIGNAL(Payload, signal)                                                                          \
    QObject::connect(&queue, &TProtocolMessageQueue::signal, &context, [](const Payload&) {});
    QUARN_SERVER_MESSAGE_SIGNALS(QUARN_CONNECT_SIGNAL)
#undef QUARN_CONNECT_SIGNAL
}

} // namespace quarn::protocol::bench
