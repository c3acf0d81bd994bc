#pragma once
// One character of an account as the friends system shows it: in the friend list and in an account search.

#include <QString>

#include <cstdint>

namespace quarn::friends {

struct TAccountCharacterListEntry {
    bool isMainCharacter = false;
    // 0 where the source does not give it.
    uint32_t accountID = 0;
    uint32_t characterID = 0;
    QString characterName;
    // Shown with a golden highlight.
    bool isTournamentWinner = false;
    QString characterTitle;
    QString world;
    QString vocation;
    uint16_t level = 0;
    uint16_t outfitID = 0;
    // Outfit colour indices.
    uint8_t headColor = 0;
    uint8_t torsoColor = 0;
    uint8_t legsColor = 0;
    uint8_t detailColor = 0;
    bool addon1 = false;
    bool addon2 = false;
    bool isOnline = false;
};

} // namespace quarn::friends
