#pragma once
// Reads the compound values of the game protocol (map coordinates, palette colours,
// fixed-point numbers) from the raw message stream of a session.

#include "shared/TIODeviceReader.h"
#include "shared/TWorldMapCoordinate.h"

#include <QColor>

#include <cstdint>
#include <memory>

namespace quarn::protocol {

class TProtocolReader {
public:
    explicit TProtocolReader(std::shared_ptr<shared::TIODeviceReader> deviceReader);
    virtual ~TProtocolReader();

    virtual std::shared_ptr<shared::TIODeviceReader> getDeviceReader() const;
    // u16 x, u16 y, u8 z; a caller that has already read x (to look at it first) passes it,
    // and then only y and z are read. 0xFFFF means x is still to be read.
    virtual worldmap::TWorldMapCoordinate readCoordinate(uint16_t x = 0xFFFF);
    // One index into the 6x6x6 colour cube.
    virtual QColor readColor();
    // A precision byte p and a raw u32 v: (v - 2147483647) / 10^p, the same number the
    // device reader gives for every v.
    virtual double readFixedPoint();

private:
    std::shared_ptr<shared::TIODeviceReader> m_deviceReader;
};

} // namespace quarn::protocol
