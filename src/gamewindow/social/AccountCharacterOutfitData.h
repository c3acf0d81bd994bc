#pragma once
// The look of an account's character as the social lists show it: the outfit, its four colours and its two add-ons,
// in this order, each under one role of a list whose outfit roles follow one another.

#include "friends/TAccountCharacterListEntry.h"

#include <QVariant>

namespace quarn::gamewindow {

constexpr int accountCharacterOutfitFieldCount = 7;

// `field` counts from the list's first outfit role: 0 the outfit id, 1 to 4 the head, torso, legs and detail
// colours, 5 and 6 the first and second add-on; any other number is none.
QVariant accountCharacterOutfitData(const friends::TAccountCharacterListEntry& entry, int field);

} // namespace quarn::gamewindow
