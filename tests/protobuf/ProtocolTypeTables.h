#pragma once
// The message type tables of both envelopes as the protocol defines them: each type
// value with the name of its payload class. Server types 1 and 2 have no payload
// and are left out; the payload of type 0 sits at extension 300 in both envelopes.

#include <vector>

namespace quarn::protobuf::tests {

struct TProtocolTypeTableEntry {
    int value;
    const char* payloadClass;
};

extern const std::vector<TProtocolTypeTableEntry> gameclientTypeTable;
extern const std::vector<TProtocolTypeTableEntry> gameserverTypeTable;

} // namespace quarn::protobuf::tests
