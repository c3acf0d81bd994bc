#pragma once
// What the player's account shows to the accounts of one friend group.

#include "friends/EFriendGroup.h"

namespace quarn::friends {

struct TVisibilitySetting {
    // `NoFriend` stands for every account that is not a friend.
    EFriendGroup friendGroup = EFriendGroup::NoFriend;
    bool showCharacterInfo = false;
    bool showAccountInfo = false;
    bool allowInspect = false;
};

} // namespace quarn::friends
