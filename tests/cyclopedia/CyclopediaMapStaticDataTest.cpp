/*
 * Checks how a serialized map asset becomes the data behind the map view: tiles, areas, sub-areas,
 * markers and sub-area masks. Most tests build a protobuf map, serialize it, load it into the
 * storage and query volumes, with exampleMap as the common input. Loading also sends requests for
 * picture files, and masks take a further step: the storage publishes actions asking for sprites
 * and receives the pictures as resolved actions. Queries take a volume and mostly a number of
 * floors counted from the volume's own floor. The spatial index underneath is compared with a
 * plain scan at the end.
 */
#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"

#include "cyclopedia/THousesStorage.h"
#include "input/TGameActionResolveSprite.h"
#include "input/TGameActionSpriteResolved.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "protobuf/map.pb.h"
#include "sprites/TAssetSpritesheetIdentifier.h"
#include "support/TFakeClockService.h"
#include "support/TLogMessageCollector.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <random>

namespace quarn::cyclopedia::tests {
namespace {

namespace pm = protobuf::map;
using worldmap::TGenericWorldMapAreaData;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;
using worldmap::TWorldMapExtent;

// The parameters are unsigned 32-bit like the message fields, so tests can also write coordinates
// far outside the world.
void setCoordinate(protobuf::shared::Coordinate& target, uint32_t x, uint32_t y, uint32_t z)
{
    target.set_x(x);
    target.set_y(y);
    target.set_z(z);
}

// The reference points into the map, so callers can add sub-areas, a label or flags to the stored
// area; it must not outlive the map.
pm::Area& addArea(pm::Map& map, uint32_t id, pm::AREA_TYPE type, const std::string& name)
{
    pm::Area& area = *map.add_areas();
    area.set_area_id(id);
    area.set_area_type(type);
    area.set_name(name);
    return area;
}

// Area id and scale factor are left unset here. Callers set the one that suits the file type on
// the returned reference.
pm::MapFile& addFile(pm::Map& map, pm::MAP_FILE_TYPE type, const std::string& name, uint32_t x, uint32_t y, uint32_t z,
    uint32_t width, uint32_t height)
{
    pm::MapFile& file = *map.add_resource_files();
    file.set_file_type(type);
    file.set_file_name(name);
    setCoordinate(*file.mutable_top_left_coordinate(), x, y, z);
    file.set_fields_width(width);
    file.set_fields_height(height);
    return file;
}

QByteArray bytes(const pm::Map& map)
{
    return QByteArray::fromStdString(map.SerializeAsString());
}

// Areas 10 (two sub-areas), 20 (labelled, shares sub-area 12), 30 (nothing), sub-areas 11, 12, 13 (no picture);
// an NPC of sub-area 11 and one of an unknown sub-area; a satellite picture and a minimap picture.
pm::Map exampleMap()
{
    pm::Map map;
    // Neither corner's y lies on a multiple of 256, and the right edge does not either, so the
    // tests see how the bounds are widened to whole tiles.
    setCoordinate(*map.mutable_top_left_tile_coordinate(), 32000, 31000, 7);
    setCoordinate(*map.mutable_bottom_right_tile_coordinate(), 33000, 32500, 7);
    auto& tarn = addArea(map, 10, pm::AREA_TYPE_AREA, "Tarnwick");
    tarn.add_subarea_ids(11);
    tarn.add_subarea_ids(12);
    auto& ember = addArea(map, 20, pm::AREA_TYPE_AREA, "Ember Reach");
    // Sub-area 12 already belongs to area 10, which makes the order of the two areas matter for
    // its parent.
    ember.add_subarea_ids(12);
    setCoordinate(*ember.mutable_label_coordinate(), 32600, 31600, 7);
    ember.set_reject_donations(true);
    addArea(map, 30, pm::AREA_TYPE_AREA, "Hollow Plain");
    addArea(map, 11, pm::AREA_TYPE_SUBAREA, "Tarnwick Docks");
    addArea(map, 12, pm::AREA_TYPE_SUBAREA, "Saltmarsh");
    addArea(map, 13, pm::AREA_TYPE_SUBAREA, "Quiet Cave");
    addArea(map, 99, pm::AREA_TYPE_NONE, "Nowhere");
    addFile(map, pm::MAP_FILE_TYPE_SUBAREA, "sub-11.png", 32100, 31100, 7, 50, 40).set_area_id(11);
    addFile(map, pm::MAP_FILE_TYPE_SUBAREA, "sub-12.png", 32200, 31200, 7, 20, 20).set_area_id(12);
    // No sub-area 77 exists, so this picture must lead neither to a record nor to a request.
    addFile(map, pm::MAP_FILE_TYPE_SUBAREA, "sub-77.png", 1, 1, 7, 2, 2).set_area_id(77);
    // Half a pixel per field over 512 fields is a picture 256 pixels wide.
    addFile(map, pm::MAP_FILE_TYPE_SATELLITE, "sat-0.png", 32000, 31000, 7, 512, 512).set_scale_factor(0.5);
    addFile(map, pm::MAP_FILE_TYPE_MINIMAP, "mini-0.png", 32000, 31000, 6, 256, 256).set_scale_factor(0.25);
    auto& npc = *map.add_npcs();
    npc.set_name("Ferrin");
    setCoordinate(*npc.mutable_tile_coordinate(), 32110, 31110, 7);
    npc.set_subarea_id(11);
    auto& lost = *map.add_npcs();
    lost.set_name("Odo");
    setCoordinate(*lost.mutable_tile_coordinate(), 32120, 31110, 7);
    // Sub-area 55 does not exist; the NPC must still be kept, with area 0.
    lost.set_subarea_id(55);
    return map;
}

class CyclopediaMapStaticData : public ::testing::Test {
protected:
    // Registers the asset types with Qt's meta type system, which the spies need to record an
    // asset argument and hand it back as a QVariant value.
    CyclopediaMapStaticData() { assets::registerAssetMetaTypes(); }

    // Declared before the storage because members are initialized in this order and the storage is
    // constructed from this pointer.
    std::shared_ptr<minimap::TMinimapMarkerStorage> markers = std::make_shared<minimap::TMinimapMarkerStorage>();
    TCyclopediaMapStaticDataStorage storage { markers };
};

TEST_F(CyclopediaMapStaticData, LocalMinimapTilesCoverTheMapOnEveryFloor)
{
    storage.loadMapAsset(bytes(exampleMap()));
    // The volume is one floor deep; the last argument, 16, extends the query to floors 0 to 15.
    const auto tiles = storage.getMapTilesInVolume(LocalMinimap, TWorldMapCuboid({ 0, 0, 0 }, { 65536, 65536, 1 }), 16);
    std::set<std::tuple<int, int, int>> origins;
    for (const TGenericWorldMapAreaData& tile : tiles) {
        const auto& data = boost::get<worldmap::TMinimapTileMapAreaData>(tile.data);
        origins.emplace(data.tileOrigin.x, data.tileOrigin.y, data.tileOrigin.z);
        EXPECT_EQ(data.size, QSize(256, 256));
    }
    // Tiles start at multiples of 256: 31000 rounds down to 121 × 256 = 30976, and 32000 is
    // already 125 × 256. The last starts before 33000 and 32500 are 32768 and 32256. That makes 4
    // × 6 tiles on each of 16 floors, 384 in all.
    std::set<std::tuple<int, int, int>> expected;
    for (int x : { 32000, 32256, 32512, 32768 })
        for (int y : { 30976, 31232, 31488, 31744, 32000, 32256 })
            for (int z = 0; z < 16; ++z)
                expected.emplace(x, y, z);
    // The set would hide a tile returned twice, so the number of tiles is compared as well.
    EXPECT_EQ(tiles.size(), expected.size());
    EXPECT_EQ(origins, expected);
    EXPECT_EQ(storage.getTileScaleFactors(LocalMinimap), std::set<float> { 0.03125f });
    // The file's half a pixel per field is a 256 pixels wide picture over its 512 fields, drawn at 1/64 of a pixel
    // per map pixel.
    EXPECT_EQ(storage.getTileScaleFactors(Satellite), std::set<float> { 0.015625f });
    const auto satellite = storage.getMapTilesInVolume(Satellite, worldmap::makeFieldVolume({ 32100, 31100, 7 }), 1);
    ASSERT_EQ(satellite.size(), 1u);
    EXPECT_EQ(boost::get<worldmap::TMapTileMapAreaData>(satellite[0].data).pictureSize, QSize(256, 256));
    EXPECT_EQ(boost::get<worldmap::TMapTileMapAreaData>(satellite[0].data).scaleFactor, 0.015625f);
    EXPECT_TRUE(storage.getMapTilesInVolume(Minimap, worldmap::makeFieldVolume({ 32100, 31100, 7 }), 1).empty())
        << "the minimap picture lies on floor 6";
    // The first argument is the map type, not a floor. A type without tiles gives an empty result
    // instead of an error.
    EXPECT_TRUE(storage.getMapTilesInVolume(7, worldmap::makeFieldVolume({ 32100, 31100, 7 }), 1).empty());
}

// The explored-minimap tiles are made for each query: they are the tiles that an index of the whole grid over the map
// volume, 256 × 256 fields on each of the 16 floors, finds for it.
TEST_F(CyclopediaMapStaticData, LocalMinimapTilesAreThoseAnIndexOfTheGridFinds)
{
    storage.loadMapAsset(bytes(exampleMap()));
    // The reference holds the same 384 tiles as real index entries, so its query defines which
    // edge tiles count as hits.
    worldmap::TWorldMapAreaIndex grid;
    for (int x = 32000; x < 33000; x += 256)
        for (int y = 30976; y < 32500; y += 256)
            for (int z = 0; z < 16; ++z) {
                const TWorldMapCuboid volume({ x, y, z }, { 256, 256, 1 });
                grid.insert(volume, { volume, worldmap::TMinimapTileMapAreaData { { x, y, z }, 0.03125f, {}, 0 } });
            }
    // Reduces a result to its origins and checks on the way that each tile's volume ends 256
    // fields and one floor after its origin. The multiset keeps duplicates, so a tile delivered
    // twice fails the comparison.
    const auto origins = [](const std::vector<TGenericWorldMapAreaData>& tiles) {
        std::multiset<std::tuple<int, int, int>> found;
        for (const TGenericWorldMapAreaData& tile : tiles) {
            const TWorldMapCoordinate& origin = boost::get<worldmap::TMinimapTileMapAreaData>(tile.data).tileOrigin;
            EXPECT_EQ(tile.volume.highestTopLeftCoordinate, origin);
            EXPECT_EQ(tile.volume.lowestBottomRightCoordinate,
                TWorldMapCoordinate(origin.x + 256, origin.y + 256, origin.z + 1));
            found.emplace(origin.x, origin.y, origin.z);
        }
        return found;
    };
    // A fixed seed repeats the same queries on each run with the same standard library.
    std::mt19937 random(7);
    // The ranges reach past the grid on purpose: it spans x 32000 to 33024 and y 30976 to 32512.
    // Sizes may be zero or negative, the start floor may lie above or below the 16 floors, and a
    // floor count of 0 occurs. Computed tiles must agree with the index in these cases too.
    std::uniform_int_distribution<int> x(31000, 33500);
    std::uniform_int_distribution<int> y(30500, 33000);
    std::uniform_int_distribution<int> size(-20, 900);
    std::uniform_int_distribution<int> floor(-2, 17);
    std::uniform_int_distribution<int> floors(0, 18);
    for (int i = 0; i < 500; ++i) {
        const TWorldMapCuboid volume({ x(random), y(random), floor(random) }, { size(random), size(random), 1 });
        const int floorCount = floors(random);
        EXPECT_EQ(origins(storage.getMapTilesInVolume(LocalMinimap, volume, floorCount)),
            origins(grid.query(volume, floorCount)))
            << i;
    }
}

// Bounds of the whole world and nothing else: loading costs what the asset holds, and a view of it gets its tiles.
TEST_F(CyclopediaMapStaticData, AnAssetDeclaringTheWholeWorldCostsWhatItHolds)
{
    pm::Map world;
    // The corners are inclusive, so 0 to 65535 is 256 tiles each way; over 16 floors that is
    // 1,048,576 tiles.
    setCoordinate(*world.mutable_top_left_tile_coordinate(), 0, 0, 7);
    setCoordinate(*world.mutable_bottom_right_tile_coordinate(), 65535, 65535, 7);
    QElapsedTimer clock;
    clock.start();
    storage.loadMapAsset(bytes(world));
    // One entry per tile and floor took tens of seconds here, a million of them.
    EXPECT_LT(clock.elapsed(), 2000);
    std::set<std::tuple<int, int, int>> origins;
    for (const TGenericWorldMapAreaData& tile :
        storage.getMapTilesInVolume(LocalMinimap, TWorldMapCuboid({ 32000, 31000, 7 }, { 600, 400, 1 }), 1)) {
        const TWorldMapCoordinate& origin = boost::get<worldmap::TMinimapTileMapAreaData>(tile.data).tileOrigin;
        origins.emplace(origin.x, origin.y, origin.z);
    }
    // The view spans x 32000 to 32600 and y 31000 to 31400. The tile at 31744 ends at 32000 and
    // just touches the view, which counts as a hit. In y, 30976 is the tile that holds 31000, and
    // the one before it ends at 30976, short of the view.
    std::set<std::tuple<int, int, int>> expected;
    for (int x : { 31744, 32000, 32256, 32512 })
        for (int y : { 30976, 31232 })
            expected.emplace(x, y, 7);
    EXPECT_EQ(origins, expected);
    EXPECT_EQ(storage.getTileScaleFactors(LocalMinimap), std::set<float> { 0.03125f });
}

// The map asset is downloaded without a checksum: a picture whose scale is no positive number up to the map's own
// 32 pixels of a field is left out, with a log line, and the others stay.
TEST_F(CyclopediaMapStaticData, APictureOfAnUnusableScaleIsLeftOut)
{
    // Besides non-finite, zero and negative values there are two near the limits: 32.5 is just
    // above the maximum, and 1e-300 is positive as a double but becomes 0 as a float.
    for (const double scale : { 3e9, -40000.0, std::numeric_limits<double>::quiet_NaN(),
             std::numeric_limits<double>::infinity(), 0.0, -0.5, 32.5, 1e-300 }) {
        pm::Map map = exampleMap();
        addFile(map, pm::MAP_FILE_TYPE_SATELLITE, "sat-bad.png", 32000, 31000, 7, 512, 512).set_scale_factor(scale);
        addFile(map, pm::MAP_FILE_TYPE_MINIMAP, "mini-bad.png", 32000, 31000, 6, 256, 256).set_scale_factor(scale);
        // Spy and log collector are made anew in each round and before the load, so they hold what
        // this scale caused and nothing from earlier rounds.
        QSignalSpy requests(&storage, &TCyclopediaMapStaticDataStorage::newAssetDataToLoad);
        testsupport::TLogMessageCollector warnings(QtWarningMsg);
        storage.loadMapAsset(bytes(map));
        // The remaining factors are those of the good pictures divided by 32: 0.5 / 32 = 0.015625
        // and 0.25 / 32 = 0.0078125.
        EXPECT_EQ(storage.getTileScaleFactors(Satellite), std::set<float> { 0.015625f }) << scale;
        EXPECT_EQ(storage.getTileScaleFactors(Minimap), std::set<float> { 0.0078125f }) << scale;
        for (const int type : { Satellite, Minimap }) {
            const auto pictures
                = storage.getMapTilesInVolume(type, TWorldMapCuboid({ 0, 0, 0 }, { 65536, 65536, 1 }), 16);
            ASSERT_EQ(pictures.size(), 1u) << scale;
            EXPECT_FALSE(
                boost::get<worldmap::TMapTileMapAreaData>(pictures[0].data).pictureFileName.endsWith("-bad.png"));
        }
        // Leaving a picture out includes its download: no request may name the bad file.
        for (const QList<QVariant>& request : requests)
            EXPECT_FALSE(request[0].value<assets::TAsset>().fileName.endsWith("-bad.png")) << scale;
        EXPECT_TRUE(warnings.text().contains("sat-bad.png") && warnings.text().contains("mini-bad.png"))
            << warnings.text().toStdString();
    }
    // The upper limit itself is allowed: 32 / 32 gives a factor of 1.
    pm::Map finest = exampleMap();
    addFile(finest, pm::MAP_FILE_TYPE_SATELLITE, "sat-32.png", 32000, 31000, 7, 512, 512).set_scale_factor(32);
    storage.loadMapAsset(bytes(finest));
    EXPECT_EQ(storage.getTileScaleFactors(Satellite), (std::set<float> { 0.015625f, 1.0f }));
}

TEST_F(CyclopediaMapStaticData, AreasSubAreasAndNpcsAreLinked)
{
    QSignalSpy requests(&storage, &TCyclopediaMapStaticDataStorage::newAssetDataToLoad);
    storage.loadMapAsset(bytes(exampleMap()));

    EXPECT_EQ(storage.getAreaIds(), (std::set<uint16_t> { 10, 20, 30 }));
    EXPECT_EQ(storage.getAreaName(20), "Ember Reach");
    EXPECT_EQ(storage.getSubAreaName(13), "Quiet Cave");
    EXPECT_TRUE(storage.getAreaName(99).isEmpty()) << "an area of type none is left out";
    EXPECT_EQ(storage.getAreaIdOfSubArea(11), 10);
    EXPECT_EQ(storage.getAreaIdOfSubArea(12), 20) << "the later of two parents";
    // Sub-area 13 is listed by no area, and 0 stands for having no parent.
    EXPECT_EQ(storage.getAreaIdOfSubArea(13), 0);
    EXPECT_EQ(storage.getSubAreaIdsOfArea(10), (std::set<uint16_t> { 11, 12 }));
    EXPECT_TRUE(storage.getAreas().at(20).rejectDonations);

    // Area 10 spans both of its sub-areas' pictures; its label is the centre.
    const TCyclopediaMapAreaRecord& tarn = storage.getAreas().at(10);
    // The pictures cover 32100 to 32150 by 31100 to 31140 and 32200 to 32220 by 31200 to 31220.
    // The box around both runs from 32100, 31100 to 32220, 31220. The lower corner is exclusive,
    // hence floor 8 for content on floor 7, and the centre is 32160, 31160.
    EXPECT_EQ(tarn.volume.highestTopLeftCoordinate, TWorldMapCoordinate(32100, 31100, 7));
    EXPECT_EQ(tarn.volume.lowestBottomRightCoordinate, TWorldMapCoordinate(32220, 31220, 8));
    EXPECT_EQ(tarn.labelCoordinate, TWorldMapCoordinate(32160, 31160, 7));
    // The labelled area keeps the empty volume, keyed at the origin.
    const TCyclopediaMapAreaRecord& ember = storage.getAreas().at(20);
    // Area 20 has a sub-area with a picture, yet its volume is not spanned, because the asset
    // gives its label.
    EXPECT_EQ(ember.volume.lowestBottomRightCoordinate, TWorldMapCoordinate(0, 0, 1));
    std::multiset<int> areasAtOrigin;
    // The pointer form of boost::get gives null for entries of another kind, so these are skipped
    // instead of throwing. Area 20 appears once, since its label lies elsewhere.
    for (const auto& entry : storage.getAreaIndexEntries(worldmap::makeFieldVolume({ 0, 0, 0 }), 1))
        if (const auto* area = boost::get<worldmap::TAreaWorldMapAreaData>(&entry.second.data))
            areasAtOrigin.insert(area->areaId);
    EXPECT_EQ(areasAtOrigin, (std::multiset<int> { 20, 30, 30 })) << "area 30 by volume and by label";
    // QRect counts both corner points as inside, so this is one field at the origin and not an
    // empty rectangle.
    EXPECT_EQ(worldmap::TWorldMapAreaIndex::makeKeyRectangle(ember.volume), QRect(QPoint(0, 0), QPoint(0, 0)));
    // Nothing to span: the label becomes the centre of the empty volume.
    EXPECT_EQ(storage.getAreas().at(30).labelCoordinate, TWorldMapCoordinate(0, 0, 0));

    const auto subAreas = storage.getSubAreasInVolume(worldmap::makeFieldVolume({ 32110, 31110, 7 }));
    ASSERT_EQ(subAreas.size(), 1u);
    const auto& docks = boost::get<worldmap::TSubAreaWorldMapAreaData>(subAreas[0].data);
    EXPECT_EQ(docks.subAreaId, 11);
    EXPECT_EQ(docks.pictureSize, QSize(50, 40));
    // The centre of the 50 × 40 picture: 32100 + 25 and 31100 + 20.
    EXPECT_EQ(docks.labelCoordinate, TWorldMapCoordinate(32125, 31120, 7));

    const auto npcs = storage.getMarkersInVolume(TWorldMapCuboid({ 32100, 31100, 7 }, { 30, 30, 1 }));
    ASSERT_EQ(npcs.size(), 2u);
    std::map<QString, uint16_t> areaOfNpc;
    for (const auto& npc : npcs) {
        const auto& data = boost::get<worldmap::TNPCMarkerWorldMapAreaData>(npc.data);
        // The asset names a sub-area for each NPC; the area is found through that sub-area's
        // parent, 11 to 10 for Ferrin.
        areaOfNpc[data.name] = data.areaId;
    }
    EXPECT_EQ(areaOfNpc, (std::map<QString, uint16_t> { { "Ferrin", 10 }, { "Odo", 0 } }));

    // Two masks (reported when missing) and two pictures (not reported); no request for the unknown sub-area.
    std::map<QString, bool> reported;
    for (const auto& request : requests) {
        const auto asset = request.at(0).value<assets::TAsset>();
        EXPECT_EQ(asset.type, assets::ASSET_TYPE_MAP_RESOURCE_FILE);
        EXPECT_FALSE(request.at(1).toBool());
        reported[asset.fileName] = asset.reportErrors;
    }
    EXPECT_EQ(reported,
        (std::map<QString, bool> {
            { "sub-11.png", true }, { "sub-12.png", true }, { "sat-0.png", false }, { "mini-0.png", false } }));
}

// A sprite that returns a ready-made image, so masks can be tested without loading a file. The
// base class is initialized first and reads the size before the image is moved into the member.
class TImageSprite : public sprites::TSprite {
public:
    explicit TImageSprite(QImage image)
        : TSprite(image.size(), 1.0)
        , m_image(std::move(image))
    {
    }
    QImage getImage() const override { return m_image; }

private:
    QImage m_image;
};

TEST_F(CyclopediaMapStaticData, MasksComeFromTheResolvedPictures)
{
    storage.loadMapAsset(bytes(exampleMap()));
    std::vector<QString> asked;
    // Sender and context object are the same, so the slot runs directly inside the emitting call
    // and the list is complete when that call returns.
    QObject::connect(&storage, &TCyclopediaMapStaticDataStorage::publishGameAction, &storage,
        [&](std::shared_ptr<input::IGameAction> action) {
            // The type is checked before the casts below, which check nothing themselves. On a
            // mismatch ASSERT_EQ leaves just this lambda, not the test.
            ASSERT_EQ(action->getType(), 277);
            const auto& identifier = static_cast<const sprites::TAssetSpritesheetIdentifier&>(
                static_cast<input::TGameActionResolveSprite&>(*action).getSpriteIdentifier());
            EXPECT_EQ(identifier.getScaleFactor(), 0.03125f);
            asked.push_back(identifier.getSpritesheet());
        });
    storage.onGameClientMainWindowInitialized();
    // The order of the requests is not part of what is tested, so the names are sorted first.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<QString> { "sub-11.png", "sub-12.png" }));
    // The start screen comes up before the assets load: a map asset loaded later asks for its masks itself.
    asked.clear();
    storage.loadMapAsset(bytes(exampleMap()));
    EXPECT_EQ(asked.size(), 2u);

    const TWorldMapCoordinate corner(32100, 31100, 7);
    EXPECT_FALSE(storage.isCoordinateInSubArea(11, corner)) << "no mask yet";
    // Transparent picture with an opaque left half.
    QImage picture(50, 40, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is cleared before half of it is painted.
    picture.fill(Qt::transparent);
    // The temporary painter is destroyed at the end of this statement, which finishes the painting
    // before the image is copied into the sprite.
    QPainter(&picture).fillRect(0, 0, 25, 40, Qt::red);
    // The answer carries the file name and scale of the request; the file name leads to sub-area
    // 11, whose picture starts at 32100, 31100.
    storage.handleGameAction(std::make_shared<input::TGameActionSpriteResolved>(
        std::make_unique<sprites::TAssetSpritesheetIdentifier>("sub-11.png", 0.03125f),
        std::make_shared<TImageSprite>(picture)));
    EXPECT_TRUE(storage.isCoordinateInSubArea(11, corner));
    // Column 32124 - 32100 = 24 and row 31139 - 31100 = 39 are the last opaque ones. One column
    // further, 25, the transparent half begins.
    EXPECT_TRUE(storage.isCoordinateInSubArea(11, { 32124, 31139, 7 }));
    EXPECT_FALSE(storage.isCoordinateInSubArea(11, { 32125, 31110, 7 })) << "transparent";
    EXPECT_FALSE(storage.isCoordinateInSubArea(11, { 32110, 31110, 6 })) << "another floor";
    EXPECT_FALSE(storage.isCoordinateInSubArea(12, { 32210, 31210, 7 })) << "its mask never came";

    QImage opaque(20, 20, QImage::Format_ARGB32);
    opaque.fill(Qt::blue);
    storage.handleGameAction(std::make_shared<input::TGameActionSpriteResolved>(
        std::make_unique<sprites::TAssetSpritesheetIdentifier>("sub-12.png", 0.03125f),
        std::make_shared<TImageSprite>(opaque)));
    // Sub-area 12 starts at 32200, 31200 and is 20 fields wide, so 32219 is column 19, the last
    // one. 32220 is already outside, even though the picture is opaque up to its edge.
    EXPECT_TRUE(storage.isCoordinateInSubArea(12, { 32219, 31219, 7 }));
    EXPECT_FALSE(storage.isCoordinateInSubArea(12, { 32220, 31210, 7 })) << "the upper x edge";
    EXPECT_FALSE(storage.isCoordinateInSubArea(12, { 32210, 31220, 7 })) << "the upper y edge";
}

TEST_F(CyclopediaMapStaticData, MarkersFollowTheMarkerStorageAndTheHouses)
{
    QSignalSpy changed(&storage, &TCyclopediaMapStaticDataStorage::minimapMarkersChanged);
    // The marker goes into the shared marker storage, not into the storage under test, which has
    // to notice the change and announce it.
    markers->setMarker({ { 500, 600, 7 }, 4, "Well", {} });
    EXPECT_EQ(changed.count(), 1);
    const auto found = storage.getMarkersInVolume(worldmap::makeFieldVolume({ 500, 600, 7 }));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(boost::get<worldmap::TMinimapMarkerWorldMapAreaData>(found[0].data).description, "Well");

    // The house tables are shared by the whole process, so copies are kept. No ASSERT may come
    // between here and the restoring below: it would return early and leave the test houses to
    // later tests.
    const auto savedHouses = staticHouseTable();
    const auto savedAreas = houseMapAreaTable();
    TStaticContentInformation content;
    TStaticHouseData house;
    house.houseId = 5;
    house.entrance = TWorldMapCoordinate(100, 200, 7);
    // House 6 has an entrance but no map area, so it must get no marker.
    TStaticHouseData noArea;
    noArea.houseId = 6;
    noArea.entrance = TWorldMapCoordinate(300, 300, 7);
    content.houses = { house, noArea };
    installStaticContent(content);
    TStaticMapData mapData;
    // The extent of 2 floors from floor 5 covers floors 5 and 6; the entrance on floor 7 is
    // outside.
    mapData.houseMapAreas.push_back({ 5, TWorldMapCuboid({ 98, 198, 5 }, { 6, 6, 2 }), {} });
    installStaticMapData(mapData);
    auto houses = std::make_shared<THousesStorage>(std::make_shared<testsupport::TFakeClockService>());
    houses->setHouseMarkerState(5, HouseMarkerOwned);
    storage.updateHouseMarkers(houses);
    // Restored before the results are checked, so the markers must have been worked out completely
    // by the update above.
    staticHouseTable() = savedHouses;
    houseMapAreaTable() = savedAreas;

    std::set<std::tuple<int, int, int>> placed;
    for (int z = 0; z < 16; ++z)
        for (const auto& marker : storage.getMarkersInVolume(TWorldMapCuboid({ 0, 0, z }, { 1000, 1000, 1 })))
            if (const auto* houseMarker = boost::get<worldmap::THouseMarkerWorldMapAreaData>(&marker.data)) {
                EXPECT_EQ(houseMarker->houseId, 5u);
                EXPECT_EQ(houseMarker->markerState, HouseMarkerOwned);
                const auto& lower = marker.volume.highestTopLeftCoordinate;
                placed.emplace(lower.x, lower.y, lower.z);
            }
    // One marker per floor of the area. Both lie on the same diagonal as the entrance at 100, 200,
    // 7: x + z is 107 and y + z is 207 for each of them, so a floor higher up shifts the marker by
    // one field.
    EXPECT_EQ(placed, (std::set<std::tuple<int, int, int>> { { 102, 202, 5 }, { 101, 201, 6 } }));
    // Passing no house storage removes the house markers again.
    storage.updateHouseMarkers(nullptr);
    EXPECT_EQ(storage.getMarkersInVolume(worldmap::makeFieldVolume({ 102, 202, 5 })).size(), 0u);
}

// A map asset that does not parse, or reaches beyond the world, is refused before anything
// changes: the previous content stays and no loop runs over the bogus bounds.
TEST_F(CyclopediaMapStaticData, CorruptOrOutOfRangeAssetsAreRefused)
{
    storage.loadMapAsset(bytes(exampleMap()));
    const auto tileCount = [this] {
        return storage.getMapTilesInVolume(LocalMinimap, TWorldMapCuboid({ 0, 0, 0 }, { 65536, 65536, 1 }), 16).size();
    };
    const size_t tiles = tileCount();
    EXPECT_THROW(storage.loadMapAsset(QByteArray("\x0a\xff\xff\xff", 4)), std::runtime_error);

    // Each change breaks one value of an otherwise valid map: corners, an NPC, a label, a file
    // size and a file position. The indexes follow the order in which exampleMap adds its entries,
    // so area 1 is Ember Reach and file 3 the satellite picture; reordering them there changes
    // what is tested here.
    const std::vector<std::function<void(pm::Map&)>> outOfRange {
        [](pm::Map& map) { map.mutable_bottom_right_tile_coordinate()->set_x(4'000'000'000u); },
        [](pm::Map& map) { map.mutable_bottom_right_tile_coordinate()->set_y(65536); },
        [](pm::Map& map) { map.mutable_top_left_tile_coordinate()->set_z(16); },
        [](pm::Map& map) { map.mutable_npcs(0)->mutable_tile_coordinate()->set_z(99); },
        [](pm::Map& map) { map.mutable_areas(1)->mutable_label_coordinate()->set_x(70000); },
        [](pm::Map& map) { map.mutable_resource_files(0)->set_fields_width(1u << 31); },
        [](pm::Map& map) { map.mutable_resource_files(3)->mutable_top_left_coordinate()->set_y(99999); },
    };
    for (size_t i = 0; i < outOfRange.size(); ++i) {
        pm::Map map = exampleMap();
        outOfRange[i](map);
        // Requests count as a change too: a refused asset must not have asked for any file before
        // the bad value was found.
        QSignalSpy requests(&storage, &TCyclopediaMapStaticDataStorage::newAssetDataToLoad);
        EXPECT_THROW(storage.loadMapAsset(bytes(map)), std::runtime_error) << i;
        EXPECT_EQ(requests.count(), 0) << i;
    }
    // Checked after all the refusals, so content damaged by one of them would show here.
    EXPECT_EQ(tileCount(), tiles);
    EXPECT_EQ(storage.getAreaName(10), "Tarnwick");

    // The world's own edge is still inside it.
    pm::Map edge = exampleMap();
    // 65535 and floor 15 are the highest valid values; the cases above use 65536 and 16, the first
    // ones beyond.
    setCoordinate(*edge.mutable_bottom_right_tile_coordinate(), 65535, 65535, 15);
    EXPECT_NO_THROW(storage.loadMapAsset(bytes(edge)));
}

// Loading again replaces the content instead of adding a second copy.
TEST_F(CyclopediaMapStaticData, ASecondAssetReplacesTheFirst)
{
    storage.loadMapAsset(bytes(exampleMap()));
    pm::Map other;
    setCoordinate(*other.mutable_top_left_tile_coordinate(), 32000, 31000, 7);
    setCoordinate(*other.mutable_bottom_right_tile_coordinate(), 32100, 31100, 7);
    addArea(other, 40, pm::AREA_TYPE_AREA, "Greyfold");
    storage.loadMapAsset(bytes(other));
    EXPECT_EQ(storage.getAreaIds(), std::set<uint16_t> { 40 });
    EXPECT_TRUE(storage.getSubAreas().empty());
    EXPECT_TRUE(storage.getMarkersInVolume(TWorldMapCuboid({ 32100, 31100, 7 }, { 30, 30, 1 })).empty());
    // The smaller map fits into the single tile at 32000, 30976, which reaches to 32256, 31232;
    // once per floor gives 16.
    EXPECT_EQ(
        storage.getMapTilesInVolume(LocalMinimap, TWorldMapCuboid({ 0, 0, 0 }, { 65536, 65536, 1 }), 16).size(), 16u);
    EXPECT_TRUE(storage.getTileScaleFactors(Satellite).empty());
}

// Volumes in the index test are one floor deep, so the floor of the first corner is the floor of
// the whole volume.
int floorOf(const TWorldMapCuboid& volume)
{
    return volume.highestTopLeftCoordinate.z;
}

// Whether the two volumes, each moved diagonally by its floor, overlap or touch.
bool sharesAField(const TWorldMapCuboid& a, const TWorldMapCuboid& b)
{
    // Gives left, top, right and bottom. A box at 10, 10 on floor 7 with a size of 5 × 5 becomes
    // 17, 17, 22, 22, so boxes on different floors are compared where they appear on the diagonal.
    const auto shifted = [](const TWorldMapCuboid& volume) {
        const TWorldMapCoordinate& lower = volume.highestTopLeftCoordinate;
        return std::array<int, 4> { lower.x + lower.z, lower.y + lower.z, lower.x + lower.z + volume.extent.x,
            lower.y + lower.z + volume.extent.y };
    };
    const auto p = shifted(a);
    const auto q = shifted(b);
    // Comparing with <= makes a shared edge a hit and lets a box of size 0 match as a point.
    // Floors are not compared here; the caller does that.
    return p[0] <= q[2] && q[0] <= p[2] && p[1] <= q[3] && q[1] <= p[3];
}

// Every query equals a scan over the same values, boxes that only touch included.
TEST(CyclopediaMapAreaIndex, QueriesEqualABruteForceScan)
{
    std::mt19937 random(4711);
    // 2000 small boxes on 300 × 300 fields and 16 floors give many near misses and shared edges,
    // and size 0 is included.
    std::uniform_int_distribution<int> position(0, 300);
    std::uniform_int_distribution<int> size(0, 12);
    std::uniform_int_distribution<int> floor(0, 15);
    worldmap::TWorldMapAreaIndex index;
    std::vector<std::pair<TWorldMapCuboid, uint8_t>> values;
    for (int i = 0; i < 2000; ++i) {
        const TWorldMapCuboid volume(
            { position(random), position(random), floor(random) }, { size(random), size(random), 1 });
        const auto icon = static_cast<uint8_t>(i % 256);
        values.emplace_back(volume, icon);
        // The running number goes into the description because the icon repeats after 256 values
        // and could not identify an entry.
        index.insert(volume, { volume, worldmap::TMinimapMarkerWorldMapAreaData { icon, QString::number(i) } });
    }
    for (int i = 0; i < 400; ++i) {
        const TWorldMapCuboid query(
            { position(random), position(random), floor(random) }, { size(random), size(random), 1 });
        // Runs through 1 to 4 floors. Near floor 15 the range passes the lowest floor, where there
        // is simply nothing to find.
        const int floorCount = 1 + i % 4;
        std::multiset<QString> expected;
        // The floor range is half open: a query on floor 5 with 2 floors takes floors 5 and 6. The
        // diagonal overlap and the floor must both match.
        for (size_t v = 0; v < values.size(); ++v)
            if (sharesAField(values[v].first, query) && floorOf(values[v].first) >= floorOf(query)
                && floorOf(values[v].first) < floorOf(query) + floorCount)
                expected.insert(QString::number(v));
        // A multiset, so an entry that the index returns twice is a mismatch as well.
        std::multiset<QString> found;
        for (const auto& hit : index.query(query, floorCount))
            found.insert(boost::get<worldmap::TMinimapMarkerWorldMapAreaData>(hit.data).description);
        ASSERT_EQ(found, expected) << i;
    }
}

} // namespace
} // namespace quarn::cyclopedia::tests
