#pragma once
// The account that a search by character name found, as the server describes it; the empty result has every flag
// false, both numbers 0, an empty loyalty title and no badges or characters.

#include "friends/TAccountBadge.h"
#include "friends/TAccountCharacterListEntry.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace quarn::friends {

struct TAccountSearchResult {
    // One of the account's characters is online.
    bool isOnline = false;
    bool isPremium = false;
    // Already a friend of the player or invited.
    bool isFriendOrInvited = false;
    bool isOnBlacklist = false;
    // The account lets the player see its account information.
    bool showAccountInfo = false;
    bool hasMainCharacter = false;
    uint32_t accountID = 0;
    // Seconds since 1970-01-01 UTC.
    uint32_t lastGameLogin = 0;
    QString loyaltyTitle = QStringLiteral("");
    std::vector<TAccountBadge> badges;
    // accountID is 0 in each.
    std::vector<TAccountCharacterListEntry> characters;
};

} // namespace quarn::friends
