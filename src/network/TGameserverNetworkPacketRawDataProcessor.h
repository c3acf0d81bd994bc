#pragma once
// Turns packet payloads into plain message bytes and back: XTEA with the session
// key, the inner 16-bit length with its padding, and raw-deflate inflation per
// packet or as one stream across the session. One per game session, fed with
// the merged stream of both connections in sequence order.

#include "network/NetworkTypes.h"
#include "network/TGameserverNetworkPacket.h"

#include <QByteArray>
#include <memory>

namespace shared {
class TXteaHelper;
class TCompressionHelper;
} // namespace shared

namespace quarn::network {

class TGameserverNetworkPacketRawDataProcessor {
public:
    TGameserverNetworkPacketRawDataProcessor(
        std::shared_ptr<::shared::TXteaHelper> xteaHelper, std::shared_ptr<::shared::TCompressionHelper> compressionHelper);
    virtual ~TGameserverNetworkPacketRawDataProcessor();

    // Encrypted packets get the inner length and are encrypted; login packets stay plain.
    virtual void processOutgoingPacket(TGameserverNetworkPacket& packet);
    // Decrypts (XTEA packets), strips the inner length and inflates in place. Whatever the
    // stream cannot survive throws std::runtime_error or std::invalid_argument: a cipher text
    // not a multiple of 8 bytes, an inner length beyond the bytes present, a failed inflation,
    // a compression kind other than the one the first compressed packet fixed.
    virtual void processIncomingPacket(TGameserverNetworkPacket& packet);
    virtual QByteArray prependInnerLength(const QByteArray& data) const;
    virtual QByteArray encrypt(const QByteArray& data);
    virtual QByteArray decrypt(const QByteArray& data);
    virtual QByteArray stripInnerLength(const QByteArray& data) const;
    virtual QByteArray decompress(const QByteArray& data, bool continuousStream);

private:
    std::shared_ptr<::shared::TXteaHelper> m_pXteaHelper;
    std::shared_ptr<::shared::TCompressionHelper> m_pCompressionHelper;
    // Fixed by the first compressed packet for the rest of the session.
    EPacketCompressionKind m_CompressionMode = EPacketCompressionKind::None;
};

} // namespace quarn::network
