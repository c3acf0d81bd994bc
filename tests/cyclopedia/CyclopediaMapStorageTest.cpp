/*
 * Drives the map storage through its setters and checks two things together: how many signals a
 * call emits, and what the getters and volume queries return afterwards. A QSignalSpy is attached
 * before the calls it counts and cleared between phases, so the expected counts belong to one
 * phase. Static data is absent at first and is handed over part-way where a test needs it, because
 * announcements and tooltips depend on it. The last test uses no storage: it asks the action
 * provider for the actions of a coordinate and of a marker, and inspects the returned list by
 * position.
 */
#include "cyclopedia/TCyclopediaMapGameActionProvider.h"
#include "cyclopedia/TCyclopediaMapStorage.h"

#include "input/TGameActionForMinimapMarkerUsingCoordinate.h"
#include "input/TGameActionForMinimapMarkerUsingFullMarkerData.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TGameActionSmartClick.h"
#include "input/TGameActionTeleportToCoordinate.h"
#include "input/TMovementIntentTargetCoordinate.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "protobuf/map.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::cyclopedia::tests {
namespace {

using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;

class CyclopediaMapStorage : public ::testing::Test {
protected:
    CyclopediaMapStorage()
    {
        // QSignalSpy keeps signal arguments as QVariants and needs their types known to the
        // meta-type system, so the registration happens before a test body can create a spy. The
        // scale factor is registered under its fully qualified name.
        qRegisterMetaType<TWorldMapCoordinate>();
        qRegisterMetaType<TMapScaleFactor>("quarn::cyclopedia::TMapScaleFactor");
    }

    // Area 3 "Saltmarsh" labelled at (100, 100, 7) and its sub-area 4 "Reed Flats" labelled at (110, 110, 7).
    std::shared_ptr<TCyclopediaMapStaticDataStorage> makeStaticData()
    {
        protobuf::map::Map map;
        auto& area = *map.add_areas();
        area.set_area_id(3);
        area.set_name("Saltmarsh");
        area.set_area_type(protobuf::map::AREA_TYPE_AREA);
        area.add_subarea_ids(4);
        auto* label = area.mutable_label_coordinate();
        label->set_x(100);
        label->set_y(100);
        label->set_z(7);
        // Adding a second area leaves the `area` reference and the `label` pointer valid, because
        // a repeated message field holds its elements by pointer. The copy of the label brings z =
        // 7 along; x and y are then overwritten with 110.
        auto& subArea = *map.add_areas();
        subArea.set_area_id(4);
        subArea.set_name("Reed Flats");
        subArea.set_area_type(protobuf::map::AREA_TYPE_SUBAREA);
        *subArea.mutable_label_coordinate() = *label;
        subArea.mutable_label_coordinate()->set_x(110);
        subArea.mutable_label_coordinate()->set_y(110);
        auto staticData = std::make_shared<TCyclopediaMapStaticDataStorage>(nullptr);
        // The map goes through its serialized form, so the storage parses it as it would parse an
        // asset, instead of being filled directly.
        staticData->loadMapAsset(QByteArray::fromStdString(map.SerializeAsString()));
        return staticData;
    }

    // GoogleTest builds a new fixture object for every test, so the storage starts empty and
    // without static data each time.
    TCyclopediaMapStorage storage;
};

TEST_F(CyclopediaMapStorage, RaidsAreIndexedAndTheLastOneIsAnnouncedWhenItEnds)
{
    // Two adds give three activeRaidsChanged signals but two activeRaidAdded. That fits one change
    // signal per raid held after the add: 1 for the first, then 2 for the second.
    QSignalSpy changed(&storage, &TCyclopediaMapStorage::activeRaidsChanged);
    QSignalSpy added(&storage, &TCyclopediaMapStorage::activeRaidAdded);
    storage.addActiveRaid({ 10, 10, 7 });
    storage.addActiveRaid({ 20, 20, 7 });
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(added.count(), 2);
    // The cuboid is a corner plus a size: 30 by 30 fields, one floor deep, starting at floor 7. A
    // far corner with z = 1 would make no sense here.
    EXPECT_EQ(storage.getActiveRaidsInVolume(TWorldMapCuboid({ 0, 0, 7 }, { 30, 30, 1 })).size(), 2u);
    changed.clear();
    storage.removeActiveRaid({ 10, 10, 7 });
    EXPECT_EQ(changed.count(), 1);
    // Removing a position that holds no raid must stay silent, so the count remains at 1.
    storage.removeActiveRaid({ 99, 99, 7 });
    EXPECT_EQ(changed.count(), 1);
    // Without this announcement the last raid's icon would stay on the map.
    storage.removeActiveRaid({ 20, 20, 7 });
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(storage.getActiveRaidsInVolume(TWorldMapCuboid({ 0, 0, 7 }, { 30, 30, 1 })).empty());
    EXPECT_EQ(added.count(), 2);
}

TEST_F(CyclopediaMapStorage, ImminentRaidsAnnounceOnlyRisingLevels)
{
    QSignalSpy announced(&storage, &TCyclopediaMapStorage::imminentRaidAnnouncement);
    // Area 3 gets level 2 while no label is known, so nothing can be announced. The later call
    // with level 3 is a rise whether it is compared with this 2 or with 0.
    storage.setAreaImminentRaid(3, 2);
    EXPECT_EQ(announced.count(), 0) << "no static data yet";
    storage.setStaticDataStorage(makeStaticData());
    struct TStep {
        uint8_t level;
        bool announces;
    };
    // The steps run in order on one sub-area and each is compared with the level before it: 0 to 2
    // rises, 2 to 1 falls, 1 to 2 rises again, 2 to 2 is no change. The level is stored in each
    // case, also when nothing is announced.
    const std::vector<TStep> steps { { 0, false }, { 2, true }, { 1, false }, { 2, true }, { 2, false } };
    for (size_t i = 0; i < steps.size(); ++i) {
        announced.clear();
        storage.setSubAreaImminentRaid(4, steps[i].level);
        EXPECT_EQ(announced.count(), steps[i].announces ? 1 : 0) << i;
        EXPECT_EQ(storage.getSubAreaImminentRaids().at(4), steps[i].level) << i;
    }
    // From 2 to 5 is a rise. The signal carries the sub-area's own label and a scale of 1/16; an
    // area is announced with 1/64, four times smaller.
    storage.setSubAreaImminentRaid(4, 5);
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.at(0).at(0).value<TWorldMapCoordinate>(), TWorldMapCoordinate(110, 110, 7));
    EXPECT_EQ(announced.at(0).at(1).value<TMapScaleFactor>(), 0.0625f);
    announced.clear();
    storage.setAreaImminentRaid(3, 3);
    // Area 8 is not in the static data. It is still announced, with the coordinate (0, 0, 0), so a
    // receiver has to expect that value.
    storage.setAreaImminentRaid(8, 1);
    ASSERT_EQ(announced.count(), 2);
    EXPECT_EQ(announced.at(0).at(0).value<TWorldMapCoordinate>(), TWorldMapCoordinate(100, 100, 7));
    EXPECT_EQ(announced.at(0).at(1).value<TMapScaleFactor>(), 0.015625f);
    EXPECT_EQ(announced.at(1).at(0).value<TWorldMapCoordinate>(), TWorldMapCoordinate(0, 0, 0)) << "unknown area";
}

TEST_F(CyclopediaMapStorage, ViewpointsAnnounceEachEntryAndRefuseUnknownTypesWhole)
{
    QSignalSpy changed(&storage, &TCyclopediaMapStorage::viewpointsChanged);
    // Three entries give four signals, one more than the entries. The total of 5 is the caller's
    // figure and is not derived from the three entries passed.
    storage.setViewpoints(4, 5, { { { 1, 1, 7 }, 0 }, { { 2, 2, 7 }, 1 }, { { 3, 3, 7 }, 1 } });
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(storage.getViewpointTotalCount(), 5);
    int reached = 0;
    for (const auto& viewpoint : storage.getViewpointsInVolume(TWorldMapCuboid({ 0, 0, 7 }, { 10, 10, 1 })))
        reached += boost::get<worldmap::TViewpointMapAreaData>(viewpoint.data).reached ? 1 : 0;
    EXPECT_EQ(reached, 2);
    // The field (2, 2) spans 2 to 3 on both axes, (1, 1) ends at 2 and (3, 3) begins at 3. The
    // query counts shared corners as hits, so it returns all three instead of one.
    EXPECT_EQ(storage.getViewpointsInVolume(worldmap::makeFieldVolume({ 2, 2, 7 })).size(), 3u)
        << "neighbours on the diagonal touch";

    // A bad entry half-way must not leave the first half stored and announced.
    changed.clear();
    EXPECT_THROW(storage.setViewpoints(9, 2, { { { 5, 5, 7 }, 1 }, { { 6, 6, 7 }, 2 } }), std::runtime_error);
    EXPECT_EQ(changed.count(), 0);
    // The sub-area id and the entries must both still be those of the earlier call; checking one
    // alone would miss a half-applied update.
    EXPECT_EQ(storage.getViewpointSubAreaId(), 4);
    EXPECT_EQ(storage.getViewpoints().size(), 3u);

    // An empty list is valid and clears the entries. It still emits one signal, so listeners learn
    // that the viewpoints are gone.
    storage.setViewpoints(4, 0, {});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(storage.getViewpointsInVolume(TWorldMapCuboid({ 0, 0, 7 }, { 10, 10, 1 })).empty());
}

// A passage sent again replaces its entry: the map shows it once, with the later sub-areas.
TEST_F(CyclopediaMapStorage, APassageSentAgainIsReplaced)
{
    QSignalSpy changed(&storage, &TCyclopediaMapStorage::passagesChanged);
    storage.addPassage({ 50, 50, 7 }, { 1, 2 });
    storage.addPassage({ 70, 70, 7 }, { 5 });
    // The third call repeats the first position. It must emit again, and the sub-areas become { 3
    // }, not a merged { 1, 2, 3 }.
    storage.addPassage({ 50, 50, 7 }, { 3 });
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(storage.getPassages().at({ 50, 50, 7 }), std::vector<uint16_t> { 3 });
    // The lookup by volume is checked as well as the lookup by key: if the old entry stayed
    // findable by volume, this query would return two results for one field.
    const auto found = storage.getPassagesInVolume(worldmap::makeFieldVolume({ 50, 50, 7 }));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(boost::get<worldmap::TPassageMapAreaData>(found[0].data).subAreaIds, std::vector<uint16_t> { 3 });
    EXPECT_EQ(storage.getPassagesInVolume(TWorldMapCuboid({ 0, 0, 7 }, { 100, 100, 1 })).size(), 2u);
}

TEST_F(CyclopediaMapStorage, AreasDonationsAndTheirTooltip)
{
    QSignalSpy clicked(&storage, &TCyclopediaMapStorage::clickedAreaChanged);
    QSignalSpy player(&storage, &TCyclopediaMapStorage::playerAreaChanged);
    QSignalSpy donationsChanged(&storage, &TCyclopediaMapStorage::areaDonationsChanged);
    // Setting the clicked area to 0 on a new storage changes nothing and is silent, so only the 7
    // counts. The player area is different: it emits on both calls, even though the value is the
    // same.
    storage.setClickedArea(0);
    storage.setClickedArea(7);
    storage.setPlayerArea(0);
    storage.setPlayerArea(0);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(player.count(), 2);

    std::map<uint16_t, TCyclopediaMapAreaDonation> donations;
    for (const auto& [id, amount] :
        std::vector<std::pair<uint16_t, uint64_t>> { { 7, 500 }, { 3, 1200 }, { 9, 0 }, { 4, 500 } })
        donations[id] = { id, id == 4, amount };
    // One call is expected to emit areaDonationsChanged twice. The amounts include a tie at 500
    // and a zero, which the tooltip below has to handle.
    storage.setAreaDonations(donations, 10'000);
    EXPECT_EQ(donationsChanged.count(), 2);
    EXPECT_TRUE(storage.getAreaDonationFlag(4));
    EXPECT_FALSE(storage.getAreaDonationFlag(5));
    EXPECT_EQ(storage.getAreaValueTooltip(), "area_value_tooltip_no_values") << "no static data";

    storage.setStaticDataStorage(makeStaticData());
    // Rows run from the highest amount down, and area 9 with 0 has no row. Areas 4 and 7 both keep
    // their row despite the tie. Their names are blank: 7 is not in the static data, and 4 is
    // there only as a sub-area.
    EXPECT_EQ(storage.getAreaValueTooltip(),
        "<table><tr><th colspan=2 align=center>area_value_tooltip</th></tr>"
        "<tr><td>Saltmarsh</td><td align=right>1,200</td></tr>"
        "<tr><td></td><td align=right>500</td></tr>"
        "<tr><td></td><td align=right>500</td></tr></table>");

    // Area 6 is not in the exploration map, so its fraction reads 0. The two sets after the map
    // hold sub-area ids, where 4 and 6 are looked up separately from the areas.
    storage.setAreaExplorationData({ { 3, { 3, 3, 1.0f } }, { 5, { 5, 2, 0.4f } } }, { 4 }, { 6 });
    EXPECT_TRUE(storage.isAreaFullyExplored(3));
    EXPECT_FALSE(storage.isAreaFullyExplored(5));
    EXPECT_FLOAT_EQ(storage.getAreaExploredFraction(5), 0.4f);
    EXPECT_EQ(storage.getAreaExploredFraction(6), 0.0f);
    EXPECT_TRUE(storage.isSubAreaFullyExplored(4));
    EXPECT_TRUE(storage.isSubAreaUnlockable(6));
}

TEST_F(CyclopediaMapStorage, ThePlayerPositionFollowsItsUpdates)
{
    QSignalSpy moved(&storage, &TCyclopediaMapStorage::playerPositionChanged);
    // A field at (0, 0, 0) would end at (1, 1, 1), as (5, 6, 7) ends at (6, 7, 8) below. Before
    // the first update the corner is (0, 0, 1) instead, so the volume is not yet a whole field.
    EXPECT_EQ(storage.getPlayerPositionAreaData().volume.lowestBottomRightCoordinate, TWorldMapCoordinate(0, 0, 1));
    storage.onPlayerCreatureAddedToGameSession({});
    EXPECT_EQ(moved.count(), 1);
    storage.onPlayerPositionWasUpdated({ 5, 6, 7 });
    EXPECT_EQ(storage.getPlayerPositionAreaData().volume.highestTopLeftCoordinate, TWorldMapCoordinate(5, 6, 7));
    EXPECT_EQ(storage.getPlayerPositionAreaData().volume.lowestBottomRightCoordinate, TWorldMapCoordinate(6, 7, 8));
    // which() is the zero-based position of the alternative in the boost::variant, so inserting or
    // reordering alternatives there changes this number.
    EXPECT_EQ(storage.getPlayerPositionAreaData().data.which(), 9);
}

TEST(CyclopediaMapGameActionProvider, WalksAlongTheFloorDiagonalAndOffersTheMarkerDialogs)
{
    TCyclopediaMapGameActionProvider provider;
    const TWorldMapCoordinate place(100, 200, 6);
    const auto actions = provider.getGameActionsForCoordinate(place, 7);
    std::vector<int32_t> types;
    for (const auto& action : actions)
        types.push_back(action->getType());
    // The order matters, because the casts below pick actions by index and static_cast does not
    // check the type.
    EXPECT_EQ(types, (std::vector<int32_t> { 41, 198, 24, 2, 86 }));
    const auto& walk = static_cast<const input::TGameActionPlayerMovementIntent&>(*actions[0]);
    const auto& target = static_cast<const input::TMovementIntentTargetCoordinate&>(*walk.getIntent());
    // The place is on floor 6 and the walk is requested for floor 7. One floor down shifts x and y
    // by -1 each, so (100, 200, 6) becomes (99, 199, 7). The teleport and marker actions keep the
    // original place.
    EXPECT_EQ(target.getDestination(), TWorldMapCoordinate(99, 199, 7));
    EXPECT_FALSE(target.getWalkOntoTarget());
    // The smart click has to hold the very walk action from the list, not an equal copy, since the
    // pointers are compared.
    EXPECT_EQ(static_cast<const input::TGameActionSmartClick&>(*actions[1]).getDefaultAction(), actions[0]);
    EXPECT_EQ(static_cast<const input::TGameActionTeleportToCoordinate&>(*actions[2]).getCoordinate(), place);
    EXPECT_EQ(
        static_cast<const input::TGameActionForMinimapMarkerUsingCoordinate&>(*actions[4]).getCoordinate(), place);

    const minimap::TMinimapMarker marker { place, 9, "Camp", QDateTime::fromSecsSinceEpoch(1000) };
    // The first four types match those for a plain coordinate. Index 4 now carries the full marker
    // data, so an edit can start from the existing text and icon, while index 5 needs just the
    // coordinate.
    const auto markerActions = provider.getGameActionsForMinimapMarker(marker, 6);
    types.clear();
    for (const auto& action : markerActions)
        types.push_back(action->getType());
    EXPECT_EQ(types, (std::vector<int32_t> { 41, 198, 24, 2, 87, 89 }));
    const auto& edit = static_cast<const input::TGameActionForMinimapMarkerUsingFullMarkerData&>(*markerActions[4]);
    EXPECT_EQ(edit.getDescription(), "Camp");
    EXPECT_EQ(edit.getIcon(), 9);
    EXPECT_EQ(edit.getLastModified(), marker.lastModified);
    EXPECT_EQ(static_cast<const input::TGameActionForMinimapMarkerUsingCoordinate&>(*markerActions[5]).getCoordinate(),
        place);
}

} // namespace
} // namespace quarn::cyclopedia::tests
