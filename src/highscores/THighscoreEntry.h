#pragma once
// One row of a highscore list as the server ranked it; the vocation is already the text to show.

#include <QString>

#include <cstdint>

namespace quarn::highscores {

struct THighscoreEntry {
    uint32_t rank = 0;
    QString character;
    QString loyaltyTitle;
    QString vocation;
    QString world;
    uint16_t level = 0;
    bool isOwnCharacter = false;
    int64_t score = 0;

    bool operator==(const THighscoreEntry& other) const
    {
        return rank == other.rank && character == other.character && loyaltyTitle == other.loyaltyTitle
            && vocation == other.vocation && world == other.world && level == other.level
            && isOwnCharacter == other.isOwnCharacter && score == other.score;
    }
};

} // namespace quarn::highscores
