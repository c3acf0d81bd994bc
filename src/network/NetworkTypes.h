#pragma once
// The small value types that travel with every game-server packet through the
// network stack: sequence numbers, encryption and compression of a payload,
// and which of the two game-server connections a packet uses.

#include <QMetaType>
#include <cstdint>

namespace quarn::network {

using TPacketSequenceNumber = uint32_t;

enum class EPacketEncryptionState : int32_t {
    None = 0,
    // A login or secondary-login packet, sent unencrypted.
    Login = 1,
    Xtea = 2,
};

enum class EPacketCompressionKind : int32_t {
    None = 0,
    // The payload is one complete raw-deflate stream.
    PerPacket = 1,
    // The payload continues one raw-deflate stream that spans all packets of the session.
    ContinuousStream = 2,
};

// The values of the protocol's connection type in message metadata.
enum class EConnectionType : int32_t {
    Primary = 0, // the protected address
    Secondary = 1, // the unprotected address
};

// Which connections are up; the same encoding names the destination of an outgoing packet.
// Values add up: primary 2 plus secondary 1 is both.
enum class EConnectionsUsed : int32_t {
    None = 0,
    Secondary = 1,
    Primary = 2,
    Both = 3,
};

// The login state of one packet connection.
enum class EPacketConnectionState : int32_t {
    Idle = 0,
    ConnectionRequested = 1,
    LoginSent = 2,
    LoginAnswered = 3,
};

} // namespace quarn::network

Q_DECLARE_METATYPE(quarn::network::EConnectionType)
Q_DECLARE_METATYPE(quarn::network::EConnectionsUsed)
