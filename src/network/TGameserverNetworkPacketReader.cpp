/*
 * A frame is taken in two steps, with m_Header carrying the state between them: readHeader
 * consumes the fixed part, then takePacket consumes the payload once isPacketReady holds. Either
 * step can wait over many arrivals of bytes. Callers check isHeaderRead before readHeader, since a
 * second call before takePacket would read payload bytes as a header.
 */
#include "network/TGameserverNetworkPacketReader.h"

#include "shared/TIODeviceReader.h"

#include <QString>
#include <stdexcept>

namespace quarn::network {

namespace {
constexpr quint32 HeaderSize = 6;
// The frame length counts the header word but not its own two bytes: a frame length of 20 means 16
// bytes of payload.
constexpr uint16_t HeaderWordSize = 4;
// The low 30 bits are the number, the top two the compression flags: 0x40000005 is packet 5 of a
// continuous stream.
constexpr quint32 SequenceNumberMask = 0x3FFFFFFF;
constexpr quint32 ContinuousStreamFlag = 1u << 30;
constexpr quint32 PerPacketFlag = 1u << 31;
} // namespace

TGameserverNetworkPacketReader::TGameserverNetworkPacketReader(
    std::shared_ptr<quarn::shared::TIODeviceReader> deviceReader)
    : m_pDeviceReader(std::move(deviceReader))
{
}

TGameserverNetworkPacketReader::~TGameserverNetworkPacketReader() = default;

bool TGameserverNetworkPacketReader::isHeaderRead() const
{
    return m_Header.m_HeaderRead;
}

void TGameserverNetworkPacketReader::readHeader()
{
    // Waits for both fields together, so a length is never consumed without its header word.
    if (!m_pDeviceReader->hasBytesAvailable(HeaderSize))
        return;
    const uint16_t frameLength = m_pDeviceReader->readUInt16();
    const quint32 headerWord = m_pDeviceReader->readUInt32();
    // A shorter frame would wrap the payload length to almost 64 KiB and wait for bytes that never come.
    if (frameLength < HeaderWordSize)
        throw std::runtime_error(
            QString("frame length %1 is below the 4 bytes of its header word").arg(frameLength).toStdString());
    m_Header.m_HeaderRead = true;
    m_Header.m_FrameLength = frameLength;
    m_Header.m_PayloadLength = static_cast<uint16_t>(frameLength - HeaderWordSize);
    m_Header.m_SequenceNumber = headerWord & SequenceNumberMask;
    m_Header.m_PerPacketCompression = (headerWord & PerPacketFlag) != 0;
    m_Header.m_ContinuousStreamCompression = (headerWord & ContinuousStreamFlag) != 0;
}

TGameserverNetworkPacketHeader TGameserverNetworkPacketReader::getHeader() const
{
    return m_Header;
}

bool TGameserverNetworkPacketReader::isPacketReady() const
{
    // An empty payload is complete as soon as the header is, without asking the device.
    return m_Header.m_HeaderRead
        && (m_Header.m_PayloadLength == 0 || m_pDeviceReader->hasBytesAvailable(m_Header.m_PayloadLength));
}

TGameserverNetworkPacket TGameserverNetworkPacketReader::takePacket()
{
    if (!isPacketReady())
        throw std::runtime_error("Packet is not ready");
    TGameserverNetworkPacket packet(TGameserverNetworkPacket::Received,
        m_Header.m_PayloadLength > 0 ? m_pDeviceReader->readBytes(m_Header.m_PayloadLength) : QByteArray());
    packet.m_SequenceNumber = m_Header.m_SequenceNumber;
    // If both flags are set, the continuous stream wins.
    if (m_Header.m_ContinuousStreamCompression)
        packet.m_CompressionKind = EPacketCompressionKind::ContinuousStream;
    else if (m_Header.m_PerPacketCompression)
        packet.m_CompressionKind = EPacketCompressionKind::PerPacket;
    // Comes after the last use of the header fields; clearing them lets the next readHeader start
    // a new frame.
    reset();
    return packet;
}

void TGameserverNetworkPacketReader::reset()
{
    m_Header = TGameserverNetworkPacketHeader {};
}

} // namespace quarn::network
