// The shown rectangle of the sidebar minimap: its size per zoom level, the zoom kept in the character's sidebar
// options, clamped moves and floors, the marker margin and the mapping between fields and pixels; and the tiles,
// markers and game actions the providers pick for it.

#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"
#include "input/TGameActionDeleteMinimapMarker.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TGameActionShowDialogCreateMinimapMarker.h"
#include "input/TGameActionShowDialogEditMinimapMarker.h"
#include "input/TGameActionSmartClick.h"
#include "input/TGameActionTeleportToCoordinate.h"
#include "input/TMovementIntentTargetCoordinate.h"
#include "minimap/TMinimapGameActionProvider.h"
#include "minimap/TMinimapMarkerRenderProvider.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapRenderProvider.h"
#include "minimap/TMinimapTileStorage.h"
#include "minimap/TMinimapVisibleArea.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarn::minimap {
namespace {

using worldmap::TWorldMapCoordinate;

// A character configuration that holds only the sidebar options.
struct TSidebarConfiguration {
    // Members are destroyed in reverse order, so the directory outlives the configuration manager
    // that was given its path.
    QTemporaryDir directory;
    std::shared_ptr<config::TSidebarOptions> sidebarOptions = std::make_shared<config::TSidebarOptions>();
    // Apart from the file helper and the sidebar options the manager gets null pointers, so a test
    // may only use what needs nothing else.
    std::shared_ptr<config::TCharacterConfigurationManager> configuration
        = std::make_shared<config::TCharacterConfigurationManager>(
            std::make_shared<shared::TQuarnFileSystemHelper>(
                QDir(directory.path()), std::make_shared<::shared::TFileSystemHelper>()),
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, sidebarOptions, nullptr,
            nullptr, nullptr, nullptr);
};

void setZoom(TMinimapVisibleArea& area, int level)
{
    // zoomIn and zoomOut stop at the bounds, so level must lie from -1 to 2; with a value outside
    // them one of these loops would never end.
    while (area.getZoomLevel() < level)
        area.zoomIn();
    while (area.getZoomLevel() > level)
        area.zoomOut();
}

TEST(MinimapVisibleArea, AnItemOf200By150PixelsShowsFieldsByZoom)
{
    struct TRow {
        int level;
        float scale;
        int width;
        int height;
    };
    for (const TRow& row :
        { TRow { -1, 0.5F, 400, 300 }, TRow { 0, 1, 200, 150 }, TRow { 1, 2, 100, 75 }, TRow { 2, 4, 50, 38 } }) {
        SCOPED_TRACE(row.level);
        TMinimapVisibleArea area;
        // The centre is set before the size and the zoom, so both of those have to resize the
        // rectangle around it instead of keeping a corner.
        area.setCentre({ 1000, 2000, 7 });
        area.setPixelSize(200, 150);
        setZoom(area, row.level);
        EXPECT_FLOAT_EQ(area.getScaleFactor(), row.scale);
        // The extent is the pixel size divided by the scale and made whole: 200 / 0.5 = 400 at
        // level -1, and 150 / 4 = 37.5 becomes 38 at level 2.
        EXPECT_EQ(area.getExtent().x, row.width);
        EXPECT_EQ(area.getExtent().y, row.height);
        EXPECT_EQ(area.getCentre(), TWorldMapCoordinate(1000, 2000, 7)) << "the centre stays";
        EXPECT_EQ(area.getUpperCorner(),
            TWorldMapCoordinate(area.getLowerCorner().x + row.width, area.getLowerCorner().y + row.height, 7));
    }
}

TEST(MinimapVisibleArea, TheZoomStaysWithinItsBoundsAndIsStoredEachTime)
{
    TSidebarConfiguration character;
    TMinimapVisibleArea area;
    area.setConfiguration(character.configuration);
    std::vector<float> stored;
    QObject::connect(character.sidebarOptions.get(), &config::TSidebarOptions::sidebarPanelsOptionsChanged,
        [&] { stored.push_back(character.sidebarOptions->sidebarPanelsOptions().minimapZoomLevel); });
    // Starting from level 0 the three steps give 1, 2 and 2, the last one being held at the bound.
    for (int i = 0; i < 3; ++i)
        area.zoomIn();
    EXPECT_EQ(area.getZoomLevel(), 2);
    EXPECT_EQ(stored, (std::vector<float> { 1, 2 })) << "storing the same level again announces nothing";
    EXPECT_EQ(character.sidebarOptions->sidebarPanelsOptions().minimapZoomLevel, 2);
    for (int i = 0; i < 4; ++i)
        area.zoomOut();
    EXPECT_EQ(area.getZoomLevel(), -1);
    EXPECT_EQ(character.sidebarOptions->sidebarPanelsOptions().minimapZoomLevel, -1);

    // The character's options rule when they change, and a value outside the levels is brought back to them.
    auto settings = character.sidebarOptions->sidebarPanelsOptions();
    // settings is a copy, so the new level reaches the area only once it is set back and the
    // options announce the change.
    settings.minimapZoomLevel = 1;
    character.sidebarOptions->setSidebarPanelsOptions(settings);
    EXPECT_EQ(area.getZoomLevel(), 1);
    settings.minimapZoomLevel = 7;
    character.sidebarOptions->setSidebarPanelsOptions(settings);
    EXPECT_EQ(area.getZoomLevel(), 2);

    // A new configuration brings its own level; none keeps the last one.
    TSidebarConfiguration other;
    // These options announce nothing here, so setConfiguration itself has to read their level,
    // which takes the area from 2 to 0.
    area.setConfiguration(other.configuration);
    EXPECT_EQ(area.getZoomLevel(), 0);
    area.setConfiguration(nullptr);
    // Without a configuration the zoom still moves, but only in the area: the options it used
    // before keep their 0.
    area.zoomIn();
    EXPECT_EQ(area.getZoomLevel(), 1);
    EXPECT_EQ(other.sidebarOptions->sidebarPanelsOptions().minimapZoomLevel, 0);
}

TEST(MinimapVisibleArea, MovesStopAtTheMapsEdgesAndFloorsAtZeroAndFifteen)
{
    TMinimapVisibleArea area;
    area.setPixelSize(200, 150);
    // The extent is 200 by 150 fields, so the lower corner starts at (50, 25). That is why a
    // vertical step of -1 gives 24 below.
    area.setCentre({ 150, 100, 14 });
    area.moveHorizontally(-500);
    EXPECT_EQ(area.getLowerCorner().x, 0);
    // The largest lower corner is 65535 minus the extent, 65335 here. The sum has to be formed in
    // more than 16 bits before it is limited, since 70000 would wrap to 4464.
    area.moveHorizontally(70000);
    EXPECT_EQ(area.getLowerCorner().x, 65535 - 200);
    area.moveVertically(-1);
    EXPECT_EQ(area.getLowerCorner().y, 24);
    area.moveVertically(1000000);
    EXPECT_EQ(area.getLowerCorner().y, 65535 - 150);
    area.changeFloor(3);
    EXPECT_EQ(area.getFloor(), 15);
    area.changeFloor(-20);
    EXPECT_EQ(area.getFloor(), 0);
    area.setFloor(16);
    EXPECT_EQ(area.getFloor(), 15);
    area.setFloor(-1);
    EXPECT_EQ(area.getFloor(), 0);
}

TEST(MinimapVisibleArea, MarkersCountUpToFiveFieldsAroundTheView)
{
    TMinimapVisibleArea area;
    area.setPixelSize(100, 100);
    area.setCentre({ 1050, 2050, 7 });
    ASSERT_EQ(area.getLowerCorner(), TWorldMapCoordinate(1000, 2000, 7));
    struct TRow {
        TWorldMapCoordinate field;
        bool shown;
    };
    // The view runs from 1000 to 1100 and from 2000 to 2100. The margin is inclusive at both ends,
    // so x is accepted from 995 to 1105 and y from 1995 to 2105. Floors have no margin.
    for (const TRow& row :
        { TRow { { 995, 2050, 7 }, true }, TRow { { 994, 2050, 7 }, false }, TRow { { 1105, 2050, 7 }, true },
            TRow { { 1106, 2050, 7 }, false }, TRow { { 1050, 1995, 7 }, true }, TRow { { 1050, 1994, 7 }, false },
            TRow { { 1050, 2105, 7 }, true }, TRow { { 1050, 2106, 7 }, false }, TRow { { 1050, 2050, 6 }, false } }) {
        EXPECT_EQ(area.containsWithMargin(row.field), row.shown)
            << row.field.x << "," << row.field.y << "," << row.field.z;
    }
}

TEST(MinimapVisibleArea, FieldsAndPixelsMapThroughTheSnappedCorner)
{
    TMinimapVisibleArea area;
    area.setPixelSize(100, 100);
    area.zoomIn();
    area.setCentre({ 125, 125, 7 });
    ASSERT_EQ(area.getLowerCorner(), TWorldMapCoordinate(100, 100, 7));
    // At two pixels per field a field maps to the middle of its square: (110 - 100) * 2 + 1 = 21
    // and (103 - 100) * 2 + 1 = 7.
    EXPECT_EQ(area.fieldToPixel(100, 100), QPoint(1, 1));
    EXPECT_EQ(area.fieldToPixel(110, 103), QPoint(21, 7));
    EXPECT_EQ(area.pixelToField(0, 0), TWorldMapCoordinate(100, 100, 7));
    // The way back rounds down, so a position near the far edge of the square still finds its
    // field: 21.9 / 2 = 10.95 gives 100 + 10.
    EXPECT_EQ(area.pixelToField(21.9, 7.9), TWorldMapCoordinate(110, 103, 7));

    // At half a pixel per field an odd corner is snapped to the whole pixel of the field before it.
    area.zoomOut();
    area.zoomOut();
    // 100 pixels now show 200 fields, so the lower corner is 201 - 100 = 101. At half a pixel per
    // field it lies at 50.5, which is snapped to pixel 50, shared by fields 100 and 101.
    area.setCentre({ 201, 201, 3 });
    ASSERT_EQ(area.getLowerCorner(), TWorldMapCoordinate(101, 101, 3));
    // Measured from pixel 50, field 101 lies half a pixel in and field 103 one and a half, which
    // gives 1 and 2.
    EXPECT_EQ(area.fieldToPixel(101, 101), QPoint(1, 1));
    EXPECT_EQ(area.fieldToPixel(103, 101), QPoint(2, 1));
    EXPECT_EQ(area.pixelToField(0, 0), TWorldMapCoordinate(100, 100, 3));
}

TEST(MinimapRenderProvider, OnlyTilesOfTheShownFloorOverlappingTheViewAreShown)
{
    auto tiles = std::make_shared<TMinimapTileStorage>();
    auto area = std::make_shared<TMinimapVisibleArea>();
    area->setPixelSize(100, 100);
    // The view covers 250 to 350 on both axes. Tile (0, 0) reaches to 255 and so just overlaps it,
    // while 512 starts past it. Tiles (256, 0) and (0, 256) would overlap too but are not stored,
    // and the provider must not add them.
    area->setCentre({ 300, 300, 7 });
    for (const TMinimapTileID& tileId : { TMinimapTileID(0, 0, 7), TMinimapTileID(256, 256, 7),
             TMinimapTileID(512, 256, 7), TMinimapTileID(256, 256, 8), TMinimapTileID(0, 512, 7) })
        tiles->ensureTile(tileId);
    const TMinimapRenderProvider provider(tiles, area);
    std::vector<TMinimapTileID> shown;
    for (const auto& [tileId, image] : provider.getTileImagesToShow()) {
        shown.push_back(tileId);
        // Equal cache keys mean that both QImages share the same pixel data, so the provider has
        // to hand out the tile's own image and not a converted copy.
        EXPECT_EQ(image.cacheKey(), tiles->getTiles().at(tileId)->getColorImage().cacheKey());
    }
    EXPECT_EQ(shown, (std::vector<TMinimapTileID> { { 0, 0, 7 }, { 256, 256, 7 } }));
}

TEST(MinimapMarkerRenderProvider, ShowsTheMarkersInAndAroundTheView)
{
    auto markers = std::make_shared<TMinimapMarkerStorage>();
    auto area = std::make_shared<TMinimapVisibleArea>();
    area->setPixelSize(100, 100);
    area->setCentre({ 1050, 2050, 7 });
    // 995 lies five fields left of the view's edge at 1000 and still counts, 994 does not, and the
    // last marker is on another floor.
    for (const TWorldMapCoordinate& field : { TWorldMapCoordinate(995, 2000, 7), TWorldMapCoordinate(994, 2000, 7),
             TWorldMapCoordinate(1050, 2050, 7), TWorldMapCoordinate(1050, 2050, 8) })
        markers->setMarker({ field, 1, QStringLiteral("Stone circle"), QDateTime() });
    const TMinimapMarkerRenderProvider provider(area, markers);
    std::vector<TWorldMapCoordinate> shown;
    for (const auto& marker : provider.getMarkersToShow())
        shown.push_back(marker->coordinate);
    EXPECT_EQ(shown, (std::vector<TWorldMapCoordinate> { { 995, 2000, 7 }, { 1050, 2050, 7 } }));
}

TEST(MinimapGameActionProvider, AFieldAndAMarkerOfferTheirActionsInOrder)
{
    const TMinimapGameActionProvider provider;
    const TWorldMapCoordinate field(1234, 2345, 6);
    // An ASSERT inside the lambda leaves only the lambda, so the size checks after each call are
    // what guard the reads at index 4 and 5.
    const auto checkMovement = [&field](const TMinimapGameActionProvider::TGameActions& actions) {
        ASSERT_GE(actions.size(), 4u);
        const auto* walk = dynamic_cast<const input::TGameActionPlayerMovementIntent*>(actions[0].get());
        ASSERT_NE(walk, nullptr);
        const auto target = std::dynamic_pointer_cast<input::TMovementIntentTargetCoordinate>(walk->getIntent());
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->getDestination(), field);
        EXPECT_FALSE(target->getWalkOntoTarget());
        const auto* smartClick = dynamic_cast<const input::TGameActionSmartClick*>(actions[1].get());
        ASSERT_NE(smartClick, nullptr);
        // The smart click has to carry the walk action of this very list, since the comparison is
        // between pointers; an equal but separate action would fail.
        EXPECT_EQ(smartClick->getDefaultAction(), actions[0]);
        const auto* teleport = dynamic_cast<const input::TGameActionTeleportToCoordinate*>(actions[2].get());
        ASSERT_NE(teleport, nullptr);
        EXPECT_EQ(teleport->getCoordinate(), field);
        EXPECT_EQ(actions[2]->getType(), 24);
        EXPECT_EQ(actions[3]->getType(), 2);
    };
    const auto forField = provider.getGameActionsForField(field);
    checkMovement(forField);
    ASSERT_EQ(forField.size(), 5u);
    EXPECT_EQ(forField[4]->getType(), 86);
    // A cast to a reference throws std::bad_cast on a wrong type, so the test fails without a null
    // check.
    EXPECT_EQ(
        dynamic_cast<const input::TGameActionShowDialogCreateMinimapMarker&>(*forField[4]).getCoordinate(), field);

    const TMinimapMarker marker { field, 12, QStringLiteral("Ferryman"), QDateTime::fromMSecsSinceEpoch(77, Qt::UTC) };
    const auto forMarker = provider.getGameActionsForMarker(marker);
    checkMovement(forMarker);
    ASSERT_EQ(forMarker.size(), 6u);
    const auto& edit = dynamic_cast<const input::TGameActionShowDialogEditMinimapMarker&>(*forMarker[4]);
    EXPECT_EQ(edit.getType(), 87);
    EXPECT_EQ(edit.getCoordinate(), field);
    EXPECT_EQ(edit.getIcon(), 12);
    EXPECT_EQ(edit.getDescription(), QStringLiteral("Ferryman"));
    EXPECT_EQ(edit.getLastModified().toMSecsSinceEpoch(), 77);
    EXPECT_EQ(dynamic_cast<const input::TGameActionDeleteMinimapMarker&>(*forMarker[5]).getCoordinate(), field);
    EXPECT_EQ(forMarker[5]->getType(), 89);
}

} // namespace
} // namespace quarn::minimap
