#pragma once
// One listed team as a player looking for a team sees it, with the player's own status in it.

#include "teamfinder/TTeamParameters.h"

#include <QString>

#include <cstdint>

namespace quarn::teamfinder {

struct TTeamData {
    // All 32 bits the server sends: ids above 65535 exist, and cutting them would mix up teams.
    uint32_t teamId = 0;
    QString leaderName;
    TTeamParameters parameters;
    // The local player's team finder status in this team.
    int32_t status = 0;

    bool operator==(const TTeamData& other) const
    {
        return teamId == other.teamId && leaderName == other.leaderName && parameters == other.parameters
            && status == other.status;
    }
    bool operator!=(const TTeamData& other) const { return !(*this == other); }
};

// The identifier the list models order and match rows by.
inline uint32_t rowIdentifier(const TTeamData& row)
{
    return row.teamId;
}

} // namespace quarn::teamfinder
