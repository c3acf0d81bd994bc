/*
 * Checks which name and alias the resolver gives for a team's activity and which text stands for
 * an activity type. Hunts are looked up in map data that the fixture loads from a serialised map,
 * bosses and quests in static tables that the whole process shares. The fixture swaps its own
 * entries into those tables and puts the old ones back at the end.
 */
#include "teamfinder/TTeamfinderActivityNameResolver.h"

#include "assets/TAsset.h"
#include "cyclopedia/StaticCyclopediaTables.h"
#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "protobuf/map.pb.h"
#include "shared/RaceTables.h"

#include <gtest/gtest.h>

namespace quarn::teamfinder::tests {
namespace {

namespace pm = protobuf::map;

// Names go in as given, spaces included, so that the trimming can be tested. Subareas are linked
// by id only and need an area entry of their own to have a name.
void addActivityMapArea(pm::Map& map, uint32_t id, pm::AREA_TYPE type, const char* name, const char* alias,
    std::initializer_list<uint32_t> subareas = {})
{
    pm::Area& area = *map.add_areas();
    area.set_area_id(id);
    area.set_area_type(type);
    area.set_name(name);
    area.set_alias(alias);
    for (const uint32_t subarea : subareas)
        area.add_subarea_ids(subarea);
}

// Area 40 "Gravelmoor" with subareas 41 and 42; the static race and quest tables hold one boss and one quest.
class TeamfinderActivityNames : public ::testing::Test {
protected:
    TeamfinderActivityNames()
    {
        assets::registerAssetMetaTypes();
        pm::Map map;
        addActivityMapArea(map, 40, pm::AREA_TYPE_AREA, " Gravelmoor ", "the moor", { 41, 42 });
        addActivityMapArea(map, 41, pm::AREA_TYPE_SUBAREA, "Gravelmoor Pits", " pits ");
        addActivityMapArea(map, 42, pm::AREA_TYPE_SUBAREA, "Sable Hollow", "");
        mapData->loadMapAsset(QByteArray::fromStdString(map.SerializeAsString()));
        // Both tables are reached by reference and outlive the test, so they are copied here
        // before being overwritten.
        m_savedBosses = ::shared::bossRaceTable();
        m_savedQuests = cyclopedia::staticQuestTable();
        ::shared::TRaceEntry boss;
        boss.raceId = 900;
        // Small letters, a double space and a trailing space: each word gets a capital, the end is
        // trimmed and the inner double space stays.
        boss.name = "grimhollow the  undying ";
        ::shared::bossRaceTable() = { boss };
        cyclopedia::staticQuestTable() = { { 70000, QStringLiteral(" The Lantern Oath") } };
    }
    ~TeamfinderActivityNames() override
    {
        ::shared::bossRaceTable() = m_savedBosses;
        cyclopedia::staticQuestTable() = m_savedQuests;
    }

    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> mapData
        = std::make_shared<cyclopedia::TCyclopediaMapStaticDataStorage>(
            std::make_shared<minimap::TMinimapMarkerStorage>());
    TTeamfinderActivityNameResolver resolver { mapData };

private:
    std::vector<::shared::TRaceEntry> m_savedBosses;
    std::map<uint32_t, QString> m_savedQuests;
};

TEST_F(TeamfinderActivityNames, EveryActivityHasItsNameAndOnlyHuntsAnAlias)
{
    const QString unspecified = qtTrId("teamfinder_unspecified_activity");
    struct TCase {
        TTeamActivity activity;
        QString name;
        QString alias;
    };
    // A subarea goes before its area, and an unknown one such as 43 gives no name instead of
    // falling back to Gravelmoor. Without an area the name is unspecified, yet the subarea still
    // gives its alias. Quest 4464 is 70000 - 65536: it would get the name of the Lantern Oath if
    // ids were cut to 16 bits.
    const TCase cases[] = {
        { TTeamActivityNone {}, "", "" },
        { TTeamActivityBoss { 0 }, unspecified, "" },
        { TTeamActivityBoss { 900 }, "Grimhollow The  Undying", "" },
        { TTeamActivityBoss { 901 }, "", "" },
        { TTeamActivityHunt { 0, 41 }, unspecified, "pits" },
        { TTeamActivityHunt { 40, 0 }, "Gravelmoor", "the moor" },
        { TTeamActivityHunt { 40, 41 }, "Gravelmoor Pits", "pits" },
        { TTeamActivityHunt { 40, 42 }, "Sable Hollow", "" },
        { TTeamActivityHunt { 40, 43 }, "", "" },
        { TTeamActivityHunt { 50, 0 }, "", "" },
        { TTeamActivityQuest { 0 }, unspecified, "" },
        { TTeamActivityQuest { 70000 }, "The Lantern Oath", "" },
        { TTeamActivityQuest { 4464 }, "", "" },
        { TTeamActivityOther {}, unspecified, "" },
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name.toStdString());
        EXPECT_EQ(resolver.activityName(testCase.activity), testCase.name);
        EXPECT_EQ(resolver.activityAlias(testCase.activity), testCase.alias);
    }
}

TEST_F(TeamfinderActivityNames, WithoutMapDataHuntsHaveNoNames)
{
    // Quests need only the static table, so the last line still finds its name without map data.
    const TTeamfinderActivityNameResolver withoutMap(nullptr);
    EXPECT_EQ(withoutMap.activityName(TTeamActivityHunt { 40, 41 }), "");
    EXPECT_EQ(withoutMap.activityAlias(TTeamActivityHunt { 40, 0 }), "");
    EXPECT_EQ(withoutMap.activityName(TTeamActivityQuest { 70000 }), "The Lantern Oath");
}

TEST(TeamfinderActivityTypeNames, EveryTypeOutsideOneToFourIsUnknown)
{
    // qtTrId gives back the id itself when no translation is loaded, so the spelling of the ids
    // counts here. 0 and 5 lie just outside the known range.
    const std::pair<int, const char*> types[] = { { 1, "teamfinder_activty_boss" }, { 2, "teamfinder_activty_hunt" },
        { 3, "teamfinder_activty_quest" }, { 4, "teamfinder_activty_other" }, { 0, "dummy_unknown" },
        { 5, "dummy_unknown" }, { -1, "dummy_unknown" } };
    for (const auto& [type, id] : types)
        EXPECT_EQ(activityTypeName(type), qtTrId(id)) << type;
}

} // namespace
} // namespace quarn::teamfinder::tests
