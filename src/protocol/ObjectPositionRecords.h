#pragma once
// Small operations on the protocol's object-position records shared by the request
// builders and the client message translator: making a map position, and the stack byte
// that names an object at its place.

#include "protobuf/records_common.pb.h"
#include "shared/TWorldMapCoordinate.h"

#include <cstdint>

namespace quarn::protocol {

// Makes the position a world-map position on the coordinate (any other place it held is
// cleared); the stack position stays unset. Returns the position.
protobuf::protocol::ObjectPosition& setWorldMapObjectPosition(
    protobuf::protocol::ObjectPosition& position, const worldmap::TWorldMapCoordinate& coordinate);

// The stack byte of an object reference: the stack position on the map, the inventory slot,
// the container slot index, or the identifier's second value for an object known by its
// type only; 0 for every other place.
uint32_t objectPositionIndex(
    const protobuf::protocol::ObjectPosition& position, const protobuf::protocol::ObjectIdentifier& identifier);

} // namespace quarn::protocol
