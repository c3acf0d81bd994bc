#pragma once
// What the protocol and network benchmarks feed through the receive side: the server messages
// of a session walking about, and a queue whose every typed signal has a listener.

#include <QByteArray>
#include <QObject>

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::protocol::bench {

// The whole map once, then columns scrolling in and out, creatures moving and changing, the
// player's data and effects.
QByteArray typicalStream();
// Connects an empty slot to every typed signal of the queue, as in a session where every
// feature listens.
void connectEverySignal(TProtocolMessageQueue& queue, QObject& context);

} // namespace quarn::protocol::bench
