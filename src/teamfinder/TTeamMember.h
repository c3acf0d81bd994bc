#pragma once
// One member of, or applicant to, the team the player leads, as the server lists them.

#include <QString>

#include <cstdint>

namespace quarn::teamfinder {

struct TTeamMember {
    uint32_t characterId = 0;
    QString name;
    uint16_t level = 0;
    // 1 knight, 2 paladin, 3 sorcerer, 4 druid.
    uint8_t vocation = 0;
    // A team finder status: 0 not in team, 1 request, 2 invited, 3 accepted, 4 rejected.
    int32_t status = 0;

    bool operator==(const TTeamMember& other) const
    {
        return characterId == other.characterId && name == other.name && level == other.level
            && vocation == other.vocation && status == other.status;
    }
    bool operator!=(const TTeamMember& other) const { return !(*this == other); }
};

// The identifier the list models order and match rows by.
inline uint32_t rowIdentifier(const TTeamMember& row)
{
    return row.characterId;
}

} // namespace quarn::teamfinder
