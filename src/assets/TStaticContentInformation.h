#pragma once
// The static game data the cyclopedia shows (monsters, bosses, achievements, houses, quests),
// converted from the static data asset into plain records, in the asset's order.

#include "shared/RaceTables.h"
#include "shared/TWorldMapCoordinate.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace quarn::cyclopedia {

struct TStaticContentInformation {
    struct TAchievement {
        uint16_t id = 0;
        uint8_t grade = 0;
        QString name;
        QString description;
    };
    struct THouse {
        uint32_t houseId = 0;
        QString name;
        QString description;
        uint16_t size = 0;
        uint8_t maximumBeds = 0;
        int32_t rent = 0;
        QString town;
        bool isGuildHall = false;
        bool isShop = false;
        worldmap::TWorldMapCoordinate entrance;
    };
    struct TQuest {
        uint32_t id = 0;
        QString name;
    };

    // Bosses carry the asset's boss flag in `flagged`.
    std::vector<::shared::TRaceEntry> monsters;
    std::vector<::shared::TRaceEntry> bosses;
    std::vector<TAchievement> achievements;
    std::vector<THouse> houses;
    std::vector<TQuest> quests;
};

} // namespace quarn::cyclopedia
