/*
 * Converts friend groups between the client's and the protocol's enum. Only the client-to-protocol
 * table is written by hand; the other is derived from it, so a new group needs one new entry.
 */
#include "friends/FriendGroupConversion.h"

#include <map>
#include <stdexcept>

namespace quarn::friends {

namespace pp = protobuf::protocol;

namespace {

const std::map<EFriendGroup, pp::EFriendSystemGroup>& clientToProtocolFriendGroups()
{
    static const std::map<EFriendGroup, pp::EFriendSystemGroup> table {
        { EFriendGroup::NoFriend, pp::FRIENDSYSTEM_GROUP_NOFRIEND },
        { EFriendGroup::Contact, pp::FRIENDSYSTEM_GROUP_CONTACT },
        { EFriendGroup::Friend, pp::FRIENDSYSTEM_GROUP_FRIEND },
        { EFriendGroup::CloseFriend, pp::FRIENDSYSTEM_GROUP_CLOSEFRIEND },
    };
    return table;
}

const std::map<pp::EFriendSystemGroup, EFriendGroup>& protocolToClientFriendGroups()
{
    // Built once, on first use. emplace keeps the first entry for a key, so each protocol value
    // must occur only once in the source table for the way back to match.
    static const std::map<pp::EFriendSystemGroup, EFriendGroup> table = [] {
        std::map<pp::EFriendSystemGroup, EFriendGroup> reversed;
        for (const auto& [client, protocol] : clientToProtocolFriendGroups())
            reversed.emplace(protocol, client);
        return reversed;
    }();
    return table;
}

template <class TKey, class TValue> TValue lookUpFriendGroup(const std::map<TKey, TValue>& table, TKey key)
{
    const auto found = table.find(key);
    // An enum variable can hold a number without a table entry; that throws instead of passing as
    // some group.
    if (found == table.end())
        throw std::runtime_error("unhandled enum value");
    return found->second;
}

} // namespace

pp::EFriendSystemGroup toProtocolFriendGroup(EFriendGroup group)
{
    return lookUpFriendGroup(clientToProtocolFriendGroups(), group);
}

EFriendGroup fromProtocolFriendGroup(pp::EFriendSystemGroup group)
{
    return lookUpFriendGroup(protocolToClientFriendGroups(), group);
}

} // namespace quarn::friends
