#pragma once
// The monster and boss races of the static data, sorted by race id, and the
// lookups the screens use to name and picture a race. The asset handler
// replaces each table as a whole when the static data has been read; the
// tables are used on the GUI thread only.

#include <QString>

#include <cstdint>
#include <vector>

namespace shared {

struct TRaceEntry {
    uint16_t raceId = 0;
    QString name;
    uint16_t outfitLookType = 0;
    // 0 when the race shows an outfit.
    uint16_t objectLookType = 0;
    uint8_t headColor = 0;
    uint8_t torsoColor = 0;
    uint8_t legsColor = 0;
    uint8_t detailColor = 0;
    bool firstAddOn = false;
    bool secondAddOn = false;
    // Always false in the monster table.
    bool flagged = false;
};

// The first race list of the static data (monsters) and the second (bosses).
std::vector<TRaceEntry>& monsterRaceTable();
std::vector<TRaceEntry>& bossRaceTable();

// The entry of that race id in a table sorted by race id, or null.
const TRaceEntry* findRaceEntry(uint16_t raceId, const std::vector<TRaceEntry>& table);
// A copy of the entry from the monster or the boss table, or an empty entry.
TRaceEntry getMonsterRaceInfo(uint16_t raceId);
TRaceEntry getMonsterRaceInfoB(uint16_t raceId);
// The bosses whose flag is not set, in table order.
std::vector<TRaceEntry> unflaggedBosses();
// The race's name with every word capitalised, from the monster table, else the
// boss table; the translation of "monsters_unknown_name" for a race in neither.
QString getMonsterDisplayName(uint16_t raceId);

} // namespace shared
