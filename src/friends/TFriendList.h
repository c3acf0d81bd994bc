#pragma once
// The player's friend list: each friend account by its main character and the group the player sorted it into.

#include "friends/EFriendGroup.h"
#include "friends/TAccountCharacterListEntry.h"

namespace quarn::friends {

struct TFriendList {
    // The friend's main character; isOnline is always false here.
    struct TFriendEntry : TAccountCharacterListEntry {
        EFriendGroup friendGroup = EFriendGroup::NoFriend;
    };
};

} // namespace quarn::friends
