/*
 * Holds the two race tables and answers lookups by binary search, so whoever fills a table must
 * keep it sorted by race id.
 */
#include "shared/RaceTables.h"
#include "shared/TextFormatters.h"

#include <algorithm>

namespace shared {

std::vector<TRaceEntry>& monsterRaceTable()
{
    // Created on the first call, so code running during static initialisation can use it too.
    static std::vector<TRaceEntry> table;
    return table;
}

std::vector<TRaceEntry>& bossRaceTable()
{
    static std::vector<TRaceEntry> table;
    return table;
}

const TRaceEntry* findRaceEntry(uint16_t raceId, const std::vector<TRaceEntry>& table)
{
    // The search stops at the first id not below the wanted one, hence the equality check: with
    // ids 3, 7 and 9, looking for 5 lands on 7 and gives null. The pointer lasts only until the
    // table changes.
    const auto entry = std::lower_bound(table.begin(), table.end(), raceId,
        [](const TRaceEntry& candidate, uint16_t id) { return candidate.raceId < id; });
    return entry != table.end() && entry->raceId == raceId ? &*entry : nullptr;
}

TRaceEntry getMonsterRaceInfo(uint16_t raceId)
{
    const TRaceEntry* entry = findRaceEntry(raceId, monsterRaceTable());
    return entry ? *entry : TRaceEntry();
}

TRaceEntry getMonsterRaceInfoB(uint16_t raceId)
{
    const TRaceEntry* entry = findRaceEntry(raceId, bossRaceTable());
    return entry ? *entry : TRaceEntry();
}

std::vector<TRaceEntry> unflaggedBosses()
{
    std::vector<TRaceEntry> bosses;
    std::copy_if(bossRaceTable().begin(), bossRaceTable().end(), std::back_inserter(bosses),
        [](const TRaceEntry& entry) { return !entry.flagged; });
    return bosses;
}

QString getMonsterDisplayName(uint16_t raceId)
{
    const TRaceEntry* entry = findRaceEntry(raceId, monsterRaceTable());
    // The monster table wins when an id is in both.
    if (!entry)
        entry = findRaceEntry(raceId, bossRaceTable());
    return entry ? capitalizeWords(entry->name) : qtTrId("monsters_unknown_name");
}

} // namespace shared
