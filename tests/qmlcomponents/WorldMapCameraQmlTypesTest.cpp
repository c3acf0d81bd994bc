/*
 * Tests the objects through which QML reads and moves the map camera, and the separate viewport
 * type that converts between view pixels and map positions. The camera tests wrap a shared camera,
 * act through the wrapper and compare the camera's own state, often counting change signals as
 * well. The viewport tests start from one centred 400 × 300 view. Positions cross the interface as
 * heap objects, so the helpers wrap them in unique pointers and compare plain values. The last
 * camera test makes the same calls from a QML component. Throughout, a field is 32 map pixels wide
 * and a floor change shifts the view by 32 pixels on both axes.
 */
#include "qmlcomponents/TWorldMapCameraQmlType.h"
#include "qmlcomponents/TWorldMapCameraViewportQmlType.h"
#include "worldmap/TWorldMapCamera.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quarn::worldmap {

// For the expectations: equal map pixels and floor.
bool operator==(const TWorldMapSubfieldCoordinate& a, const TWorldMapSubfieldCoordinate& b)
{
    // Stands in the coordinate's own namespace, because argument-dependent lookup is how
    // GoogleTest's EXPECT_EQ finds it.
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace quarn::worldmap

using namespace quarn::qmlcomponents;
using quarn::worldmap::TWorldMapCamera;
using quarn::worldmap::TWorldMapCoordinate;
using quarn::worldmap::TWorldMapSubfieldCoordinate;

namespace {

// The view is 400 × 300, so its middle is pixel (200, 150). No scale is set here, and the
// expectations count one view pixel as one map pixel.
std::shared_ptr<TWorldMapCamera> cameraAt(const TWorldMapSubfieldCoordinate& origin)
{
    auto camera = std::make_shared<TWorldMapCamera>();
    camera->setViewportOrigin(origin);
    camera->setSize({ 400, 300 });
    return camera;
}

// The object has no QObject parent to delete it, so the unique pointer does. A temporary made in a
// call's argument lives until that whole statement ends.
std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> subfieldObject(int x, int y, int z)
{
    return std::unique_ptr<TWorldMapSubfieldCoordinateQmlType>(
        TWorldMapSubfieldCoordinateQmlType::create(TWorldMapSubfieldCoordinate(x, y, z)));
}

TEST(TWorldMapCameraQmlType, LayerChangeKeepsTheTopLeftLayerPixelAndAlwaysSignals)
{
    const auto camera = cameraAt({ 1000, 2000, 7 });
    TWorldMapCameraQmlType cameraType(camera);
    QSignalSpy changed(&cameraType, &TWorldMapCameraQmlType::cameraViewportChanged);

    // Floor 20 is limited to 15, the lowest. That is 8 floors below 7, so the origin moves by 8 ×
    // 32 = 256: 1000 - 256 = 744 and 2000 - 256 = 1744.
    cameraType.changeLayerWithIsometricProjection(20);
    EXPECT_EQ(camera->getViewportOrigin(), TWorldMapSubfieldCoordinate(744, 1744, 15));
    EXPECT_GE(changed.count(), 1);

    changed.clear();
    const QMatrix4x4 matrix = camera->getViewMatrix();
    // Already on floor 15: origin and matrix stay as they are, yet one signal is still sent.
    cameraType.changeLayerWithIsometricProjection(15);
    EXPECT_EQ(camera->getViewportOrigin(), TWorldMapSubfieldCoordinate(744, 1744, 15));
    EXPECT_EQ(camera->getViewMatrix(), matrix);
    EXPECT_EQ(changed.count(), 1);

    // Limited to floor 0. Going up 15 floors adds 15 × 32 = 480: 744 + 480 = 1224.
    cameraType.changeLayerWithIsometricProjection(-4);
    EXPECT_EQ(camera->getViewportOrigin(), TWorldMapSubfieldCoordinate(1224, 2224, 0));
}

TEST(TWorldMapCameraQmlType, TopLeftObjectIsOwnedAndSteersTheCamera)
{
    const auto camera = cameraAt({ 100, 200, 7 });
    TWorldMapCameraQmlType cameraType(camera);
    TWorldMapSubfieldCoordinateQmlType* topLeft = cameraType.getTopLeftSubfieldCoordinate();
    ASSERT_NE(topLeft, nullptr);
    EXPECT_EQ(topLeft->getCoordinate(), TWorldMapSubfieldCoordinate(100, 200, 7));
    // The wrapper keeps this object and hands out the same one again, so the JavaScript garbage
    // collector must not own it.
    EXPECT_NE(QQmlEngine::objectOwnership(topLeft), QQmlEngine::JavaScriptOwnership);

    // The camera moved elsewhere: the next read refreshes the same object without moving the camera back.
    camera->setViewportOrigin({ 300, 400, 6 });
    EXPECT_EQ(cameraType.getTopLeftSubfieldCoordinate(), topLeft);
    EXPECT_EQ(topLeft->getCoordinate(), TWorldMapSubfieldCoordinate(300, 400, 6));
    EXPECT_EQ(camera->getViewportOrigin(), TWorldMapSubfieldCoordinate(300, 400, 6));

    QSignalSpy changed(&cameraType, &TWorldMapCameraQmlType::cameraViewportChanged);
    // Writing one axis moves the camera at once. The other values come from the refreshed object,
    // so y stays 400 and the floor stays 6.
    topLeft->setSubfieldX(320);
    EXPECT_EQ(camera->getViewportOrigin(), TWorldMapSubfieldCoordinate(320, 400, 6));
    EXPECT_GE(changed.count(), 1);

    changed.clear();
    const auto same = subfieldObject(320, 400, 6);
    // The comparison is by value: another object with the camera's present origin is no change,
    // and null is ignored, so neither call signals.
    cameraType.setTopLeftSubfieldCoordinate(same.get());
    cameraType.setTopLeftSubfieldCoordinate(nullptr);
    EXPECT_EQ(changed.count(), 0);
    const auto other = subfieldObject(0, 32, 5);
    cameraType.setTopLeftSubfieldCoordinate(other.get());
    EXPECT_EQ(camera->getViewportOrigin(), TWorldMapSubfieldCoordinate(0, 32, 5));
    EXPECT_EQ(changed.count(), 1);
}

TEST(TWorldMapCameraQmlType, ScaleKeepsTheMapPointUnderTheReferencePoint)
{
    const auto camera = cameraAt({ 100, 200, 7 });
    TWorldMapCameraQmlType cameraType(camera);
    cameraType.setReferencePoint(QPoint(120, 80));
    // At scale 1 the map pixel is the origin plus the point: 100 + 120 = 220 and 200 + 80 = 280.
    EXPECT_EQ(camera->getReferenceSubfield(), TWorldMapSubfieldCoordinate(220, 280, 7));

    const TWorldMapSubfieldCoordinate before = camera->mapPixelToSubfield(QPoint(120, 80));
    // At scale 2 the point lies only 60 and 40 map pixels from the corner, so the origin has to
    // move to (160, 240) for (220, 280) to stay under it.
    cameraType.setScaleFactor(2.0F);
    EXPECT_EQ(cameraType.getScaleFactor(), 2.0F);
    EXPECT_EQ(camera->mapPixelToSubfield(QPoint(120, 80)), before);

    QSignalSpy changed(&cameraType, &TWorldMapCameraQmlType::cameraViewportChanged);
    cameraType.setScaleFactor(2.0F);
    EXPECT_EQ(changed.count(), 0);
}

TEST(TWorldMapCameraQmlType, FieldUnderAPoint)
{
    const auto camera = cameraAt({ 100, 200, 7 });
    TWorldMapCameraQmlType cameraType(camera);
    // With the origin at (100, 200), the point (40, 70) is map pixel (140, 270), which is field
    // (4, 8) after dividing by 32 and dropping the rest. The point (27, 23) is map pixel (127,
    // 223), the last one still inside field (3, 6).
    const struct {
        QPoint point;
        TWorldMapCoordinate field;
    } cases[] = { { { 0, 0 }, { 3, 6, 7 } }, { { 40, 70 }, { 4, 8, 7 } }, { { 27, 23 }, { 3, 6, 7 } } };
    for (const auto& c : cases) {
        // Unlike the top left object, this result is a new one given to the caller. JavaScript
        // would collect it; in C++ the unique pointer has to.
        std::unique_ptr<TWorldMapCoordinateQmlType> field(cameraType.coordinateAtPoint(c.point));
        EXPECT_EQ(field->getCoordinate(), c.field) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(QQmlEngine::objectOwnership(field.get()), QQmlEngine::JavaScriptOwnership);
    }
}

TEST(TWorldMapCameraQmlType, DraggingMovesRelativeToWhereTheReferencePointWasSet)
{
    const auto camera = cameraAt({ 100, 200, 7 });
    TWorldMapCameraQmlType cameraType(camera);
    cameraType.setReferencePoint(QPoint(50, 50));
    // The reference point holds map pixel (150, 250). The new origin is that plus the distance
    // minus the point: 150 + 10 - 50 = 110 and 250 + 20 - 50 = 220. Adding the second distance to
    // this result would give (130, 260) instead.
    cameraType.moveDistanceRelativeToReferencePoint(QPoint(10, 20));
    EXPECT_EQ(camera->getViewportOrigin(), TWorldMapSubfieldCoordinate(110, 220, 7));
    // The distance counts from the reference point's map pixel, not from the last move.
    cameraType.moveDistanceRelativeToReferencePoint(QPoint(20, 40));
    EXPECT_EQ(camera->getViewportOrigin(), TWorldMapSubfieldCoordinate(120, 240, 7));
}

TEST(TWorldMapCameraQmlType, DelayedCentringRunsOnTheNextTurnUnlessTheObjectIsGone)
{
    const auto camera = cameraAt({ 0, 0, 7 });
    const auto target = subfieldObject(3200, 6400, 7);
    {
        TWorldMapCameraQmlType cameraType(camera);
        // The position is taken at the time of the call, so the later setSubfieldX(0) does not
        // change where the camera goes. The null request after it does not cancel this one.
        cameraType.centerAtSubfieldCoordinateDelayed(target.get());
        cameraType.centerAtSubfieldCoordinateDelayed(nullptr);
        target->setSubfieldX(0);
        // Nothing may move before the event loop runs.
        EXPECT_EQ(camera->getViewportOrigin(), TWorldMapSubfieldCoordinate(0, 0, 7));
        QCoreApplication::processEvents();
        EXPECT_EQ(camera->mapPixelToSubfield(QPoint(200, 150)), TWorldMapSubfieldCoordinate(3200, 6400, 7));
    }
    {
        auto cameraType = std::make_unique<TWorldMapCameraQmlType>(camera);
        // The position object is already gone when this statement ends, so the request cannot
        // depend on it.
        cameraType->centerAtSubfieldCoordinateDelayed(subfieldObject(0, 0, 7).get());
        // Destroying the wrapper drops its pending request. The camera outlives it and must still
        // show the centre set in the first block.
        cameraType.reset();
        QCoreApplication::processEvents();
        EXPECT_EQ(camera->mapPixelToSubfield(QPoint(200, 150)), TWorldMapSubfieldCoordinate(3200, 6400, 7));
    }
}

// A 400 × 300 view centred on (1000, 2000) of floor 7: the centre lies at pixel (200, 150).
std::unique_ptr<TWorldMapCameraViewportQmlType> centredViewport()
{
    auto viewport = std::make_unique<TWorldMapCameraViewportQmlType>();
    viewport->setSize({ 400, 300 });
    viewport->setCenterSubfieldCoordinate(subfieldObject(1000, 2000, 7).get());
    return viewport;
}

// The object passed in is a temporary that lives just long enough for the conversion, which gives
// its result by value.
QPoint pixelOf(const TWorldMapCameraViewportQmlType& viewport, int x, int y, int z)
{
    return viewport.convertSubfieldCoordinateToStretchedPixelCoordinate(subfieldObject(x, y, z).get());
}

// Takes ownership of a returned object and deletes it after copying its value, so a conversion can
// be compared in one expression without leaking.
TWorldMapSubfieldCoordinate taken(TWorldMapSubfieldCoordinateQmlType* pObject)
{
    const std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> object(pObject);
    return object->getCoordinate();
}

TEST(TWorldMapCameraViewportQmlType, ConversionsBetweenViewPixelsAndTheMap)
{
    const auto viewport = centredViewport();
    EXPECT_EQ(pixelOf(*viewport, 1000, 2000, 7), QPoint(200, 150));
    EXPECT_EQ(taken(viewport->convertToWorldMapSubfieldCoordinate(QPoint(200, 150))),
        TWorldMapSubfieldCoordinate(1000, 2000, 7));
    // Half the view size away from the centre: 1000 - 200 = 800 and 2000 - 150 = 1850 here, 1200
    // and 2150 at the opposite corner.
    EXPECT_EQ(taken(viewport->getCenterLayerTopLeftSubfieldCoordinate()), TWorldMapSubfieldCoordinate(800, 1850, 7));
    EXPECT_EQ(
        taken(viewport->getCenterLayerBottomRightSubfieldCoordinate()), TWorldMapSubfieldCoordinate(1200, 2150, 7));
    EXPECT_EQ(taken(viewport->getCenterSubfieldCoordinate()), TWorldMapSubfieldCoordinate(1000, 2000, 7));

    std::unique_ptr<TWorldMapCoordinateQmlType> field(TWorldMapCoordinateQmlType::create({ 31, 62, 7 }));
    // A field converts by its top left map pixel: (31 × 32, 62 × 32) = (992, 1984), less the
    // view's corner (800, 1850), gives (192, 134).
    EXPECT_EQ(viewport->convertCoordinateToStretchedPixelCoordinate(field.get()), QPoint(192, 134));
    // Null has no position, so (-1, -1) stands for "no pixel", which is outside the view.
    EXPECT_EQ(viewport->convertCoordinateToStretchedPixelCoordinate(nullptr), QPoint(-1, -1));
    EXPECT_EQ(viewport->convertSubfieldCoordinateToStretchedPixelCoordinate(nullptr), QPoint(-1, -1));
}

TEST(TWorldMapCameraViewportQmlType, SizeAndScaleKeepTheCentreInTheMiddle)
{
    const auto viewport = centredViewport();
    QSignalSpy changed(viewport.get(), &TWorldMapCameraViewportQmlType::viewportChanged);

    // A resized view must not convert around the old middle.
    viewport->setSize({ 600, 400 });
    EXPECT_EQ(pixelOf(*viewport, 1000, 2000, 7), QPoint(300, 200));
    EXPECT_EQ(changed.count(), 1);
    // Setting an equal size or scale must stay silent; the count rises only with a real change.
    viewport->setSize({ 600, 400 });
    EXPECT_EQ(changed.count(), 1);

    viewport->setScaleFactor(2.0F);
    EXPECT_EQ(viewport->getScaleFactor(), 2.0F);
    EXPECT_EQ(pixelOf(*viewport, 1000, 2000, 7), QPoint(300, 200));
    // Ten map pixels right of the centre are twenty view pixels at scale 2: 300 + 20 = 320.
    EXPECT_EQ(pixelOf(*viewport, 1010, 2000, 7), QPoint(320, 200));
    EXPECT_EQ(changed.count(), 2);
    viewport->setScaleFactor(2.0F);
    EXPECT_EQ(changed.count(), 2);

    // One side that is zero or negative makes the whole size (0, 0), even when the other side is
    // usable.
    const QSize flat[] = { { 0, 300 }, { 300, -5 }, { -1, -1 } };
    for (const QSize& size : flat) {
        viewport->setSize(size);
        EXPECT_EQ(viewport->getSize(), QSize(0, 0)) << size.width() << "x" << size.height();
    }
}

TEST(TWorldMapCameraViewportQmlType, MovingAPointUnderAPixelAndChangingFloors)
{
    const auto viewport = centredViewport();
    const auto target = subfieldObject(1100, 2050, 7);
    // To put (1100, 2050) on the view's top left pixel, the centre must lie half a view further:
    // 1100 + 200 = 1300 and 2050 + 150 = 2200.
    viewport->moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(target.get(), QPoint(0, 0));
    EXPECT_EQ(taken(viewport->getCenterSubfieldCoordinate()), TWorldMapSubfieldCoordinate(1300, 2200, 7));
    EXPECT_EQ(pixelOf(*viewport, 1100, 2050, 7), QPoint(0, 0));
    viewport->moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(nullptr, QPoint(10, 10));
    EXPECT_EQ(taken(viewport->getCenterSubfieldCoordinate()), TWorldMapSubfieldCoordinate(1300, 2200, 7));

    // Two floors up adds 2 × 32 = 64 to both axes, and the moved centre stays on the middle pixel.
    viewport->translateToLayer(5);
    EXPECT_EQ(taken(viewport->getCenterSubfieldCoordinate()), TWorldMapSubfieldCoordinate(1364, 2264, 5));
    EXPECT_EQ(pixelOf(*viewport, 1364, 2264, 5), QPoint(200, 150));

    // Smaller numbers are higher floors. The centre on floor 5 would lie above the new top, so it
    // is pulled down to 9.
    viewport->setTopLayer(9);
    EXPECT_EQ(viewport->getTopLayer(), 9);
    EXPECT_EQ(viewport->getBottomLayer(), 15);
    EXPECT_EQ(taken(viewport->getCenterSubfieldCoordinate()).z, 9);
    // The bottom may not rise above the top, so 4 becomes 9.
    viewport->setBottomLayer(4);
    EXPECT_EQ(viewport->getBottomLayer(), 9);
}

TEST(TWorldMapCameraViewportQmlType, VolumeWithAdditionalColumnsAndRows)
{
    const auto viewport = centredViewport();
    // Equal top and bottom floors leave a volume one floor deep, so the expected extent below has
    // 1 as its last value.
    viewport->setTopLayer(7);
    viewport->setBottomLayer(7);
    QSignalSpy changed(viewport.get(), &TWorldMapCameraViewportQmlType::viewportChanged);
    // The counts mean left, right, top and bottom: the corner moves from (25, 57) to (25 - 1, 57 -
    // 3), and the other two only enlarge the extent. All four set together send one signal.
    viewport->setAdditionalColumnsAndRows(1, 2, 3, 4);
    EXPECT_EQ(changed.count(), 1);

    std::unique_ptr<TWorldMapCuboidQmlType> volume(viewport->getVolume());
    EXPECT_EQ(QQmlEngine::objectOwnership(volume.get()), QQmlEngine::JavaScriptOwnership);
    std::unique_ptr<TWorldMapCoordinateQmlType> corner(volume->getHighestTopLeftCoordinate());
    std::unique_ptr<TWorldMapCoordinateQmlType> extent(volume->getExtent());
    // Fields 25..37 by 57..67 are in view (800..1200 by 1850..2150 in map pixels), widened by the extra counts.
    EXPECT_EQ(corner->getCoordinate(), TWorldMapCoordinate(24, 54, 7));
    EXPECT_EQ(extent->getCoordinate(), TWorldMapCoordinate(1 + 13 + 2, 3 + 11 + 4, 1));
}

// The objects answer QML's calls: their pointer arguments and results cross the engine.
TEST(TWorldMapCameraQmlTypes, AnswerFromQml)
{
    // The application's registration makes the coordinate types known by name, as here.
    qRegisterMetaType<TWorldMapCoordinateQmlType*>();
    qRegisterMetaType<TWorldMapSubfieldCoordinateQmlType*>();
    QQmlEngine engine;
    const auto camera = cameraAt({ 1000, 2000, 7 });
    TWorldMapCameraQmlType cameraType(camera);
    const auto viewport = centredViewport();
    // A context property does not pass ownership to the engine; both objects remain with this test
    // and are destroyed before the engine declared above them.
    engine.rootContext()->setContextProperty(QStringLiteral("mapCamera"), &cameraType);
    engine.rootContext()->setContextProperty(QStringLiteral("mapView"), viewport.get());

    QQmlComponent component(&engine);
    component.setData(R"(import QtQuick 2.15
        QtObject {
            property int topLeftX: 0
            property point centrePixel
            property point nullPixel
            property int fieldX: 0
            property int viewSizeWidth: -1
            Component.onCompleted: {
                mapCamera.changeLayerWithIsometricProjection(20)
                topLeftX = mapCamera.topLeftSubfieldCoordinate.subfieldX
                fieldX = mapCamera.coordinateAtPoint(Qt.point(0, 0)).x
                centrePixel = mapView.convertSubfieldCoordinateToStretchedPixelCoordinate(mapView.centerSubfieldCoordinate)
                nullPixel = mapView.convertCoordinateToStretchedPixelCoordinate(null)
                mapView.size = Qt.size(0, 300)
                viewSizeWidth = mapView.size.width
            }
        })",
        QUrl(QStringLiteral("qrc:/cameraprobe.qml")));
    // Component.onCompleted has run by the time create() returns, so the properties can be read at
    // once. The caller owns the created object.
    const std::unique_ptr<QObject> probe(component.create());
    ASSERT_NE(probe, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(probe->property("topLeftX").toInt(), 744);
    // Integer division: pixel 744 lies in field 23, which starts at 736.
    EXPECT_EQ(probe->property("fieldX").toInt(), 744 / 32);
    // Taken in the script before the view is resized to nothing; after that the middle would no
    // longer be (200, 150).
    EXPECT_EQ(probe->property("centrePixel").toPoint(), QPoint(200, 150));
    EXPECT_EQ(probe->property("nullPixel").toPoint(), QPoint(-1, -1));
    // The property starts at -1, so 0 shows that the script got to its last line and read the
    // flattened size back.
    EXPECT_EQ(probe->property("viewSizeWidth").toInt(), 0);
}

} // namespace
