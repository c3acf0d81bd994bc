/*
 * Tests what the cyclopedia map shows for a camera position: first the records the render info
 * storage collects, then the draw commands a provider builds from them. The first fixture links
 * markers, static data, map storage and camera to one storage; the second derives from it and puts
 * a provider on top. A test changes one of those sources, queries the storage or calls the
 * provider's update, and then inspects the records or walks the command tree. Expected positions
 * follow from fields of 32 pixels, a view that starts at field 31980, 30980 in most tests, and
 * 20-pixel icons centred on their field.
 */
#include "minimap/render/TMinimapRenderInfoStorage.h"
#include "minimap/render/TMinimapRendererScenegraphDrawCommandProvider.h"

#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/TCyclopediaMapStorage.h"
#include "input/TGameActionSpriteResolved.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "renderer/HighlightPulse.h"
#include "renderer/TCameraScenegraphDrawCommand.h"
#include "renderer/TColoredRectangleScenegraphDrawCommand.h"
#include "renderer/TOpacityScenegraphDrawCommand.h"
#include "renderer/TResourceSpritesManager.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "sprites/TAssetSpritesheetIdentifier.h"
#include "sprites/TEffectWrapperSpritesheetIdentifier.h"
#include "sprites/TImageResourceSpriteIdentifier.h"
#include "sprites/TSprite.h"
#include "syntheticassets/TSyntheticAssetSet.h"
#include "worldmap/TWorldMapCamera.h"

#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace quarn::minimap::tests {
namespace {

using renderer::IScenegraphDrawCommand;
using renderer::TScenegraphDrawCommandWithChilds;
using worldmap::TGenericWorldMapAreaData;
using worldmap::TWorldMapCoordinate;
using TRenderInfos = TMinimapRenderInfoStorage::TRenderInfos;

// Even, so an icon centred on a field's middle pixel starts 10 pixels before it and ends 9 after
// it. The expected rectangles and hit offsets below depend on this value.
constexpr int iconSide = 20;

// The 20 entries of a marker filter with the given icons shown, or all of them.
QList<bool> markerFilter(std::initializer_list<int> shown, bool all = false)
{
    // The position in the list is the icon number, so icons 0 and 5 give true at indexes 0 and 5
    // and false at the other 18. With all set, the chosen icons no longer matter.
    QList<bool> filter;
    for (int icon = 0; icon < 20; ++icon)
        filter.append(all || std::find(shown.begin(), shown.end(), icon) != shown.end());
    return filter;
}

// Stands in for a loaded sprite by handing out an image made in the test, which lets a test decide
// which pixels of a mask are opaque.
class TImageSprite : public sprites::TSprite {
public:
    // The base is initialised before the member, so image.size() is read before the image is moved
    // from.
    explicit TImageSprite(QImage image)
        : TSprite(image.size(), 1.0)
        , m_image(std::move(image))
    {
    }
    QImage getImage() const override { return m_image; }

private:
    QImage m_image;
};

// Picks the records of one kind, in their stored order. The pointer form of boost::get yields null
// for another alternative instead of throwing, so foreign records are skipped; the matches are
// copied and stay valid after the storage rebuilds its list.
template <typename TAlternative> std::vector<TAlternative> recordsOf(const TRenderInfos& records)
{
    std::vector<TAlternative> found;
    for (const auto& record : records)
        if (const auto* data = boost::get<TAlternative>(&record.data))
            found.push_back(*data);
    return found;
}

// The real cyclopedia storages over the synthetic map asset, a camera over the ground floor around the town
// (fields 31980 to 32080 by 30980 to 31080) and icon sheets of 20-pixel icons.
class MinimapRenderInfo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The asset travels in serialised form, so loading runs through the same parsing as a map
        // file's bytes.
        staticData->loadMapAsset(
            QByteArray::fromStdString(syntheticassets::TSyntheticAssetSet::mapData().SerializeAsString()));
        mapStorage->setStaticDataStorage(staticData);
        // Each sheet is 400 by 20 pixels, room for 20 icons in one row. The number in the name
        // lets a test tell which sheet an icon came from; the player's icon, for instance, is
        // expected from sheet 8.
        for (int32_t sheet = 2; sheet <= 9; ++sheet) {
            auto& entry = icons.getOrCreateResourceSpriteEntry(sheet);
            entry.image = QImage(iconSide * 20, iconSide, QImage::Format_ARGB32);
            entry.iconWidth = iconSide;
            entry.iconHeight = iconSide;
            entry.name = QString(":/test-sheet-%1.png").arg(sheet);
        }
        // Passed as a plain pointer: icons is declared before storage and is therefore destroyed
        // after the fixture's own reference to it.
        storage->setResourceSpritesManager(&icons);
        lookAt(31980, 30980, 7);
    }

    // Takes fields, while the camera's origin is in pixels for x and y and in floors for z. With
    // the default size the view spans 3200 / 32 = 100 fields each way, so 31980 reaches up to
    // 32080.
    void lookAt(int32_t x, int32_t y, int32_t z, QSize size = QSize(3200, 3200))
    {
        camera->setSize(size);
        camera->setViewportOrigin({ x * 32, y * 32, z });
    }

    // Kept out of SetUp so that a test can leave the static data unset and see what the storage
    // answers without it.
    void connectStorages()
    {
        storage->setCyclopediaMapStaticDataStorage(staticData);
        storage->setCyclopediaMapStorage(mapStorage);
    }

    // Writes to the marker store that the static data was built over, which is how a connected
    // storage learns of a new marker.
    void setMarker(const TWorldMapCoordinate& at, uint8_t icon) { markers->setMarker({ at, icon, "note", {} }); }

    std::shared_ptr<TMinimapMarkerStorage> markers = std::make_shared<TMinimapMarkerStorage>();
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> staticData
        = std::make_shared<cyclopedia::TCyclopediaMapStaticDataStorage>(markers);
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> mapStorage
        = std::make_shared<cyclopedia::TCyclopediaMapStorage>();
    sprites::TResourceSpritesManager icons;
    std::shared_ptr<TMinimapRenderInfoStorage> storage = std::make_shared<TMinimapRenderInfoStorage>();
    // The storage's own camera, not a second one: moving it is what makes the storage's cached
    // lists stale. It has to be declared after storage, because its initialiser calls it.
    std::shared_ptr<worldmap::TWorldMapCamera> camera = storage->getCamera();
};

TEST_F(MinimapRenderInfo, WithoutStaticDataEveryQueryIsEmpty)
{
    storage->setCyclopediaMapStorage(mapStorage);
    storage->setShowPassages(true);
    // A passage inside the view, with passages switched on, would give a record if the static data
    // were there. The empty results therefore come from the missing data and not from an empty
    // map.
    mapStorage->addPassage({ 32000, 31000, 7 }, { 10 });
    EXPECT_TRUE(storage->getMapTilesInView(1).empty());
    EXPECT_TRUE(storage->getRenderInfos().empty());
    EXPECT_TRUE(storage->getAreasInView().empty());
    EXPECT_TRUE(storage->getHighlightedSubareas().empty());
    EXPECT_TRUE(storage->getRenderInfosAt({ 640, 640 }).empty());
}

TEST_F(MinimapRenderInfo, ACameraMoveRebuildsWhileASecondCallKeepsTheCache)
{
    connectStorages();
    const TRenderInfos first = storage->getRenderInfos();
    // The single record is the player's position; the marker filter shows no icons by default.
    ASSERT_EQ(recordsOf<worldmap::TPlayerPositionMapAreaData>(first).size(), 1u);
    EXPECT_TRUE(recordsOf<worldmap::TMinimapMarkerWorldMapAreaData>(first).empty());

    // A marker set without the storage being told: the cached list stays, for icons and for the point query.
    QSignalSpy changed(storage.get(), &TMinimapRenderInfoStorage::renderInfosChanged);
    // All icons are switched on before the marker exists, so a marker missing from the later
    // results can't be blamed on the filter.
    storage->setMinimapMarkersFilter(markerFilter({}, true));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(storage->getRenderInfos().size(), first.size());
    // Cuts every connection from the static data to the storage. Without this the new marker would
    // reach the storage through a signal and refresh the list, and the cache could not be
    // observed.
    QObject::disconnect(staticData.get(), nullptr, storage.get(), nullptr);
    setMarker({ 32000, 31000, 7 }, 3);
    EXPECT_EQ(storage->getRenderInfos().size(), first.size()) << "cached";
    // The marker lies 20 fields from the view's origin, and 16 is half a field: 20 * 32 + 16 = 656
    // on both axes.
    const QPoint markerCentre((32000 - 31980) * 32 + 16, (31000 - 30980) * 32 + 16);
    EXPECT_TRUE(recordsOf<worldmap::TMinimapMarkerWorldMapAreaData>(storage->getRenderInfosAt(markerCentre)).empty());

    // Moving the camera marks the render infos, the highlight and the icon index stale.
    storage->setHighlightedAreaIds({ 10 });
    // Called for its side effect: it fills the highlight cache, so that the query after the move
    // has to replace an old result.
    storage->getHighlightedSubareas();
    lookAt(31981, 30981, 7);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(recordsOf<worldmap::TMinimapMarkerWorldMapAreaData>(storage->getRenderInfos()).size(), 1u);
    // The camera went one field right and down, so the same marker now sits 32 pixels further left
    // and up, at 624, 624.
    EXPECT_EQ(
        recordsOf<worldmap::TMinimapMarkerWorldMapAreaData>(storage->getRenderInfosAt(markerCentre - QPoint(32, 32)))
            .size(),
        1u);
    EXPECT_EQ(storage->getHighlightedSubareas().size(), 1u);
}

TEST_F(MinimapRenderInfo, TheMarkerFilterShowsTheChosenIconsOnly)
{
    connectStorages();
    // Eight neighbouring fields, 32000 to 32007, each with its own icon number, so the numbers
    // that come back show which entries of the filter took effect.
    for (uint8_t icon = 0; icon < 8; ++icon)
        setMarker({ 32000 + icon, 31000, 7 }, icon);
    EXPECT_TRUE(recordsOf<worldmap::TMinimapMarkerWorldMapAreaData>(storage->getRenderInfos()).empty())
        << "none by default";
    const QList<bool> filter = markerFilter({ 0, 5 });
    storage->setMinimapMarkersFilter(filter);
    std::vector<int> shown;
    for (const auto& marker : recordsOf<worldmap::TMinimapMarkerWorldMapAreaData>(storage->getRenderInfos()))
        shown.push_back(marker.icon);
    // Sorting leaves the order of the records out of the comparison; what counts is which icons
    // are present.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int> { 0, 5 }));
    EXPECT_EQ(storage->getMinimapMarkersFilter(), filter);
}

TEST_F(MinimapRenderInfo, UndergroundThereAreNoAreasButStillIcons)
{
    connectStorages();
    storage->setHighlightedAreaIds({ 10 });
    // Checked above ground first, so that the empty results on floor 8 come from the floor and not
    // from missing data.
    EXPECT_FALSE(storage->getAreasInView().empty());
    EXPECT_EQ(storage->getHighlightedSubareas().size(), 1u);
    mapStorage->onPlayerPositionWasUpdated({ 31990, 30990, 8 });
    lookAt(31980, 30980, 8);
    EXPECT_TRUE(storage->getAreasInView().empty());
    EXPECT_TRUE(storage->getHighlightedSubareas().empty());
    const TRenderInfos icons = storage->getRenderInfos();
    // The player on floor 8 is the one record left, which shows that icons don't depend on the
    // areas being available.
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].volume.highestTopLeftCoordinate, TWorldMapCoordinate(31990, 30990, 8));
}

TEST_F(MinimapRenderInfo, AreasAndSubAreasTakeTheirColourInTheTablesOrder)
{
    connectStorages();
    // 12800 pixels are 400 fields, so the view runs from 31780 to 32180 and takes in sub-area 12,
    // which the default view leaves out.
    lookAt(31780, 30780, 7, QSize(12800, 12800));
    // Queries afresh at each call and keys the colours by id, so record order doesn't matter.
    // Areas and sub-areas share one map, which works because their ids don't overlap: 1 and 2
    // against 10 to 12.
    const auto colours = [&] {
        std::map<uint16_t, QString> byId;
        for (const auto& record : storage->getAreasInView()) {
            if (const auto* area = boost::get<worldmap::TAreaWorldMapAreaData>(&record.data))
                byId[area->areaId] = area->colour.name();
            else if (const auto* subArea = boost::get<worldmap::TSubAreaWorldMapAreaData>(&record.data))
                byId[subArea->subAreaId] = subArea->colour.name();
        }
        return byId;
    };
    // Without a map storage the records keep their own colour.
    storage->setCyclopediaMapStorage({});
    EXPECT_EQ(colours().at(10), "#ffffff");
    storage->setCyclopediaMapStorage(mapStorage);
    // With a map storage but no exploration data, areas turn grey while sub-areas stay white.
    EXPECT_EQ(colours(),
        (std::map<uint16_t, QString> {
            { 1, "#8f8f8f" }, { 2, "#8f8f8f" }, { 10, "#ffffff" }, { 11, "#ffffff" }, { 12, "#ffffff" } }));

    // Area 1 half explored and the player's, area 2 fully; sub-area 11 fully explored, 10 at its area's 0.5.
    mapStorage->setAreaExplorationData({ { 1, { 1, 1, 0.5F } }, { 2, { 2, 3, 1.0F } } }, { 11 }, {});
    mapStorage->setPlayerArea(1);
    // Area 1 takes the player's colour although it is half explored, and sub-areas 10 and 12 take
    // it as well. Sub-area 11 shows the colour of full exploration, the same as area 2 with its
    // 1.0.
    EXPECT_EQ(colours(),
        (std::map<uint16_t, QString> {
            { 1, "#cc3391" }, { 2, "#66ff5e" }, { 10, "#cc3391" }, { 11, "#66ff5e" }, { 12, "#cc3391" } }));
    // Area 0 matches none of the areas here, so the player's colour goes and area 1 falls back to
    // the colour for its 0.5.
    mapStorage->setPlayerArea(0);
    EXPECT_EQ(colours().at(1), "#ffffff") << "explored in part";
    // The clicked area comes before every other rule, for areas and sub-areas.
    mapStorage->setClickedArea(2);
    // Area 2 was green for full exploration, and so was sub-area 11 below; both change when
    // clicked, which proves the precedence.
    EXPECT_EQ(colours().at(2), "#ffd015");
    mapStorage->setClickedArea(11);
    EXPECT_EQ(colours().at(11), "#ffd015");
}

TEST_F(MinimapRenderInfo, APointQueryNamesTheTopmostFirstAndRespectsTheSubAreasShape)
{
    connectStorages();
    storage->setMinimapMarkersFilter(markerFilter({ 1 }));
    // A marker in sub-area 10, whose mask is opaque in its left half only.
    setMarker({ 32000, 31000, 7 }, 1);
    QImage mask(64, 64, QImage::Format_ARGB32);
    // A QImage made from a size and format has undefined pixels, so it must be cleared before the
    // opaque half is painted.
    mask.fill(Qt::transparent);
    // The painter is a temporary that ends with this statement, so the painting is finished before
    // the image is copied into the sprite.
    QPainter(&mask).fillRect(0, 0, 32, 64, Qt::white);
    // Delivers the mask as a finished sprite for the sub-area's sheet, the way a loaded one would
    // arrive. The sub-area starts at field 31990, 30990 and the mask has one pixel per field, so
    // fields 31990 to 32021 are opaque and 32022 to 32053 transparent.
    staticData->handleGameAction(std::make_shared<input::TGameActionSpriteResolved>(
        std::make_unique<sprites::TAssetSpritesheetIdentifier>("subarea-10.png", 0.03125F),
        std::make_shared<TImageSprite>(mask)));
    // Gives the item pixel at the centre of a field, for a camera at the fixture's starting
    // origin; field 32000, 31000 becomes 656, 656.
    const auto pixelOf = [](int32_t x, int32_t y) { return QPoint((x - 31980) * 32 + 16, (y - 30980) * 32 + 16); };

    const TRenderInfos onMarker = storage->getRenderInfosAt(pixelOf(32000, 31000));
    ASSERT_EQ(onMarker.size(), 2u);
    // which() is the position of the alternative in the variant, 4 for a marker and 1 for a
    // sub-area. Reordering the variant's types changes these numbers.
    EXPECT_EQ(onMarker[0].data.which(), 4) << "the marker, entered after the sub-area, comes first";
    EXPECT_EQ(onMarker[1].data.which(), 1);
    // The icon reaches 10 pixels from the field's centre; the sub-area's mask is transparent at x 32040.
    EXPECT_EQ(storage->getRenderInfosAt(pixelOf(32000, 31000) + QPoint(9, -10)).size(), 2u);
    // The icon covers pixels 646 to 665 around 656. An offset of 9, -10 is still on it, while 11
    // to the right, pixel 667, misses it and leaves the sub-area alone.
    EXPECT_EQ(storage->getRenderInfosAt(pixelOf(32000, 31000) + QPoint(11, 0)).size(), 1u);
    EXPECT_TRUE(storage->getRenderInfosAt(pixelOf(32040, 31000)).empty());
    // Field 32010, 31040 is mask pixel 20, 50, in the opaque half and far from the marker, so the
    // sub-area is the single hit. Field 32040 above is mask column 50, in the transparent half.
    EXPECT_EQ(storage->getRenderInfosAt(pixelOf(32010, 31040)).size(), 1u);
}

TEST_F(MinimapRenderInfo, TheHighlightedPassageShowsTheOtherIcon)
{
    connectStorages();
    storage->setShowPassages(true);
    mapStorage->addPassage({ 32000, 31000, 7 }, { 10 });
    mapStorage->addPassage({ 32010, 31000, 7 }, { 11 });
    const auto flags = [&] {
        std::vector<int> byX;
        for (const auto& passage : recordsOf<worldmap::TPassageMapAreaData>(storage->getRenderInfos()))
            byX.push_back(passage.flag);
        return byX;
    };
    // No sorting is needed here as both flags are equal; after the highlight they differ, so they
    // are sorted to keep the records' order out of the check.
    EXPECT_EQ(flags(), (std::vector<int> { 0, 0 }));
    QSignalSpy changed(storage.get(), &TMinimapRenderInfoStorage::renderInfosChanged);
    // The passage is chosen by its coordinate, which must match the one it was added with.
    storage->setHighlightedPassage({ 32010, 31000, 7 });
    EXPECT_EQ(changed.count(), 1);
    std::vector<int> sorted = flags();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int> { 0, 1 }));
    storage->setShowPassages(false);
    EXPECT_TRUE(flags().empty());
}

// The draw-command tree: root = background, camera (floors, blinking highlight), icons.
class MinimapRendererDrawCommands : public MinimapRenderInfo {
protected:
    // The base must run first: it loads the map data and sets the sheets before the storages are
    // connected.
    void SetUp() override
    {
        MinimapRenderInfo::SetUp();
        connectStorages();
    }

    // This and the accessors below reach commands by their position in the tree and cast without a
    // check, so a change in the tree's order has to be followed here. Fetch them again after an
    // update, because it replaces the root.
    const TScenegraphDrawCommandWithChilds& root()
    {
        return static_cast<const TScenegraphDrawCommandWithChilds&>(*provider.getRootDrawCommand());
    }
    const renderer::TCameraScenegraphDrawCommand& cameraCommand()
    {
        return static_cast<const renderer::TCameraScenegraphDrawCommand&>(*root().getChildren().at(1));
    }
    const TScenegraphDrawCommandWithChilds& floorGroups()
    {
        return static_cast<const TScenegraphDrawCommandWithChilds&>(*cameraCommand().getChildren().at(0));
    }
    const renderer::TOpacityScenegraphDrawCommand& blinking()
    {
        return static_cast<const renderer::TOpacityScenegraphDrawCommand&>(*cameraCommand().getChildren().at(1));
    }
    const TScenegraphDrawCommandWithChilds& iconGroup()
    {
        return static_cast<const TScenegraphDrawCommandWithChilds&>(*root().getChildren().at(2));
    }
    // Per floor group, deepest first: the number of map pictures and of shading rectangles.
    std::vector<std::pair<int, int>> floorContents()
    {
        std::vector<std::pair<int, int>> contents;
        for (const auto& group : floorGroups().getChildren()) {
            // std::pair sets both counts to zero, so a floor with neither pictures nor shading
            // still contributes an entry of 0, 0. The number of entries is thus the number of
            // floors drawn.
            std::pair<int, int> counts;
            for (const auto& command : static_cast<const TScenegraphDrawCommandWithChilds&>(*group).getChildren()) {
                if (command->getKind() == IScenegraphDrawCommand::KindSprite)
                    ++counts.first;
                else if (command->getKind() == IScenegraphDrawCommand::KindColoredRectangle)
                    ++counts.second;
            }
            contents.push_back(counts);
        }
        return contents;
    }

    // Built before SetUp runs, on the base fixture's storage while that has no static data yet. As
    // a member of the derived class it is destroyed before that storage reference.
    TMinimapRendererScenegraphDrawCommandProvider provider { storage };
};

TEST_F(MinimapRendererDrawCommands, TheTreeHoldsBackgroundPicturesAndIconsInOrder)
{
    storage->setTileType(cyclopedia::Minimap);
    provider.updateSpriteDrawCommands();
    ASSERT_EQ(root().getChildren().size(), 3u);
    const auto& background
        = static_cast<const renderer::TColoredRectangleScenegraphDrawCommand&>(*root().getChildren().at(0));
    EXPECT_EQ(background.getColor(), QColor(51, 102, 153));
    EXPECT_EQ(background.getRect(), QRectF(0, 0, 3200, 3200));
    EXPECT_EQ(cameraCommand().getMatrix(), camera->getViewMatrix());
    EXPECT_EQ(floorContents(), (std::vector<std::pair<int, int>> { { 1, 0 } })) << "the minimap picture of floor 7";
    const auto& picture = static_cast<const renderer::TSpriteScenegraphDrawCommand&>(
        *static_cast<const TScenegraphDrawCommandWithChilds&>(*floorGroups().getChildren().at(0)).getChildren().at(0));
    // The picture spans 512 fields and starts at multiples of 512: 31744 is 62 * 512 and 30720 is
    // 60 * 512. It covers the whole 100-field view, hence the single picture. The 7 added to both
    // axes is the floor's shift in map pixels.
    EXPECT_EQ(picture.getTargetRect(), QRect((31744 + 7) * 32, (30720 + 7) * 32, 512 * 32, 512 * 32));
    EXPECT_FALSE(picture.getSmoothTextureFiltering());
    // The player's icon, centred on its field.
    mapStorage->onPlayerPositionWasUpdated({ 32000, 31000, 7 });
    provider.updateSpriteDrawCommands();
    ASSERT_EQ(iconGroup().getChildren().size(), 1u);
    const auto& player = static_cast<const renderer::TSpriteScenegraphDrawCommand&>(*iconGroup().getChildren()[0]);
    // In item pixels, not map pixels, because the icon group hangs beside the camera command and
    // not under it. The field's centre is at 656, and half an icon less gives 646.
    EXPECT_EQ(player.getTargetRect(), QRect(20 * 32 + 16 - 10, 20 * 32 + 16 - 10, 20, 20));
    EXPECT_EQ(static_cast<const sprites::TImageResourceSpriteIdentifier&>(player.getSpriteIdentifier()).getImageName(),
        ":/test-sheet-8.png");
    const int32_t firstId = root().getId();
    provider.updateSpriteDrawCommands();
    // Nothing changed between the two updates, yet the root is new. The icon commands beneath it
    // can still be carried over, as a later test shows.
    EXPECT_NE(root().getId(), firstId) << "every update makes new commands";
}

TEST_F(MinimapRendererDrawCommands, FloorsAboveGroundShowTheDeeperOnesFirstAndShadeThem)
{
    struct TCase {
        int tileType;
        int floor;
        float separator;
        std::vector<std::pair<int, int>> contents;
    };
    // From floor 5 the groups are floors 7, 6 and 5, and with a separator above 0 each but the
    // last gets a shading rectangle. The local minimap puts its two pictures in one group without
    // shading, even with 0.5. Underground, floor 9 stands alone with an empty group.
    const TCase cases[] = {
        { cyclopedia::Minimap, 7, 0.5F, { { 1, 0 } } },
        { cyclopedia::Minimap, 5, 0.0F, { { 1, 0 }, { 0, 0 }, { 0, 0 } } },
        { cyclopedia::Minimap, 5, 0.5F, { { 1, 1 }, { 0, 1 }, { 0, 0 } } },
        { cyclopedia::Satellite, 6, 0.0F, { { 1, 0 }, { 0, 0 } } },
        { cyclopedia::LocalMinimap, 5, 0.5F, { { 2, 0 } } },
        { cyclopedia::Minimap, 9, 0.5F, { { 0, 0 } } },
    };
    for (const TCase& test : cases) {
        storage->setTileType(test.tileType);
        provider.setLevelSeparator(test.separator);
        lookAt(31980, 30980, test.floor);
        provider.updateSpriteDrawCommands();
        EXPECT_EQ(floorContents(), test.contents) << "tile type " << test.tileType << ", floor " << test.floor;
    }
    // The shading of floor 7 seen from floor 5 covers the view in that floor's map pixels.
    storage->setTileType(cyclopedia::Minimap);
    provider.setLevelSeparator(0.5F);
    lookAt(31980, 30980, 5);
    provider.updateSpriteDrawCommands();
    // The deepest floor comes first in the groups, and its shading comes last in the group, so
    // that it is drawn over that floor's picture.
    const auto& deepest = static_cast<const TScenegraphDrawCommandWithChilds&>(*floorGroups().getChildren().at(0));
    const auto& shade
        = static_cast<const renderer::TColoredRectangleScenegraphDrawCommand&>(*deepest.getChildren().back());
    // A separator of 0.5 gives black with alpha 0x80, which is half of 255 rounded up.
    EXPECT_EQ(shade.getColor().name(QColor::HexArgb), "#80000000");
    // The rectangle begins at the view's origin shifted by 5 fields, the camera's floor, and not
    // by 7. It runs from 31985 to 32088, 103 fields against the 100 of the view.
    EXPECT_EQ(shade.getRect(), QRectF(QPointF((31980 + 5) * 32, (30980 + 5) * 32), QPointF(32088 * 32, 31088 * 32)));
}

TEST_F(MinimapRendererDrawCommands, IconsOfDeeperFloorsAreFadedAboveGroundAndLeftOutBelow)
{
    lookAt(31980, 30980, 5);
    // One floor below the camera, but still above ground, so the icon is kept and wrapped in an
    // opacity command.
    mapStorage->onPlayerPositionWasUpdated({ 32000, 31000, 6 });
    provider.updateSpriteDrawCommands();
    ASSERT_EQ(iconGroup().getChildren().size(), 1u);
    const auto& faded = static_cast<const renderer::TOpacityScenegraphDrawCommand&>(*iconGroup().getChildren()[0]);
    ASSERT_EQ(faded.getKind(), IScenegraphDrawCommand::KindOpacity);
    EXPECT_FLOAT_EQ(faded.getOpacity(), 0.4F);
    EXPECT_EQ(faded.getChildren().size(), 1u);

    lookAt(31980, 30980, 8);
    // Again one floor deeper than the camera, now underground, where the icon is dropped instead
    // of faded.
    mapStorage->onPlayerPositionWasUpdated({ 32000, 31000, 9 });
    provider.updateSpriteDrawCommands();
    EXPECT_TRUE(iconGroup().getChildren().empty());
    mapStorage->onPlayerPositionWasUpdated({ 32000, 31000, 8 });
    provider.updateSpriteDrawCommands();
    ASSERT_EQ(iconGroup().getChildren().size(), 1u);
    // On the camera's own floor the icon's sprite is a direct child of the group, with no opacity
    // command around it.
    EXPECT_EQ(iconGroup().getChildren()[0]->getKind(), IScenegraphDrawCommand::KindSprite);
}

TEST_F(MinimapRendererDrawCommands, HighlightedSubAreasBlinkOnlyOnceThereAreAny)
{
    // The pulse is set through free functions and belongs to no fixture object, so the old value
    // is kept and put back at the end for the tests that follow.
    const float pulse = renderer::highlightPulseAlpha();
    renderer::setHighlightPulseAlpha(0.5F);
    provider.setShowZones(true);
    provider.updateSpriteDrawCommands();
    EXPECT_EQ(blinking().getOpacity(), 0.0F) << "nothing highlighted yet";
    EXPECT_FALSE(provider.isBlinking());
    storage->setHighlightedAreaIds({ 10, 12 });
    provider.updateSpriteDrawCommands();
    EXPECT_EQ(blinking().getOpacity(), 0.5F);
    EXPECT_TRUE(provider.isBlinking());
    const auto& group = static_cast<const TScenegraphDrawCommandWithChilds&>(*blinking().getChildren().at(0));
    ASSERT_EQ(group.getChildren().size(), 1u) << "sub-area 12 lies outside the view";
    const auto& mask = static_cast<const renderer::TSpriteScenegraphDrawCommand&>(*group.getChildren()[0]);
    // Sub-area 10 starts at field 31990, 30990 and its mask spans 64 fields each way; the 7 is the
    // same floor shift as for the map picture.
    EXPECT_EQ(mask.getTargetRect(), QRect((31990 + 7) * 32, (30990 + 7) * 32, 64 * 32, 64 * 32));
    EXPECT_TRUE(mask.getSmoothTextureFiltering());
    const auto& effect = static_cast<const sprites::TEffectWrapperSpritesheetIdentifier&>(mask.getSpriteIdentifier());
    // The mask isn't drawn in its own colours: its identifier wraps the sub-area's sheet in an
    // effect that carries the highlight colour.
    EXPECT_EQ(effect.getColour(), QColor(255, 225, 55));
    EXPECT_EQ(static_cast<const sprites::TAssetSpritesheetIdentifier&>(effect.getWrapped()).getSpritesheet(),
        "subarea-10.png");
    // Once shown, the blinking stays visible, but with nothing in it nothing blinks.
    storage->setHighlightedAreaIds({});
    provider.updateSpriteDrawCommands();
    EXPECT_EQ(blinking().getOpacity(), 0.5F);
    EXPECT_FALSE(provider.isBlinking());
    renderer::setHighlightPulseAlpha(pulse);
}

// What a tree shows inside the camera's item: each coloured rectangle and picture that reaches into it, in item
// pixels, with its opacity (sorted: what lies where, not in which order).
using TDrawn = std::tuple<int, uint32_t, qreal, qreal, qreal, qreal, QRgb, float>;

// Walks the tree depth first, carrying the matrix and opacity gathered from the commands above,
// and appends what would be visible in the item. Two trees can then be compared by result even
// when their commands are nested or positioned differently.
void collectDrawn(const IScenegraphDrawCommand& command, const QMatrix4x4& matrix, float opacity, const QRectF& item,
    std::vector<TDrawn>& drawn)
{
    QMatrix4x4 childMatrix = matrix;
    float childOpacity = opacity;
    QRectF rectangle;
    uint32_t picture = 0;
    QRgb colour = 0;
    switch (command.getKind()) {
    case IScenegraphDrawCommand::KindCamera:
        // The parent's matrix stands on the left, so a child's point goes through the camera first
        // and through the outer matrix second.
        childMatrix = matrix * static_cast<const renderer::TCameraScenegraphDrawCommand&>(command).getMatrix();
        break;
    case IScenegraphDrawCommand::KindOpacity:
        // Opacities multiply down the tree: a 0.4 icon inside a fully opaque parent is noted as
        // 0.4. Commands at opacity 0 are still recorded.
        childOpacity *= static_cast<const renderer::TOpacityScenegraphDrawCommand&>(command).getOpacity();
        break;
    case IScenegraphDrawCommand::KindSprite: {
        const auto& sprite = static_cast<const renderer::TSpriteScenegraphDrawCommand&>(command);
        rectangle = matrix.mapRect(QRectF(sprite.getTargetRect()));
        picture = sprite.getSpriteIdentifier().hash();
        break;
    }
    case IScenegraphDrawCommand::KindColoredRectangle: {
        const auto& filled = static_cast<const renderer::TColoredRectangleScenegraphDrawCommand&>(command);
        rectangle = matrix.mapRect(filled.getRect());
        colour = filled.getColor().rgba();
        break;
    }
    default:
        break;
    }
    // Groups leave the rectangle null and aren't recorded themselves. A rectangle that reaches
    // into the item is kept at its full extent, not cut to the item, so its outer edges take part
    // in the comparison too.
    if (!rectangle.isNull() && rectangle.intersects(item))
        drawn.emplace_back(command.getKind(), picture, rectangle.x(), rectangle.y(), rectangle.width(),
            rectangle.height(), colour, opacity);
    // Asking the type instead of the kind finds the children of plain groups, cameras and opacity
    // commands alike; for a command without children the cast gives null.
    if (const auto* group = dynamic_cast<const TScenegraphDrawCommandWithChilds*>(&command))
        for (const auto& child : group->getChildren())
            collectDrawn(*child, childMatrix, childOpacity, item, drawn);
}

// Starts with an identity matrix and full opacity, so the results are in item pixels. The tuples
// sort field by field, beginning with the kind, which gives two trees the same order if they draw
// the same things.
std::vector<TDrawn> drawnInItem(TMinimapRendererScenegraphDrawCommandProvider& provider, QSize size)
{
    std::vector<TDrawn> drawn;
    collectDrawn(*provider.getRootDrawCommand(), QMatrix4x4(), 1.0F, QRectF(QPointF(0, 0), size), drawn);
    std::sort(drawn.begin(), drawn.end());
    return drawn;
}

TEST_F(MinimapRendererDrawCommands, AfterAScrollTheTreeDrawsWhatAFreshTreeDraws)
{
    // Markers on a grid of 7 fields, the player on a deeper floor, shading and a blinking sub-area.
    storage->setMinimapMarkersFilter(markerFilter({}, true));
    // The grid reaches beyond the view on all sides, so icons enter and leave as the camera moves.
    // They lie on floor 5, the camera's floor, and so are drawn unfaded, while the player on floor
    // 6 adds a faded one.
    for (int32_t x = 31960; x < 32120; x += 7)
        for (int32_t y = 30960; y < 31120; y += 7)
            setMarker({ x, y, 5 }, static_cast<uint8_t>((x + y) % 20));
    mapStorage->onPlayerPositionWasUpdated({ 32000, 31000, 6 });
    storage->setHighlightedAreaIds({ 10 });
    provider.setShowZones(true);
    provider.setLevelSeparator(0.5F);
    const QSize size(1000, 700);
    struct TCase {
        float scale;
        QPoint move; // in map pixels
        bool moved; // whether the tree built before is kept
    };
    // The kept cases include moves that aren't whole fields, such as 40 pixels or 1.25 fields, and
    // moves in negative directions. The last two go 30 and 40 fields, too far for the tree built
    // before, and expect a new one.
    const TCase cases[] = {
        { 1.0F, { 40, 24 }, true },
        { 1.0F, { -200, 100 }, true },
        { 0.5F, { 7, -3 }, true },
        { 0.5F, { 33, 65 }, true },
        { 1.0F, { 32 * 30, 0 }, false },
        { 0.5F, { 0, -32 * 40 }, false },
    };
    for (const TCase& test : cases) {
        lookAt(31990, 30990, 5, size);
        camera->setScaleKeepingPoint(test.scale);
        // Brings the tree to the resting view first, so that the next update sees a camera move
        // and nothing else.
        provider.updateSpriteDrawCommands();
        // The drag begins: a field further, the tree is built for a view with a margin around it.
        const auto origin = camera->getViewportOrigin();
        camera->setViewportOrigin({ origin.x + 32, origin.y + 32, origin.z });
        provider.updateSpriteDrawCommands();
        const auto* firstIcon = iconGroup().getChildren().at(0).get();
        camera->setViewportOrigin({ origin.x + 32 + test.move.x(), origin.y + 32 + test.move.y(), origin.z });
        provider.updateSpriteDrawCommands();
        // A kept tree is recognised by its first icon being the same object as before the move.
        EXPECT_EQ(iconGroup().getChildren().at(0).get() == firstIcon, test.moved)
            << "scale " << test.scale << ", move " << test.move.x() << ", " << test.move.y();

        // Shares the storage and its camera but has no earlier tree to reuse. Zones and separator
        // belong to the provider, so they must be set again to match the one under test.
        TMinimapRendererScenegraphDrawCommandProvider fresh { storage };
        fresh.setShowZones(true);
        fresh.setLevelSeparator(0.5F);
        fresh.updateSpriteDrawCommands();
        const std::vector<TDrawn> drawn = drawnInItem(provider, size);
        // Guards the comparison below, which two empty lists would also pass.
        EXPECT_GT(drawn.size(), 10u);
        EXPECT_EQ(drawn, drawnInItem(fresh, size))
            << "scale " << test.scale << ", move " << test.move.x() << ", " << test.move.y();
        // The next case positions the camera before it sets its own scale, so it has to start from
        // 1 again.
        camera->setScaleKeepingPoint(1.0F);
    }
}

TEST_F(MinimapRendererDrawCommands, AChangeOtherThanTheCamerasBuildsTheTreeAnew)
{
    storage->setMinimapMarkersFilter(markerFilter({}, true));
    setMarker({ 32000, 31000, 7 }, 1);
    provider.updateSpriteDrawCommands();
    const auto* firstIcon = iconGroup().getChildren().at(0).get();
    const std::size_t icons = iconGroup().getChildren().size();
    provider.updateSpriteDrawCommands();
    EXPECT_EQ(iconGroup().getChildren().at(0).get(), firstIcon) << "nothing changed: the tree stays";
    // Here the static data is still connected to the storage, so the marker alone is enough to
    // make the tree stale.
    setMarker({ 32001, 31000, 7 }, 2);
    provider.updateSpriteDrawCommands();
    EXPECT_EQ(iconGroup().getChildren().size(), icons + 1) << "the new marker is drawn at once";
    // Taken again because the new marker had the icons rebuilt; the earlier pointer no longer
    // describes the current tree.
    const auto* nowFirst = iconGroup().getChildren().at(0).get();
    provider.markStale();
    provider.updateSpriteDrawCommands();
    EXPECT_NE(iconGroup().getChildren().at(0).get(), nowFirst) << "built anew when asked";
    // The blinking follows the pulse in a frame that keeps the tree.
    const float pulse = renderer::highlightPulseAlpha();
    storage->setHighlightedAreaIds({ 10 });
    provider.setShowZones(true);
    renderer::setHighlightPulseAlpha(0.5F);
    provider.updateSpriteDrawCommands();
    // Between these two updates only the pulse changes, so a new opacity shows that it is read at
    // each update and not just when the tree is built.
    renderer::setHighlightPulseAlpha(0.25F);
    provider.updateSpriteDrawCommands();
    EXPECT_EQ(blinking().getOpacity(), 0.25F);
    renderer::setHighlightPulseAlpha(pulse);
}

TEST_F(MinimapRendererDrawCommands, AnUnknownTileTypeThrows)
{
    // The setter accepts the end marker of the enumeration; the error comes when the provider
    // tries to build pictures for it.
    storage->setTileType(cyclopedia::_EMinimapTileType_AfterLast);
    EXPECT_THROW(provider.updateSpriteDrawCommands(), std::runtime_error);
}

} // namespace
} // namespace quarn::minimap::tests
