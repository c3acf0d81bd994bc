#pragma once
// One badge of an account, as the friends system and the character information show it.

#include <QString>

#include <cstdint>

namespace quarn::friends {

struct TAccountBadge {
    uint32_t badgeID = 0;
    QString name;
    QString description;
    bool isUnlocked = false;
    // Shown to other accounts.
    bool isVisible = false;
};

bool operator==(const TAccountBadge& a, const TAccountBadge& b);
bool operator!=(const TAccountBadge& a, const TAccountBadge& b);

} // namespace quarn::friends
