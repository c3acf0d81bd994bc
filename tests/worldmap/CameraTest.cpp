/*
 * Checks how the two world map cameras turn map positions into item pixels and back, and when they
 * signal a change. One group of tests drives TWorldMapCamera, placed by its viewport origin; the
 * other drives TWorldMapCameraViewport, placed by its centre and held to a range of floors. The
 * expected numbers rest on one projection: a field is 32 map pixels wide, and floor z shifts a
 * position by 32 * z right and down before the matrix applies. Each test builds its own cameras,
 * so no state passes from one to the next.
 */
#include "worldmap/TWorldMapCamera.h"
#include "worldmap/TWorldMapCameraViewport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::worldmap {

// For the expectations: equal map pixels and floor.
bool operator==(const TWorldMapSubfieldCoordinate& a, const TWorldMapSubfieldCoordinate& b)
{
    // Google Test finds this operator through the namespace of its arguments, so it has to stand
    // in quarn::worldmap; from the tests namespace EXPECT_EQ would not see it.
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace quarn::worldmap

namespace quarn::worldmap::tests {

namespace {

// The item pixel that shows a map pixel of the camera's floor.
QPoint itemPixelOf(const TWorldMapCamera& camera, const TWorldMapSubfieldCoordinate& subfield)
{
    // The matrix expects positions already shifted by their floor. Floor 7 adds 224, so (100, 200,
    // 7) enters it as (324, 424).
    const int32_t shift = 32 * subfield.z;
    return camera.getViewMatrix().map(QPoint(subfield.x + shift, subfield.y + shift));
}

} // namespace

TEST(WorldMapCameraTest, OriginMapsToTheItemsTopLeft)
{
    TWorldMapCamera camera;
    // A spy counts only what is emitted after it is built, so it comes before the first origin.
    // Setting the same origin again further down must leave the count at 1.
    QSignalSpy changes(&camera, &TWorldMapCamera::cameraViewportChanged);
    camera.setViewportOrigin({ 100, 200, 7 });
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(camera.getViewMatrix().map(QPoint(100 + 224, 200 + 224)), QPoint(0, 0));
    EXPECT_EQ(camera.mapPixelToSubfield(QPoint(0, 0)), TWorldMapSubfieldCoordinate(100, 200, 7));
    camera.setViewportOrigin({ 100, 200, 7 });
    EXPECT_EQ(changes.size(), 1);
}

// One floor up and a field to the lower right project to the same pixels; the floor shown changes all the same.
TEST(WorldMapCameraTest, AnotherFloorWithTheSameProjectionIsAChange)
{
    TWorldMapCamera camera;
    camera.setViewportOrigin({ 100, 200, 7 });
    const QMatrix4x4 before = camera.getViewMatrix();
    QSignalSpy changes(&camera, &TWorldMapCamera::cameraViewportChanged);
    // 100 + 224 and 132 + 192 are both 324, 200 + 224 and 232 + 192 both 424. The matrices are
    // equal, so a change check that compared nothing but matrices would miss the new floor.
    camera.setViewportOrigin({ 132, 232, 6 });
    EXPECT_EQ(camera.getViewMatrix(), before);
    EXPECT_EQ(changes.size(), 1);
    camera.setViewportOrigin({ 100, 200, 7 });
    EXPECT_EQ(changes.size(), 2);
}

TEST(WorldMapCameraTest, ScalingKeepsTheReferencePoint)
{
    // A corner, the middle of the 480 x 352 item and a point off the middle: an error that cancels
    // out at the corner shows at the others.
    const QPoint referencePoints[] = { { 0, 0 }, { 240, 176 }, { 17, 301 } };
    for (const QPoint& reference : referencePoints) {
        TWorldMapCamera camera;
        camera.setSize({ 480, 352 });
        camera.setViewportOrigin({ 3200, 6400, 7 });
        // The reference point has to be set before the scale, because setScaleKeepingPoint takes
        // no point and works with the stored one.
        camera.setReferencePoint(reference);
        const TWorldMapSubfieldCoordinate before = camera.mapPixelToSubfield(reference);
        EXPECT_EQ(camera.getReferenceSubfield(), before);
        QSignalSpy changes(&camera, &TWorldMapCamera::cameraViewportChanged);
        camera.setScaleKeepingPoint(2.0F);
        EXPECT_GE(changes.size(), 1);
        EXPECT_EQ(camera.getScaleFactor(), 2.0F);
        EXPECT_EQ(camera.mapPixelToSubfield(reference), before) << reference.x() << "," << reference.y();
        // Twice as large: one map pixel to the right is two item pixels to the right.
        EXPECT_EQ(itemPixelOf(camera, { before.x + 1, before.y, 7 }).x() - itemPixelOf(camera, before).x(), 2);
        // Clearing the spy lets the repeated scale be judged by itself: it changes nothing and
        // must emit nothing.
        changes.clear();
        camera.setScaleKeepingPoint(2.0F);
        EXPECT_EQ(changes.size(), 0);
    }
}

TEST(WorldMapCameraTest, MapToPixelToMapRoundTrips)
{
    // At whole scales no two map pixels share an item pixel, so the way back is exact. The last
    // point lies left of and above the origin (2990 - 3200 = -210) and covers negative item
    // pixels.
    const float scales[] = { 1.0F, 2.0F, 3.0F, 4.0F };
    const TWorldMapSubfieldCoordinate points[]
        = { { 3200, 6400, 7 }, { 3231, 6433, 7 }, { 3500, 6600, 7 }, { 2990, 6370, 7 } };
    for (float scale : scales) {
        TWorldMapCamera camera;
        camera.setSize({ 480, 352 });
        camera.setViewportOrigin({ 3200, 6400, 7 });
        camera.setScaleKeepingPoint(scale);
        for (const auto& point : points)
            EXPECT_EQ(camera.mapPixelToSubfield(itemPixelOf(camera, point)), point) << scale << " " << point.x;
    }
}

TEST(WorldMapCameraTest, PixelToMapToPixelRoundTripsWhenShrunk)
{
    // When shrunk, several map pixels share one item pixel, four in a row at 0.25. The trip passes
    // through a whole map pixel, so it may miss by the tolerance, counted in item pixels; at scale
    // 1 it must be exact.
    const struct {
        float scale;
        int tolerance;
    } cases[] = { { 1.0F, 0 }, { 0.5F, 1 }, { 0.25F, 2 } };
    const QPoint pixels[] = { { 0, 0 }, { 123, 77 }, { 479, 351 } };
    for (const auto& c : cases) {
        TWorldMapCamera camera;
        camera.setViewportOrigin({ 3200, 6400, 6 });
        camera.setScaleKeepingPoint(c.scale);
        for (const QPoint& pixel : pixels) {
            const QPoint back = itemPixelOf(camera, camera.mapPixelToSubfield(pixel));
            EXPECT_LE(std::abs(back.x() - pixel.x()), c.tolerance) << c.scale;
            EXPECT_LE(std::abs(back.y() - pixel.y()), c.tolerance) << c.scale;
        }
    }
}

TEST(WorldMapCameraTest, AlignAndCentreBringTheSubfieldUnderThePoint)
{
    TWorldMapCamera camera;
    camera.setSize({ 480, 352 });
    camera.setViewportOrigin({ 1000, 1000, 7 });
    // Aligning also takes over the floor of the subfield, here 6 instead of 7.
    camera.alignSubfieldToPoint({ 5000, 6000, 6 }, QPoint(100, 40));
    EXPECT_EQ(camera.getViewportOrigin().z, 6);
    EXPECT_EQ(camera.mapPixelToSubfield(QPoint(100, 40)), TWorldMapSubfieldCoordinate(5000, 6000, 6));
    camera.setScaleKeepingPoint(2.0F);
    camera.centerOnSubfield({ 4000, 4400, 7 });
    // (240, 176) is half of 480 x 352. At scale 2 the origin lies only 120 map pixels left of the
    // centre instead of 240, so centring has to reckon with the scale.
    EXPECT_EQ(camera.mapPixelToSubfield(QPoint(240, 176)), TWorldMapSubfieldCoordinate(4000, 4400, 7));
}

TEST(WorldMapCameraTest, GeometryIsInitialisedOnce)
{
    TWorldMapCamera camera;
    QSignalSpy initialised(&camera, &TWorldMapCamera::geometryIntialized);
    EXPECT_FALSE(camera.isGeometryInitialized());
    camera.setSize({ 480, 352 });
    // A later size is taken over, but the geometry must not be announced a second time.
    camera.setSize({ 500, 352 });
    EXPECT_TRUE(camera.isGeometryInitialized());
    EXPECT_EQ(initialised.size(), 1);
    EXPECT_EQ(camera.getSize(), QSize(500, 352));
}

TEST(WorldMapCameraTest, VisibleFieldsAndTheirPixels)
{
    TWorldMapCamera camera;
    camera.setSize({ 480, 352 });
    camera.setViewportOrigin({ 320, 640, 5 });
    const TWorldMapCuboid visible = camera.mapPixelRectToWorld();
    // In fields of 32 map pixels the origin is 320 / 32 = 10 and 640 / 32 = 20, and the item holds
    // 480 / 32 = 15 columns and 352 / 32 = 11 rows.
    EXPECT_EQ(visible.highestTopLeftCoordinate, TWorldMapCoordinate(10, 20, 5));
    EXPECT_EQ(visible.extent.x, 15);
    EXPECT_EQ(visible.extent.y, 11);
    EXPECT_EQ(visible.extent.z, 1);
    const TWorldMapCuboid ground = camera.mapPixelRectToGroundFloor();
    // Floor 7 is two below floor 5 and each floor shifts by one field, so the same pixels show
    // fields two further up and left: 10 - 2 = 8 and 20 - 2 = 18.
    EXPECT_EQ(ground.highestTopLeftCoordinate, TWorldMapCoordinate(8, 18, 7));
    EXPECT_EQ(ground.extent.x, 15);
    EXPECT_EQ(ground.extent.y, 11);
    // The visible fields cover the item exactly, also seen from the ground floor.
    EXPECT_EQ(camera.mapWorldRectToPixels(visible), QRect(0, 0, 480, 352));
    EXPECT_EQ(camera.mapWorldRectToPixels(ground), QRect(0, 0, 480, 352));
    camera.setScaleKeepingPoint(2.0F);
    // At scale 2 a field is 64 item pixels wide: 2 * 64 = 128 and 3 * 64 = 192.
    EXPECT_EQ(camera.mapWorldRectToPixels(TWorldMapCuboid({ 10, 20, 5 }, { 2, 3, 1 })).size(), QSize(128, 192));
}

TEST(WorldMapCameraViewportTest, LayerRangeIsClamped)
{
    // Floors are held to 0 to 15, and the clamped top wins over a smaller bottom: (16, 2) gives
    // top 15, and the bottom rises from 2 to 15.
    const struct {
        int32_t top;
        int32_t bottom;
        int32_t expectedTop;
        int32_t expectedBottom;
    } cases[] = { { 9, 4, 9, 9 }, { -3, 20, 0, 15 }, { 5, 8, 5, 8 }, { 16, 2, 15, 15 } };
    for (const auto& c : cases) {
        TWorldMapCameraViewport viewport;
        QSignalSpy changes(&viewport, &TWorldMapCameraViewport::viewportChanged);
        viewport.setLayerRange(c.top, c.bottom);
        EXPECT_EQ(viewport.getTopLayer(), c.expectedTop) << c.top << "," << c.bottom;
        EXPECT_EQ(viewport.getBottomLayer(), c.expectedBottom) << c.top << "," << c.bottom;
        EXPECT_GE(changes.size(), 1);
    }
}

TEST(WorldMapCameraViewportTest, CentreFloorStaysInTheLayerRange)
{
    TWorldMapCameraViewport viewport;
    viewport.setLayerRange(5, 8);
    viewport.setCenterSubfieldCoordinate({ 100, 200, 3 });
    EXPECT_EQ(viewport.getCenter(), TWorldMapSubfieldCoordinate(100, 200, 5));
    viewport.setCenterSubfieldCoordinate({ 100, 200, 12 });
    EXPECT_EQ(viewport.getCenter().z, 8);
    QSignalSpy changes(&viewport, &TWorldMapCameraViewport::viewportChanged);
    // 9 is clamped to 8, the floor already set, so the clamped value is what decides whether
    // anything changed.
    viewport.setCenterSubfieldCoordinate({ 100, 200, 9 });
    EXPECT_EQ(changes.size(), 0);
    // Narrowing the range moves the centre along.
    viewport.setLayerRange(2, 6);
    EXPECT_EQ(viewport.getCenter().z, 6);
}

TEST(WorldMapCameraViewportTest, CentreLiesInTheMiddleOfTheItem)
{
    const float scales[] = { 1.0F, 2.0F, 0.5F };
    for (float scale : scales) {
        TWorldMapCameraViewport viewport;
        viewport.setSize({ 400, 300 });
        viewport.setCenterSubfieldCoordinate({ 1000, 2000, 7 });
        // (200, 150) is the exact middle of 400 x 300, so zooming there must leave the centre
        // where it is.
        viewport.zoomAtPoint(scale, QPoint(200, 150));
        EXPECT_EQ(viewport.getCenter(), TWorldMapSubfieldCoordinate(1000, 2000, 7)) << scale;
        EXPECT_EQ(viewport.getTransformationMatrix().map(QPointF(1000 + 224, 2000 + 224)), QPointF(200, 150)) << scale;
    }
}

TEST(WorldMapCameraViewportTest, ZoomKeepsThePointUnderTheCursor)
{
    const struct {
        float scale;
        QPoint point;
    } cases[] = { { 2.0F, { 100, 50 } }, { 0.5F, { 390, 10 } }, { 4.0F, { 0, 299 } } };
    for (const auto& c : cases) {
        TWorldMapCameraViewport viewport;
        viewport.setSize({ 400, 300 });
        viewport.setCenterSubfieldCoordinate({ 1000, 2000, 7 });
        // The inverted matrix gives the map position under the cursor with its fraction. It has to
        // be taken before the zoom changes the matrix.
        const QPointF before = viewport.getTransformationMatrix().inverted().map(QPointF(c.point));
        viewport.zoomAtPoint(c.scale, c.point);
        EXPECT_EQ(viewport.getScaleFactor(), c.scale);
        const QPointF after = viewport.getTransformationMatrix().inverted().map(QPointF(c.point));
        // The centre moves in whole map pixels.
        EXPECT_LE(std::abs(after.x() - before.x()), 1.0) << c.scale;
        EXPECT_LE(std::abs(after.y() - before.y()), 1.0) << c.scale;
    }
}

TEST(WorldMapCameraViewportTest, VisibleVolume)
{
    TWorldMapCameraViewport viewport;
    EXPECT_EQ(viewport.getVisibleVolume().extent.x, 0);
    viewport.setCenterSubfieldCoordinate({ 1000, 1000, 7 });
    // A centre alone makes nothing visible; without a size the volume stays empty.
    const TWorldMapCuboid unknownSize = viewport.getVisibleVolume();
    EXPECT_EQ(unknownSize.highestTopLeftCoordinate, TWorldMapCoordinate(0, 0, 0));
    EXPECT_EQ(unknownSize.extent.x, 0);
    EXPECT_EQ(unknownSize.extent.z, 0);

    viewport.setLayerRange(7, 7);
    viewport.setSize({ 320, 320 });
    viewport.setCenterSubfieldCoordinate({ 3200, 3200, 7 });
    TWorldMapCuboid volume = viewport.getVisibleVolume();
    // The window reaches 160 map pixels to each side: 3200 - 160 = 3040, and 3040 / 32 is exactly
    // 95, so ten whole fields fit.
    EXPECT_EQ(volume.highestTopLeftCoordinate, TWorldMapCoordinate(95, 95, 7));
    EXPECT_EQ(volume.extent.x, 10);
    EXPECT_EQ(volume.extent.y, 10);
    EXPECT_EQ(volume.extent.z, 1);

    // The extra fields are given as left, right, top, bottom. The window now runs from 3050 to
    // 3370 and touches columns 95 to 105, eleven of them; one more on the left starts it at 94,
    // and three more rows on top start it at 95 - 3 = 92.
    viewport.setAdditionalColumnsAndRows(1, 2, 3, 4);
    viewport.setCenterSubfieldCoordinate({ 3210, 3200, 7 });
    volume = viewport.getVisibleVolume();
    EXPECT_EQ(volume.highestTopLeftCoordinate, TWorldMapCoordinate(94, 92, 7));
    // A window that ends inside a field shows that field too.
    EXPECT_EQ(volume.extent.x, 1 + 11 + 2);
    EXPECT_EQ(volume.extent.y, 3 + 10 + 4);

    viewport.setLayerRange(5, 9);
    volume = viewport.getVisibleVolume();
    EXPECT_EQ(volume.highestTopLeftCoordinate.z, 5);
    EXPECT_EQ(volume.extent.z, 5);
}

} // namespace quarn::worldmap::tests
