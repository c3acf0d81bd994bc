#pragma once
// One friend invite the player sent or received.

#include <QString>

#include <cstdint>

namespace quarn::friends {

struct TInviteList {
    struct TInviteListEntry {
        bool isMainCharacter = false;
        // The other account.
        uint32_t accountID = 0;
        // Always 0.
        uint32_t characterID = 0;
        QString maincharName;
        bool isTournamentWinner = false;
        QString title;
        // The character that issued the invite.
        QString inviterName;
        // Seconds since 1970-01-01 UTC.
        uint32_t inviteDate = 0;
    };
};

} // namespace quarn::friends
