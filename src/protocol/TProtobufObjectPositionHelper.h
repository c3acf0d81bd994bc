#pragma once
// Turns the place of an object in a client request into the coordinate written on the
// wire: map fields as they are, every other place under x = 65535 (inventory slots,
// container slots, depot-search entries).

#include "protobuf/records_common.pb.h"
#include "shared/TWorldMapCoordinate.h"

namespace quarn::protocol {

class TProtobufObjectPositionHelper {
public:
    virtual ~TProtobufObjectPositionHelper();

    // Absent records read as their defaults; nothing fails.
    virtual worldmap::TWorldMapCoordinate toWorldMapCoordinate(
        const protobuf::protocol::ObjectPosition& position) const;
};

} // namespace quarn::protocol
