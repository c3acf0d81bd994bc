#pragma once
// A change of the locate-spell options as the server is asked for it: the six flags as a whole, the two
// whitelists as names to add and to remove.

#include <QStringList>

namespace quarn::exivaoptions {

struct TExivaOptionsChange {
    bool allowEveryone = false;
    bool allowGuild = false;
    bool allowParty = false;
    bool allowVIPs = false;
    bool allowCharacterWhitelist = false;
    bool allowGuildWhitelist = false;
    QStringList charactersToAdd;
    QStringList charactersToRemove;
    QStringList guildsToAdd;
    QStringList guildsToRemove;
};

} // namespace quarn::exivaoptions
