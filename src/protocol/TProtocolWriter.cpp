/*
 * Writes map coordinates, five bytes each, through a device writer shared with its other holders.
 */
#include "protocol/TProtocolWriter.h"

namespace quarn::protocol {

TProtocolWriter::TProtocolWriter(std::shared_ptr<shared::TIODeviceWriter> deviceWriter)
    : m_deviceWriter(std::move(deviceWriter))
{
}

TProtocolWriter::~TProtocolWriter() = default;

std::shared_ptr<shared::TIODeviceWriter> TProtocolWriter::getDeviceWriter() const
{
    return m_deviceWriter;
}

void TProtocolWriter::writeCoordinate(const worldmap::TWorldMapCoordinate& coordinate)
{
    // The casts drop the higher bits: x = 65537 goes out as 1, and z = 256 as 0.
    m_deviceWriter->writeUInt16(static_cast<quint16>(coordinate.x));
    m_deviceWriter->writeUInt16(static_cast<quint16>(coordinate.y));
    m_deviceWriter->writeUInt8(static_cast<quint8>(coordinate.z));
}

} // namespace quarn::protocol
