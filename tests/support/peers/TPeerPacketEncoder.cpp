/*
 * Turns data into what the game server puts on the wire, and client payloads back into data.
 * encodePayload deflates first, then adds the inner length, then encrypts, so the length is made
 * from the deflated bytes. encodeFrame passes the result on with the header word. Deflaters are
 * made on first use and shared by later calls.
 */
#include "support/peers/TPeerPacketEncoder.h"

namespace quarn::testsupport::peers {

void TPeerPacketEncoder::setKey(const QByteArray& key)
{
    m_xtea.emplace(key);
}

QByteArray TPeerPacketEncoder::encodePayload(const QByteArray& data, EPeerCompression compression)
{
    QByteArray body = data;
    if (compression != EPeerCompression::None) {
        auto& deflater = m_deflaters[compression];
        if (!deflater)
            deflater = std::make_unique<TPeerDeflater>(compression);
        body = deflater->deflate(data);
    }
    const QByteArray plain = withInnerLength(body, m_xtea.has_value());
    return m_xtea ? m_xtea->encrypt(plain) : plain;
}

void TPeerPacketEncoder::startSession()
{
    // The key stays in force; a session with another key needs a new setKey call.
    m_deflaters.clear();
}

QByteArray TPeerPacketEncoder::encodeFrame(uint32_t sequenceNumber, const QByteArray& data, EPeerCompression compression)
{
    return frame(serverHeaderWord(sequenceNumber, compression), encodePayload(data, compression));
}

QByteArray TPeerPacketEncoder::decodeClientPayload(const QByteArray& payload) const
{
    const QByteArray plain = m_xtea ? m_xtea->decrypt(payload) : payload;
    if (plain.size() < 2)
        return QByteArray();
    const uint16_t length = readU16(plain.constData());
    // Bytes after the announced length are dropped: 8 plain bytes with length 5 give the bytes 2
    // to 6 and lose the last.
    if (length > plain.size() - 2)
        return QByteArray();
    return plain.mid(2, length);
}

} // namespace quarn::testsupport::peers
