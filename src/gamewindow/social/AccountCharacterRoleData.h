#pragma once
// What the social lists show of an account's character besides its name: its world, vocation and level, then its
// outfit, the outfit's four colours and its two add-ons, in this order, each under one role of a list whose roles
// for them follow one another.

#include "friends/TAccountCharacterListEntry.h"

#include <QVariant>

namespace quarn::gamewindow {

constexpr int accountCharacterRoleCount = 10;

// `field` counts from the list's world role: 0 the world, 1 the vocation, 2 the level, 3 the outfit id, 4 to 7 the
// head, torso, legs and detail colours, 8 and 9 the first and second add-on; any other number is none.
QVariant accountCharacterRoleData(const friends::TAccountCharacterListEntry& entry, int field);

} // namespace quarn::gamewindow
