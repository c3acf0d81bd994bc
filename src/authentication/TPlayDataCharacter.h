#pragma once
// One of the account's characters as the login web service lists it, shown by
// character selection and kept up to date from a running game session.

#include <QString>

#include <cstdint>

namespace quarn::authentication {

struct TPlayDataCharacter {
    QString name;
    int32_t worldId = 0;
    int32_t level = 0;
    QString vocation;
    bool isMale = false;
    bool isHidden = false;
    bool isMainCharacter = false;
    bool tutorial = false;
    // 0 collected, 1 not collected, 2 not available.
    int32_t dailyRewardState = 2;
    uint16_t outfitId = 0;
    uint8_t headColor = 0;
    uint8_t torsoColor = 0;
    uint8_t legsColor = 0;
    uint8_t detailColor = 0;
    bool firstAddon = false;
    bool secondAddon = false;
    bool isTournamentParticipant = false;
    int64_t remainingDailyTournamentPlaytime = 0;
    int64_t remainingEntireTournamentPlaytime = 0;
    // 0 daily only, 1 entire only, 2 daily and entire.
    int32_t tournamentPlaytimeType = 0;
    // The login service does not send it.
    bool playtimeReductionOnActiveBattleSign = false;

    bool operator==(const TPlayDataCharacter& other) const;
    bool operator!=(const TPlayDataCharacter& other) const { return !(*this == other); }
};

} // namespace quarn::authentication
