/*
 * Tests the value objects that carry fields, map pixels and boxes of fields to QML. Each object
 * comes from a static create function or a getter and is held in a unique pointer here, since a
 * result with JavaScript ownership has no C++ owner. The coordinate tests cover comparison by
 * value, null arguments and the rule that a signal is sent only when a value really changes. The
 * cuboid tests cover how an index is turned into a field, with each lower floor shifted by one
 * field on both axes.
 */
#include "qmlcomponents/TWorldMapCoordinateQmlType.h"
#include "qmlcomponents/TWorldMapCuboidQmlType.h"
#include "qmlcomponents/TWorldMapSubfieldCoordinateQmlType.h"

#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <tuple>
#include <vector>

using namespace quarn::qmlcomponents;
using quarn::worldmap::TWorldMapCoordinate;
using quarn::worldmap::TWorldMapCuboid;
using quarn::worldmap::TWorldMapExtent;
using quarn::worldmap::TWorldMapSubfieldCoordinate;

namespace {

std::unique_ptr<TWorldMapCoordinateQmlType> fieldAt(int x, int y, int z)
{
    return std::unique_ptr<TWorldMapCoordinateQmlType>(TWorldMapCoordinateQmlType::create({ x, y, z }));
}

TEST(TWorldMapCoordinateQmlType, DistanceCountsFieldsOverXAndYTruncated)
{
    struct TCase {
        TWorldMapCoordinate from;
        TWorldMapCoordinate to;
        int distance;
    };
    // The floor does not count: (3, 4) gives 5 although the floors differ by 2. The diagonal step,
    // about 1.41, is cut to 1. The last case spans more than an int can hold, so the result must
    // stop at INT_MAX instead of overflowing.
    const std::vector<TCase> cases = {
        { { 0, 0, 7 }, { 3, 4, 9 }, 5 },
        { { 0, 0, 7 }, { 1, 1, 7 }, 1 },
        { { 5, 5, 7 }, { 5, 5, 0 }, 0 },
        { { 100, 200, 7 }, { 90, 200, 7 }, 10 },
        { { INT_MIN, 0, 7 }, { INT_MAX, 0, 7 }, INT_MAX },
    };
    for (const TCase& c : cases) {
        const auto from = fieldAt(c.from.x, c.from.y, c.from.z);
        const auto to = fieldAt(c.to.x, c.to.y, c.to.z);
        EXPECT_EQ(from->distanceTo(to.get()), c.distance) << c.from << " to " << c.to;
    }
    // Null gives 0, the same as for an equal field, so a caller cannot tell the two apart by the
    // distance.
    EXPECT_EQ(fieldAt(1, 1, 7)->distanceTo(nullptr), 0);
}

TEST(TWorldMapCoordinateQmlType, EqualityAndChangeSignals)
{
    const auto a = fieldAt(100, 200, 7);
    EXPECT_TRUE(a->equals(fieldAt(100, 200, 7).get()));
    EXPECT_FALSE(a->equals(fieldAt(100, 200, 6).get()));
    EXPECT_FALSE(a->equals(nullptr));
    EXPECT_EQ(QQmlEngine::objectOwnership(a.get()), QQmlEngine::JavaScriptOwnership);

    QSignalSpy changed(a.get(), &TWorldMapCoordinateQmlType::coordinateChanged);
    // Writing back the values already held must not signal; a QML binding would otherwise be
    // evaluated again for nothing.
    a->setX(100);
    a->setY(200);
    a->setZ(7);
    EXPECT_EQ(changed.count(), 0);
    a->setX(101);
    a->setZ(8);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(a->getCoordinate(), TWorldMapCoordinate(101, 200, 8));
}

TEST(TWorldMapSubfieldCoordinateQmlType, EqualityAndChangeSignals)
{
    std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> point(
        TWorldMapSubfieldCoordinateQmlType::create(TWorldMapSubfieldCoordinate(3200, 6400, 7)));
    TWorldMapSubfieldCoordinateQmlType same;
    same.setSubfieldX(3200);
    same.setSubfieldY(6400);
    same.setZ(7);
    EXPECT_TRUE(point->equals(&same));
    EXPECT_FALSE(point->equals(nullptr));
    // One map pixel of difference is enough, even though both points lie in the same field.
    same.setSubfieldY(6401);
    EXPECT_FALSE(point->equals(&same));

    QSignalSpy changed(point.get(), &TWorldMapSubfieldCoordinateQmlType::coordinateChanged);
    point->setSubfieldX(3200);
    point->setCoordinate(TWorldMapSubfieldCoordinate(3200, 6400, 7));
    EXPECT_EQ(changed.count(), 0);
    // Replacing three values in one call sends one signal, where the separate setters would send
    // one each.
    point->setCoordinate(TWorldMapSubfieldCoordinate(1, 2, 3));
    EXPECT_EQ(changed.count(), 1);
}

TEST(TWorldMapCuboidQmlType, FieldsAreCountedColumnFirstFromTheHighestFloorDown)
{
    std::unique_ptr<TWorldMapCuboidQmlType> cuboid(
        TWorldMapCuboidQmlType::create(TWorldMapCuboid({ 100, 200, 6 }, TWorldMapExtent(2, 3, 2))));
    // Rows run fastest, then columns, then floors. With 2 columns and 3 rows a floor holds 6
    // fields, so index 5 is column 1, row 2 of floor 6. Index 6 starts floor 7, whose corner is
    // shifted from (100, 200) to (99, 199). Index 11 is column 1, row 2 there: (100, 201).
    const std::vector<std::pair<int, TWorldMapCoordinate>> cases = {
        { 0, { 100, 200, 6 } },
        { 1, { 100, 201, 6 } },
        { 3, { 101, 200, 6 } },
        { 5, { 101, 202, 6 } },
        { 6, { 99, 199, 7 } },
        { 11, { 100, 201, 7 } },
    };
    for (const auto& [index, expected] : cases) {
        std::unique_ptr<TWorldMapCoordinateQmlType> found(
            cuboid->calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(index));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->getCoordinate(), expected) << index;
        EXPECT_EQ(QQmlEngine::objectOwnership(found.get()), QQmlEngine::JavaScriptOwnership);
    }

    std::unique_ptr<TWorldMapCoordinateQmlType> corner(cuboid->getHighestTopLeftCoordinate());
    std::unique_ptr<TWorldMapCoordinateQmlType> farCorner(cuboid->getLowestBottomRightCoordinate());
    std::unique_ptr<TWorldMapCoordinateQmlType> extent(cuboid->getExtent());
    std::unique_ptr<TWorldMapCoordinateQmlType> again(cuboid->getExtent());
    EXPECT_EQ(corner->getCoordinate(), TWorldMapCoordinate(100, 200, 6));
    // This corner is the first one plus the extent, (100 + 2, 200 + 3, 6 + 2). It lies just past
    // the last field and leaves out the shift between floors.
    EXPECT_EQ(farCorner->getCoordinate(), TWorldMapCoordinate(102, 203, 8));
    EXPECT_EQ(extent->getCoordinate(), TWorldMapCoordinate(2, 3, 2));
    // Two reads must give two objects; one shared object would be deleted twice by these pointers.
    EXPECT_NE(extent, again);
}

TEST(TWorldMapCuboidQmlType, EmptyVolumeHasNoFieldToGive)
{
    std::unique_ptr<TWorldMapCuboidQmlType> empty(TWorldMapCuboidQmlType::create(TWorldMapCuboid()));
    // Even index 0 is out of range in an empty volume, so callers have to expect null.
    EXPECT_EQ(empty->calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(0), nullptr);
}

} // namespace
