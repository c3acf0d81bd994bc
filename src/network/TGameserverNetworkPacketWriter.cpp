/*
 * Checks the payload size first, then hands the three frame fields to the device writer in wire
 * order.
 */
#include "network/TGameserverNetworkPacketWriter.h"

#include "shared/TIODeviceWriter.h"

#include <QString>
#include <stdexcept>

namespace quarn::network {

TGameserverNetworkPacketWriter::TGameserverNetworkPacketWriter(
    std::shared_ptr<quarn::shared::TIODeviceWriter> deviceWriter)
    : m_pDeviceWriter(std::move(deviceWriter))
{
}

TGameserverNetworkPacketWriter::~TGameserverNetworkPacketWriter() = default;

void TGameserverNetworkPacketWriter::writePacket(const TGameserverNetworkPacket& packet)
{
    const int payloadSize = packet.m_Payload.size();
    // Must precede the first write: a throw after the length went out would leave a partial frame
    // in the stream.
    if (payloadSize > MaximumPayloadSize)
        throw std::length_error(QString("a payload of %1 bytes does not fit one frame (at most %2)")
                                    .arg(payloadSize)
                                    .arg(MaximumPayloadSize)
                                    .toStdString());
    // The length covers the 4-byte sequence number but not itself: 16 payload bytes give 20, and
    // the maximum of 65531 gives 65535.
    m_pDeviceWriter->writeUInt16(static_cast<quint16>(payloadSize + 4));
    m_pDeviceWriter->writeUInt32(packet.m_SequenceNumber);
    m_pDeviceWriter->writeBytes(packet.m_Payload);
}

} // namespace quarn::network
