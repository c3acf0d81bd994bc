#pragma once
// What the cyclopedia map tab has selected: nothing, a passage, an area or a sub-area, each with what the
// static map data and the server's map data say about it.

#include "shared/TWorldMapCoordinate.h"

#include <QString>

#include <boost/variant.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace quarn::gamewindow {

struct TCyclopediaCreatureEntry {
    uint16_t raceId = 0;
    QString name;
    bool isUnknown = false;
};

// The creatures of one sub-area by occurrence kind: 0 common, 1 rare, 2 dynamic (others are kept, not shown).
struct TCyclopediaCreatureOccurrences {
    uint16_t subAreaId = 0;
    QString subAreaName;
    std::map<int32_t, std::vector<TCyclopediaCreatureEntry>> creatures;
};

struct TCyclopediaMapAreaSelection {
    uint16_t areaId = 0;
    bool fullyExplored = false;
    QString name;
    float exploredFraction = 0;
    std::set<uint16_t> subAreaIds;
    int64_t donatedAmount = 0;
    QString donationsTooltip;
    int64_t donationThreshold = 0;
    bool rejectDonations = false;
};

struct TCyclopediaMapSubAreaSelection {
    uint16_t subAreaId = 0;
    QString name;
    TCyclopediaMapAreaSelection area;
    uint8_t viewpointsCount = 0;
    uint8_t viewpointsFound = 0;
    bool unlockable = false;
    bool fullyExplored = false;
    TCyclopediaCreatureOccurrences occurrences;
};

struct TCyclopediaMapPassageSelection {
    worldmap::TWorldMapCoordinate coordinate;
    // One entry per sub-area the passage leads to.
    std::map<uint16_t, TCyclopediaCreatureOccurrences> occurrences;
};

struct TCyclopediaMapNoSelection { };

// The order is the selection kind: 0 none, 1 passage, 2 area, 3 sub-area.
using TCyclopediaMapSelection = boost::variant<TCyclopediaMapNoSelection, TCyclopediaMapPassageSelection,
    TCyclopediaMapAreaSelection, TCyclopediaMapSubAreaSelection>;

} // namespace quarn::gamewindow
