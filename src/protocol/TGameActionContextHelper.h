#pragma once
// Fills the place and the identity of an object in a client request from the context of
// the game action that asked for it, so that the request builders need not know the
// record layouts.

#include "input/IGameActionContext.h"
#include "protobuf/records_common.pb.h"

#include <memory>

namespace quarn::protocol {

class TGameActionContextHelper {
public:
    virtual ~TGameActionContextHelper();

    // Sets the place a location context names (inventory, container slot, unknown place, map
    // field with or without stack position, depot-search entry), replacing any place the
    // record held; other contexts leave it as it was.
    virtual void fillObjectPosition(const std::shared_ptr<const input::IGameActionContext>& context,
        protobuf::protocol::ObjectPosition& position) const;
    // Sets the type id, and the liquid or tier of those variants, from an object-type context;
    // other contexts leave the identifier as it was.
    virtual void fillObjectIdentifier(const std::shared_ptr<const input::IGameActionContext>& context,
        protobuf::protocol::ObjectIdentifier& identifier) const;
};

} // namespace quarn::protocol
