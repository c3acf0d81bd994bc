/*
 * Incoming payloads pass through decryption, inner-length removal and inflation in that order,
 * outgoing ones only through length and encryption. The compression mode and the helper's state
 * outlive a single packet, so packets of a continuous stream must arrive here in the order they
 * were compressed.
 */
#include "network/TGameserverNetworkPacketRawDataProcessor.h"

#include "shared/TCompressionHelper.h"
#include "shared/TXteaHelper.h"

#include <QString>
#include <QtEndian>
#include <stdexcept>

namespace quarn::network {

namespace {
constexpr int InnerLengthSize = 2;
}

TGameserverNetworkPacketRawDataProcessor::TGameserverNetworkPacketRawDataProcessor(
    std::shared_ptr<::shared::TXteaHelper> xteaHelper, std::shared_ptr<::shared::TCompressionHelper> compressionHelper)
    : m_pXteaHelper(std::move(xteaHelper))
    , m_pCompressionHelper(std::move(compressionHelper))
{
}

TGameserverNetworkPacketRawDataProcessor::~TGameserverNetworkPacketRawDataProcessor() = default;

void TGameserverNetworkPacketRawDataProcessor::processOutgoingPacket(TGameserverNetworkPacket& packet)
{
    if (packet.m_EncryptionState == EPacketEncryptionState::Xtea)
        packet.m_Payload = encrypt(prependInnerLength(packet.m_Payload));
}

void TGameserverNetworkPacketRawDataProcessor::processIncomingPacket(TGameserverNetworkPacket& packet)
{
    // The steps work on a local copy: if one throws, the packet still holds the payload it came
    // with.
    QByteArray data = packet.m_Payload;
    if (packet.m_EncryptionState == EPacketEncryptionState::Xtea)
        data = decrypt(data);
    // Runs for plain packets too, so an unencrypted incoming payload must also start with its
    // inner length.
    data = stripInnerLength(data);
    if (packet.m_CompressionKind == EPacketCompressionKind::PerPacket)
        data = decompress(data, false);
    else if (packet.m_CompressionKind == EPacketCompressionKind::ContinuousStream)
        data = decompress(data, true);
    packet.m_Payload = data;
}

QByteArray TGameserverNetworkPacketRawDataProcessor::prependInnerLength(const QByteArray& data) const
{
    QByteArray result(InnerLengthSize, Qt::Uninitialized);
    // Five bytes of data become 05 00 followed by the data, seven bytes before encryption.
    qToLittleEndian(static_cast<quint16>(data.size()), result.data());
    return result + data;
}

QByteArray TGameserverNetworkPacketRawDataProcessor::encrypt(const QByteArray& data)
{
    return m_pXteaHelper->encrypt(data);
}

QByteArray TGameserverNetworkPacketRawDataProcessor::decrypt(const QByteArray& data)
{
    return m_pXteaHelper->decrypt(data);
}

QByteArray TGameserverNetworkPacketRawDataProcessor::stripInnerLength(const QByteArray& data) const
{
    if (data.size() < InnerLengthSize)
        throw std::runtime_error(
            QString("a payload of %1 bytes has no room for its inner length").arg(data.size()).toStdString());
    const quint16 length = qFromLittleEndian<quint16>(data.constData());
    // The check above keeps the subtraction from going negative. Of 16 decrypted bytes 14 can be
    // content: a length of 11 returns bytes 2 to 12 and drops three bytes of padding, a length of
    // 15 throws.
    if (length > data.size() - InnerLengthSize)
        throw std::runtime_error(QString("inner length %1 exceeds the %2 bytes of the payload")
                                     .arg(length)
                                     .arg(data.size() - InnerLengthSize)
                                     .toStdString());
    return data.mid(InnerLengthSize, length);
}

QByteArray TGameserverNetworkPacketRawDataProcessor::decompress(const QByteArray& data, bool continuousStream)
{
    const EPacketCompressionKind kind
        = continuousStream ? EPacketCompressionKind::ContinuousStream : EPacketCompressionKind::PerPacket;
    // The helper must arrive uninitialized: otherwise the mode is still None here, matches neither
    // kind, and the first compressed packet throws.
    if (!m_pCompressionHelper->isInitialized()) {
        m_pCompressionHelper->init(!continuousStream);
        // Set only after init has returned, so a throwing init fixes no mode.
        m_CompressionMode = kind;
    } else if (kind != m_CompressionMode) {
        // A continuous stream cannot be resumed after a packet of the other kind.
        throw std::runtime_error(continuousStream
                ? "a continuous-stream packet after per-packet compression was fixed"
                : "a per-packet compressed packet after continuous-stream compression was fixed");
    }
    return m_pCompressionHelper->inflate(data);
}

} // namespace quarn::network
