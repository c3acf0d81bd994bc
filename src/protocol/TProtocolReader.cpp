/*
 * Decodes the protocol's compound values from the shared device reader, so each read moves the
 * stream on for everyone else who holds that reader.
 */
#include "protocol/TProtocolReader.h"

#include "appearances/ColorTables.h"

namespace quarn::protocol {

TProtocolReader::TProtocolReader(std::shared_ptr<shared::TIODeviceReader> deviceReader)
    : m_deviceReader(std::move(deviceReader))
{
}

TProtocolReader::~TProtocolReader() = default;

std::shared_ptr<shared::TIODeviceReader> TProtocolReader::getDeviceReader() const
{
    return m_deviceReader;
}

worldmap::TWorldMapCoordinate TProtocolReader::readCoordinate(uint16_t x)
{
    if (x == 0xFFFF)
        x = m_deviceReader->readUInt16();
    // y and z are read in separate statements because the evaluation order of constructor
    // arguments in parentheses is unspecified, and y comes first in the stream.
    const uint16_t y = m_deviceReader->readUInt16();
    const uint8_t z = m_deviceReader->readUInt8();
    return worldmap::TWorldMapCoordinate(x, y, z);
}

QColor TProtocolReader::readColor()
{
    return appearances::colorFromEightBitIndex(m_deviceReader->readUInt8());
}

double TProtocolReader::readFixedPoint()
{
    // Taking the difference in 32 bits would turn v = 0xFFFFFFFF into -2147483648.
    return m_deviceReader->readDouble();
}

} // namespace quarn::protocol
