/*
 * Compares badges by value over all five fields, so two badges that differ only in a flag count as
 * unequal.
 */
#include "friends/TAccountBadge.h"

namespace quarn::friends {

bool operator==(const TAccountBadge& a, const TAccountBadge& b)
{
    return a.badgeID == b.badgeID && a.name == b.name && a.description == b.description && a.isUnlocked == b.isUnlocked
        && a.isVisible == b.isVisible;
}

bool operator!=(const TAccountBadge& a, const TAccountBadge& b)
{
    return !(a == b);
}

} // namespace quarn::friends
