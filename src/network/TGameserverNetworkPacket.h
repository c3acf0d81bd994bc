#pragma once
// One framed game-server packet as it travels through the network stack, from
// the socket to message decoding and from a client message to the socket.

#include "network/NetworkTypes.h"

#include <QByteArray>
#include <QMetaType>

namespace quarn::network {

struct TGameserverNetworkPacket {
    enum EDirection : int32_t {
        Received = 0,
        ToSend = 1,
    };

    TGameserverNetworkPacket() = default;
    TGameserverNetworkPacket(int32_t direction, const QByteArray& payload);

    // Received: the 30-bit number of the frame header; sent: given by the dual connection, 0 for login packets.
    TPacketSequenceNumber m_SequenceNumber = 0;
    int32_t m_Direction = Received;
    // Later stages replace it in place by the decrypted, inflated bytes.
    QByteArray m_Payload;
    // Copied into the metadata of every message read from the packet.
    int64_t m_TimeStamp = 0;
    EPacketEncryptionState m_EncryptionState = EPacketEncryptionState::None;
    EPacketCompressionKind m_CompressionKind = EPacketCompressionKind::None;
    // Received packets: the connection they came over.
    EConnectionType m_ConnectionType = EConnectionType::Primary;
    // Outgoing packets: the connection or connections to send it on.
    EConnectionsUsed m_Destination = EConnectionsUsed::None;
};

// Registers the packet and the connection enums for queued connections and signal spies.
void registerNetworkMetaTypes();

} // namespace quarn::network

Q_DECLARE_METATYPE(quarn::network::TGameserverNetworkPacket)
