#pragma once
// The settings of a team in the team finder, as the client keeps them: the wanted levels and vocations, the team's
// size and free places, when it starts, what it plans to do and whether the party is included.

#include <cstdint>
#include <set>
#include <variant>

namespace quarn::teamfinder {

struct TTeamActivityNone {
    bool operator==(const TTeamActivityNone&) const { return true; }
};

struct TTeamActivityBoss {
    uint16_t raceId = 0;
    bool operator==(const TTeamActivityBoss& other) const { return raceId == other.raceId; }
};

struct TTeamActivityHunt {
    uint16_t areaId = 0;
    // 0 is the whole area.
    uint16_t subareaId = 0;
    bool operator==(const TTeamActivityHunt& other) const
    {
        return areaId == other.areaId && subareaId == other.subareaId;
    }
};

struct TTeamActivityQuest {
    uint32_t questId = 0;
    bool operator==(const TTeamActivityQuest& other) const { return questId == other.questId; }
};

struct TTeamActivityOther {
    bool operator==(const TTeamActivityOther&) const { return true; }
};

// The alternatives are numbered like the protocol's activity kinds, 0 to 4.
using TTeamActivity
    = std::variant<TTeamActivityNone, TTeamActivityBoss, TTeamActivityHunt, TTeamActivityQuest, TTeamActivityOther>;

struct TTeamParameters {
    // Not given.
    static constexpr uint16_t unspecified = 65535;
    // Start times with a meaning of their own.
    static constexpr uint32_t noStartTime = 0;
    static constexpr uint32_t startImmediately = 1;

    // 0 is no bound.
    uint16_t minLevel = 0;
    uint16_t maxLevel = 0;
    // Vocation codes: 1 knight, 2 paladin, 3 sorcerer, 4 druid.
    std::set<uint8_t> neededVocations;
    uint16_t teamSize = unspecified;
    uint16_t freeSlots = unspecified;
    // Seconds since the epoch.
    uint32_t startTime = noStartTime;
    TTeamActivity activity;
    bool includeParty = false;

    bool operator==(const TTeamParameters& other) const
    {
        return minLevel == other.minLevel && maxLevel == other.maxLevel && neededVocations == other.neededVocations
            && teamSize == other.teamSize && freeSlots == other.freeSlots && startTime == other.startTime
            && activity == other.activity && includeParty == other.includeParty;
    }
    bool operator!=(const TTeamParameters& other) const { return !(*this == other); }
};

} // namespace quarn::teamfinder
