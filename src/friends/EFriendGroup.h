#pragma once
// The friend groups into which the player sorts friend accounts; `NoFriend` also stands for every account that is
// not a friend when the player chooses what other accounts may see.

#include <cstdint>

namespace quarn::friends {

enum class EFriendGroup : int32_t {
    NoFriend = 0,
    Contact = 1,
    Friend = 2,
    CloseFriend = 3,
};

} // namespace quarn::friends
