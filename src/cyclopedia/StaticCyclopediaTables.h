#pragma once
// The cyclopedia's process-wide tables from the static data assets: the houses with their map
// areas, the quests and the achievements, each sorted by id, and the lookups the screens use.
// The game client installs them when an asset has been read (replacing each table as a whole,
// the race tables with them); they are used on the GUI thread only.

#include "assets/TStaticContentInformation.h"
#include "assets/TStaticMapData.h"
#include "cyclopedia/CyclopediaIdentifiers.h"

#include <QString>

#include <cstdint>
#include <map>
#include <vector>

namespace quarn::cyclopedia {

using TStaticHouseData = TStaticContentInformation::THouse;
using THouseMapArea = TStaticMapData::THouseMapArea;
using TStaticAchievement = TStaticContentInformation::TAchievement;

std::vector<TStaticHouseData>& staticHouseTable();
std::vector<THouseMapArea>& houseMapAreaTable();
// Quest id to quest name.
std::map<uint32_t, QString>& staticQuestTable();
// The static achievement table.
std::vector<TStaticAchievement>& staticAchievementTable();

// Sorts the lists by id (keeping the first record of an id ahead of later ones) and makes them the tables.
void installStaticContent(TStaticContentInformation content);
void installStaticMapData(TStaticMapData mapData);

// The house's record, or the placeholder of makeUnknownStaticHouseData for an id not in the table.
TStaticHouseData getStaticHouseData(THouseID houseId);
// Named "dummy_unknown", everything else zero or false.
TStaticHouseData makeUnknownStaticHouseData(THouseID houseId);
// The house's map area, or the id with an all-zero volume and no fields.
THouseMapArea getHouseMapArea(THouseID houseId);
std::vector<uint32_t> getStaticQuestIds();
// The achievement of that id, or null.
const TStaticAchievement* findStaticAchievement(uint16_t achievementId);

} // namespace quarn::cyclopedia
