#pragma once
// The compound values of outgoing game-protocol messages (map coordinates) over the typed
// little-endian device writer that the client message translator writes every field with.

#include "shared/TIODeviceWriter.h"
#include "shared/TWorldMapCoordinate.h"

#include <memory>

namespace quarn::protocol {

class TProtocolWriter {
public:
    explicit TProtocolWriter(std::shared_ptr<shared::TIODeviceWriter> deviceWriter);
    virtual ~TProtocolWriter();

    virtual std::shared_ptr<shared::TIODeviceWriter> getDeviceWriter() const;
    // u16 x, u16 y, u8 z: the low bits of each component. x = 65535 names a place off the map.
    virtual void writeCoordinate(const worldmap::TWorldMapCoordinate& coordinate);

private:
    std::shared_ptr<shared::TIODeviceWriter> m_deviceWriter;
};

} // namespace quarn::protocol
