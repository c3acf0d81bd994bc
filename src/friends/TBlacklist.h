#pragma once
// One account on the player's friends blacklist.

#include <QString>

#include <cstdint>

namespace quarn::friends {

struct TBlacklist {
    struct TBlacklistEntry {
        bool isMainCharacter = false;
        uint32_t accountID = 0;
        // Always 0.
        uint32_t characterID = 0;
        QString maincharName;
        // Always false.
        bool isTournamentWinner = false;
        // Seconds since 1970-01-01 UTC.
        uint32_t blacklistDate = 0;
    };
};

} // namespace quarn::friends
