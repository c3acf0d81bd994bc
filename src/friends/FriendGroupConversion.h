#pragma once
// The two fixed tables between the client's friend groups and the protocol's; code converts through them, never by
// a cast.

#include "friends/EFriendGroup.h"
#include "protobuf/protocol_enums.pb.h"

namespace quarn::friends {

// Both throw std::runtime_error "unhandled enum value" for a value the table does not hold.
protobuf::protocol::EFriendSystemGroup toProtocolFriendGroup(EFriendGroup group);
EFriendGroup fromProtocolFriendGroup(protobuf::protocol::EFriendSystemGroup group);

} // namespace quarn::friends
