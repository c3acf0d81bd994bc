/*
 * Holds the static tables and answers look-ups by binary search, which works only because the
 * install functions sort each list before moving it into place. Quests need no sorting, as their
 * map is ordered by id. House and map area look-ups return copies, with a placeholder for an
 * unknown id, while the achievement look-up returns a pointer into the table.
 */
#include "cyclopedia/StaticCyclopediaTables.h"

#include "shared/RaceTables.h"

#include <algorithm>

namespace quarn::cyclopedia {

namespace {

// Stability keeps records of equal id in their incoming order, so findById returns the first of
// them.
template <typename TRecord, typename TKey> void sortById(std::vector<TRecord>& records, TKey TRecord::*id)
{
    std::stable_sort(records.begin(), records.end(),
        [id](const TRecord& left, const TRecord& right) { return left.*id < right.*id; });
}

// The records must already be sorted by the same member.
template <typename TRecord, typename TKey, typename TId>
const TRecord* findById(const std::vector<TRecord>& records, TKey TRecord::*id, TId wanted)
{
    const auto found = std::lower_bound(
        records.begin(), records.end(), wanted, [id](const TRecord& record, TId key) { return record.*id < key; });
    // The search stops at the first id not below the wanted one, which may be a larger one: among
    // 2, 5 and 9, looking for 6 lands on 9 and gives null.
    return found != records.end() && (*found).*id == wanted ? &*found : nullptr;
}

} // namespace

std::vector<TStaticHouseData>& staticHouseTable()
{
    // Created empty on the first call, so use does not depend on the initialisation order of
    // globals.
    static std::vector<TStaticHouseData> table;
    return table;
}

std::vector<THouseMapArea>& houseMapAreaTable()
{
    static std::vector<THouseMapArea> table;
    return table;
}

std::map<uint32_t, QString>& staticQuestTable()
{
    static std::map<uint32_t, QString> table;
    return table;
}

std::vector<TStaticAchievement>& staticAchievementTable()
{
    static std::vector<TStaticAchievement> table;
    return table;
}

void installStaticContent(TStaticContentInformation content)
{
    sortById(content.monsters, &::shared::TRaceEntry::raceId);
    sortById(content.bosses, &::shared::TRaceEntry::raceId);
    sortById(content.houses, &TStaticHouseData::houseId);
    sortById(content.achievements, &TStaticAchievement::id);
    ::shared::monsterRaceTable() = std::move(content.monsters);
    ::shared::bossRaceTable() = std::move(content.bosses);
    staticHouseTable() = std::move(content.houses);
    staticAchievementTable() = std::move(content.achievements);
    auto& quests = staticQuestTable();
    // emplace never overwrites, so without clearing, old names would survive a new install. For a
    // repeated id the first name wins, as in the sorted tables.
    quests.clear();
    for (const auto& quest : content.quests)
        quests.emplace(quest.id, quest.name);
}

void installStaticMapData(TStaticMapData mapData)
{
    sortById(mapData.houseMapAreas, &THouseMapArea::houseId);
    houseMapAreaTable() = std::move(mapData.houseMapAreas);
}

TStaticHouseData getStaticHouseData(THouseID houseId)
{
    const TStaticHouseData* house = findById(staticHouseTable(), &TStaticHouseData::houseId, houseId);
    return house ? *house : makeUnknownStaticHouseData(houseId);
}

TStaticHouseData makeUnknownStaticHouseData(THouseID houseId)
{
    TStaticHouseData house;
    house.houseId = houseId;
    // Looked up on each call, so the text follows the translation installed at that moment.
    house.name = house.description = house.town = qtTrId("dummy_unknown");
    return house;
}

THouseMapArea getHouseMapArea(THouseID houseId)
{
    const THouseMapArea* area = findById(houseMapAreaTable(), &THouseMapArea::houseId, houseId);
    if (area)
        return *area;
    THouseMapArea none;
    none.houseId = houseId;
    return none;
}

std::vector<uint32_t> getStaticQuestIds()
{
    std::vector<uint32_t> ids;
    ids.reserve(staticQuestTable().size());
    // The map yields the ids in ascending order.
    for (const auto& quest : staticQuestTable())
        ids.push_back(quest.first);
    return ids;
}

const TStaticAchievement* findStaticAchievement(uint16_t achievementId)
{
    // The pointer is good only until installStaticContent next replaces the table.
    return findById(staticAchievementTable(), &TStaticAchievement::id, achievementId);
}

} // namespace quarn::cyclopedia
