// The tile's pixel rules: which colour index and cost a field gets, when the tile counts as changed, how saved data
// merges into live data, and the unexplored mask.

#include "minimap/TMinimapTile.h"

#include <gtest/gtest.h>

namespace quarn::minimap {
namespace {

using worldmap::TWorldMapCoordinate;

// Both origins are multiples of 256: 32000 is 125 * 256 and 31744 is 124 * 256. The field below
// lies 100 columns and 206 rows into this tile, which is why the image checks read pixel (100,
// 206).
const TMinimapTileID minimapTileTestOrigin(32000, 31744, 7);
const TWorldMapCoordinate minimapTileTestField(32100, 31950, 7);

TEST(MinimapTile, AFieldBelongsToTheTileOfItsRoundedDownCoordinates)
{
    EXPECT_EQ(TMinimapTile::tileIdOf(minimapTileTestField), minimapTileTestOrigin);
    // 255 is the last field of tile 0 and 256 the first of the next one, so this field checks both
    // sides of a tile border. The floor is taken over unrounded.
    EXPECT_EQ(TMinimapTile::tileIdOf({ 255, 256, 3 }), TMinimapTileID(0, 256, 3));
    EXPECT_EQ(TMinimapTile::tileIdOf({ 0, 0, 15 }), TMinimapTileID(0, 0, 15));
}

TEST(MinimapTile, ABlankTileIsUnexploredUndeterminedAndUnchanged)
{
    TMinimapTile tile(minimapTileTestOrigin);
    EXPECT_EQ(tile.origin(), minimapTileTestOrigin);
    EXPECT_FALSE(tile.isLoaded());
    EXPECT_FALSE(tile.isDirty());
    const QImage colors = tile.getColorImage();
    const QImage costs = tile.getWaypointCostImage();
    ASSERT_TRUE(TMinimapTile::isTileImage(colors));
    ASSERT_TRUE(TMinimapTile::isTileImage(costs));
    for (const QPoint corner : { QPoint(0, 0), QPoint(255, 0), QPoint(0, 255), QPoint(255, 255) }) {
        EXPECT_EQ(colors.pixelIndex(corner), 0);
        EXPECT_EQ(costs.pixelIndex(corner), 254);
    }
    // The palettes show what the bytes mean.
    EXPECT_EQ(costs.color(254), qRgba(255, 0, 255, 255));
    EXPECT_EQ(costs.color(255), qRgba(255, 255, 0, 255));
    EXPECT_EQ(costs.color(252), qRgba(255, 0, 0, 255));
    EXPECT_EQ(costs.color(17), qRgba(17, 17, 17, 255));
    EXPECT_EQ(colors.color(215), qRgba(255, 255, 255, 255));
    EXPECT_EQ(colors.color(230), qRgba(0, 0, 0, 255));
}

TEST(MinimapTile, AColourIsStoredAsItsPlaceInTheColourCube)
{
    struct TRow {
        QColor color;
        int index;
    };
    // Each channel is divided by 51 and rounded down to a level from 0 to 5, and the index is red
    // * 36 + green * 6 + blue. (101, 0, 52) gives levels 1, 0 and 1, hence 37; (51, 102, 153)
    // gives 36 + 12 + 3 = 51. A default QColor has zero channels and so counts as black.
    const TRow rows[] = {
        { QColor(0, 0, 0), 0 },
        { QColor(), 0 },
        { QColor(50, 50, 50), 0 },
        { QColor(255, 255, 255), 215 },
        { QColor(51, 102, 153), 51 },
        { QColor(255, 0, 0), 180 },
        { QColor(101, 0, 52), 37 },
    };
    for (const TRow& row : rows) {
        TMinimapTile tile(minimapTileTestOrigin);
        tile.setColor(minimapTileTestField, row.color);
        EXPECT_EQ(tile.getColorImage().pixelIndex(100, 206), row.index) << row.color.name().toStdString();
        // Index 0 is also the blank value, so a colour that rounds to black leaves the tile
        // unchanged.
        EXPECT_EQ(tile.isDirty(), row.index != 0) << row.color.name().toStdString();
    }
    TMinimapTile tile(minimapTileTestOrigin);
    tile.setColor(minimapTileTestField, QColor(51, 102, 153));
    EXPECT_EQ(tile.getColor(minimapTileTestField), QColor(51, 102, 153));
}

TEST(MinimapTile, AWaypointCostIsLimitedAndImpassableWins)
{
    struct TRow {
        int cost;
        bool impassable;
        int stored;
    };
    // Passable costs stop at 250, so 251 to 254 cannot collide with the special values: 254 means
    // undetermined and 255 impassable. The flag overrides the number, so 10 becomes 255.
    const TRow rows[] = { { 0, false, 0 }, { 120, false, 120 }, { 250, false, 250 }, { 251, false, 250 },
        { 254, false, 250 }, { 255, false, 250 }, { 10, true, 255 }, { 254, true, 255 } };
    for (const TRow& row : rows) {
        TMinimapTile tile(minimapTileTestOrigin);
        tile.setWaypointCost(minimapTileTestField, static_cast<uint8_t>(row.cost), row.impassable);
        EXPECT_EQ(tile.getWaypointCost(minimapTileTestField), row.stored) << row.cost << " " << row.impassable;
        EXPECT_EQ(tile.getWaypointCostImage().pixelIndex(100, 206), row.stored);
        // No setter can store "undetermined", so every write here changes the blank tile.
        EXPECT_TRUE(tile.isDirty());
    }
}

TEST(MinimapTile, OnlyARealChangeMakesTheTileDirty)
{
    TMinimapTile tile(minimapTileTestOrigin);
    // Both writes store index 0, which a blank tile already holds, so the flag has to compare
    // stored values and not count calls.
    tile.setColorIndex(minimapTileTestField, 0);
    tile.setColor(minimapTileTestField, QColor(0, 0, 0));
    EXPECT_FALSE(tile.isDirty());

    TMinimapTile fromDisk(minimapTileTestOrigin, tile.getColorImage(), tile.getWaypointCostImage());
    EXPECT_TRUE(fromDisk.isLoaded());
    fromDisk.setWaypointCost(minimapTileTestField, 254, true);
    EXPECT_TRUE(fromDisk.isDirty());

    TMinimapTile again(minimapTileTestOrigin, fromDisk.getColorImage(), fromDisk.getWaypointCostImage());
    // The invalid colour is stored as 0 and the impassable cost 10 as 255, just what the images
    // already hold.
    again.setColorAndWaypointCost(minimapTileTestField, QColor(), 10, true);
    EXPECT_FALSE(again.isDirty()) << "colour and cost already stored";
}

TEST(MinimapTile, SettingEveryFieldAtOnceStoresWhatFieldByFieldSettingStores)
{
    // Every byte value in both arrays, in both byte orders of the older clients' files.
    QByteArray colours(TMinimapTile::size * TMinimapTile::size, Qt::Uninitialized);
    QByteArray costs(colours.size(), Qt::Uninitialized);
    for (int byte = 0; byte < colours.size(); ++byte) {
        // 7 and 13 are odd, so each run of 256 bytes holds every value once. The runs are all
        // alike, so the value varies along one axis only: with strides 256 and 1 it follows dy,
        // with 1 and 256 it follows dx. Swapped strides would therefore give a transposed image.
        colours[byte] = static_cast<char>(byte * 7 % 256);
        costs[byte] = static_cast<char>(byte * 13 % 256);
    }
    struct TCase {
        int dxStride;
        int dyStride;
    };
    for (const TCase test : { TCase { TMinimapTile::size, 1 }, TCase { 1, TMinimapTile::size } }) {
        TMinimapTile oneByOne(minimapTileTestOrigin);
        for (int dy = 0; dy < TMinimapTile::size; ++dy)
            for (int dx = 0; dx < TMinimapTile::size; ++dx) {
                const TWorldMapCoordinate field(minimapTileTestOrigin.x + dx, minimapTileTestOrigin.y + dy, 7);
                const int byte = dx * test.dxStride + dy * test.dyStride;
                oneByOne.setColorIndex(field, static_cast<uint8_t>(colours[byte]));
                const auto cost = static_cast<uint8_t>(costs[byte]);
                // The raw byte 255 has to be passed as the impassable flag, or the setter would
                // limit it to 250. Bytes 251 to 254 do go through that limit, and setAllFields
                // must match it.
                oneByOne.setWaypointCost(field, cost, cost == TMinimapTile::impassableWaypointCost);
            }
        TMinimapTile atOnce(minimapTileTestOrigin);
        atOnce.setAllFields(reinterpret_cast<const uchar*>(colours.constData()),
            reinterpret_cast<const uchar*>(costs.constData()), test.dxStride, test.dyStride);
        EXPECT_EQ(atOnce.getColorImage(), oneByOne.getColorImage()) << "dx stride " << test.dxStride;
        EXPECT_EQ(atOnce.getWaypointCostImage(), oneByOne.getWaypointCostImage()) << "dx stride " << test.dxStride;
        EXPECT_TRUE(atOnce.isDirty());
        // The same fields again change nothing.
        TMinimapTile same(minimapTileTestOrigin, oneByOne.getColorImage(), oneByOne.getWaypointCostImage());
        // The comparison has to use the stored form: a raw cost of 252 is held as 250, and
        // comparing the raw byte would mark the tile as changed.
        same.setAllFields(reinterpret_cast<const uchar*>(colours.constData()),
            reinterpret_cast<const uchar*>(costs.constData()), test.dxStride, test.dyStride);
        EXPECT_FALSE(same.isDirty());
    }
}

TEST(MinimapTile, ChangesDoNotReachImagesHandedOutBefore)
{
    TMinimapTile tile(minimapTileTestOrigin);
    // QImage copies share their pixels until one is written, so the tile has to detach before it
    // changes a field, or this copy would change with it.
    const QImage before = tile.getColorImage();
    tile.setColorIndex(minimapTileTestField, 99);
    EXPECT_EQ(before.pixelIndex(100, 206), 0);
    EXPECT_EQ(tile.getColorImage().pixelIndex(100, 206), 99);
}

TEST(MinimapTile, MergingFillsOnlyWhatThisTileHasNotSeen)
{
    const TWorldMapCoordinate seen(32000, 31744, 7);
    const TWorldMapCoordinate unseen(32001, 31744, 7);
    TMinimapTile saved(minimapTileTestOrigin);
    saved.setColorIndex(seen, 12);
    saved.setColorIndex(unseen, 13);
    saved.setWaypointCost(seen, 90, false);
    saved.setWaypointCost(unseen, 91, false);

    TMinimapTile live(minimapTileTestOrigin);
    live.setColorIndex(seen, 40);
    live.setWaypointCost(seen, 0, true);
    // The first field has a live colour and cost, so 40 and 255 stay. The second still holds the
    // blank values 0 and 254 and takes 13 and 91 from the saved tile.
    live.merge(saved);
    EXPECT_EQ(live.getColorImage().pixelIndex(0, 0), 40);
    EXPECT_EQ(live.getColorImage().pixelIndex(1, 0), 13);
    EXPECT_EQ(live.getWaypointCost(seen), 255);
    EXPECT_EQ(live.getWaypointCost(unseen), 91);
    EXPECT_TRUE(live.isLoaded());
    EXPECT_TRUE(live.isDirty());
}

TEST(MinimapTile, MergingAFullyExploredTileKeepsItsColoursAndStillMarksIt)
{
    QImage colors = TMinimapTile(minimapTileTestOrigin).getColorImage();
    // On an indexed image fill() and setPixel() take the palette index, not a colour. Starting
    // from a blank tile's images keeps the size, format and palette of a tile.
    colors.fill(7);
    QImage costs = TMinimapTile(minimapTileTestOrigin).getWaypointCostImage();
    costs.fill(60);
    costs.setPixel(5, 5, 254);
    TMinimapTile explored(minimapTileTestOrigin, colors, costs);
    ASSERT_FALSE(explored.isDirty());

    QImage otherColors = colors;
    otherColors.fill(100);
    QImage otherCosts = costs;
    otherCosts.fill(30);
    explored.merge(TMinimapTile(minimapTileTestOrigin, otherColors, otherCosts));
    // Colour and cost are judged apart: field (5, 5) had a colour but an undetermined cost, so it
    // keeps 7 and takes 30, while (6, 5) had both and keeps its 60.
    EXPECT_EQ(explored.getColorImage().pixelIndex(5, 5), 7);
    EXPECT_EQ(explored.getWaypointCostImage().pixelIndex(5, 5), 30);
    EXPECT_EQ(explored.getWaypointCostImage().pixelIndex(6, 5), 60);
    EXPECT_TRUE(explored.isDirty());
    EXPECT_TRUE(explored.isLoaded());
}

TEST(MinimapTile, TheMaskIsBuiltOncePerTileObject)
{
    TMinimapTile tile(minimapTileTestOrigin);
    // This first call builds and caches the mask, opaque black where the tile is unexplored. It
    // has to come before the colour is set for the next checks to see the cached state.
    const QImage blankMask = tile.getUnexploredMask();
    ASSERT_EQ(blankMask.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(blankMask.pixel(0, 0), qRgba(0, 0, 0, 255));
    EXPECT_EQ(blankMask.pixel(255, 255), qRgba(0, 0, 0, 255));

    tile.setColor(minimapTileTestField, QColor(255, 255, 255));
    EXPECT_EQ(tile.getUnexploredMask().pixel(100, 206), qRgba(0, 0, 0, 255)) << "the cached mask stays";
    TMinimapTile copy = tile;
    EXPECT_EQ(copy.getUnexploredMask().pixel(100, 206), qRgba(0, 0, 0, 255)) << "a copy takes the cached mask";
    // A tile built from images has no cached mask yet, so the coloured field now shows as
    // transparent. The colour alone is enough for that, since the cost here is still undetermined.
    TMinimapTile fresh(minimapTileTestOrigin, tile.getColorImage(), tile.getWaypointCostImage());
    EXPECT_EQ(fresh.getUnexploredMask().pixel(100, 206), qRgba(0, 0, 0, 0));
    EXPECT_EQ(fresh.getUnexploredMask().pixel(99, 206), qRgba(0, 0, 0, 255));
}

} // namespace
} // namespace quarn::minimap
