#pragma once
// Builds the game server's frames: the data, compressed when asked, behind its
// inner length, encrypted once a key is set, framed with the sequence number and
// the compression flag. Also reads the client's encrypted payloads back.

#include "support/peers/PeerWire.h"
#include "support/peers/TPeerDeflater.h"
#include "support/peers/TPeerXtea.h"

#include <QByteArray>
#include <map>
#include <memory>
#include <optional>

namespace quarn::testsupport::peers {

class TPeerPacketEncoder {
public:
    // From now on payloads are XTEA-encrypted with this 16-byte key.
    void setKey(const QByteArray& key);
    // A new session on a new connection: the continuous stream starts again without history.
    void startSession();
    QByteArray encodeFrame(uint32_t sequenceNumber, const QByteArray& data,
        EPeerCompression compression = EPeerCompression::None);
    // The payload as the server would send it inside the frame.
    QByteArray encodePayload(const QByteArray& data, EPeerCompression compression);
    // A client payload decrypted, with its inner length stripped; empty when it does not fit.
    QByteArray decodeClientPayload(const QByteArray& payload) const;

private:
    std::optional<TPeerXtea> m_xtea;
    // One deflater per kind: the continuous one keeps its history for the whole session.
    std::map<EPeerCompression, std::unique_ptr<TPeerDeflater>> m_deflaters;
};

} // namespace quarn::testsupport::peers
