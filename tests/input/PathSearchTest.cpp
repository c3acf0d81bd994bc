#include "input/PathSearch.h"
#include "input/Container.h"

#include <gtest/gtest.h>

#include <map>

using namespace quarn::input;
using quarn::creatures::ECreatureMoveDirection;
using quarn::worldmap::TWorldMapCoordinate;

namespace {

constexpr int32_t pathTestStartX = 1000;
constexpr int32_t pathTestStartY = 1000;
constexpr int32_t pathTestFloor = 7;
constexpr uint8_t pathTestGround = 100;

using TPathTestOffset = std::pair<int32_t, int32_t>;

// A synthetic cost grid: open ground everywhere except the listed fields (relative to the start), which cost 255.
class TPathTestMap {
public:
    explicit TPathTestMap(const std::vector<TPathTestOffset>& blocked)
    {
        for (const auto& [x, y] : blocked)
            m_costs[{ pathTestStartX + x, pathTestStartY + y }] = 255;
    }

    TWaypointCostLookup lookup()
    {
        return [this](const TWorldMapCoordinate& field) {
            ++lookups;
            const auto it = m_costs.find({ field.x, field.y });
            return it == m_costs.end() ? pathTestGround : it->second;
        };
    }

    int lookups = 0;

private:
    std::map<std::pair<int32_t, int32_t>, uint8_t> m_costs;
};

std::vector<TPathTestOffset> ringAround(int32_t cx, int32_t cy)
{
    std::vector<TPathTestOffset> ring;
    for (int32_t x = cx - 1; x <= cx + 1; ++x)
        for (int32_t y = cy - 1; y <= cy + 1; ++y)
            if (x != cx || y != cy)
                ring.emplace_back(x, y);
    return ring;
}

enum : int { N = 0, NE = 1, E = 2, SE = 3, S = 4, SW = 5, W = 6, NW = 7 };

std::vector<ECreatureMoveDirection> steps(std::initializer_list<int> directions)
{
    std::vector<ECreatureMoveDirection> path;
    for (int direction : directions)
        path.push_back(ECreatureMoveDirection(direction));
    return path;
}

std::vector<ECreatureMoveDirection> repeated(int direction, size_t count)
{
    return std::vector<ECreatureMoveDirection>(count, ECreatureMoveDirection(direction));
}

} // namespace

namespace quarn::creatures {
// Readable failures: the direction's number.
void PrintTo(ECreatureMoveDirection direction, std::ostream* out)
{
    *out << int(direction);
}
} // namespace quarn::creatures

TEST(PathSearch, EdgeCasesGiveTheExactPath)
{
    struct TRow {
        const char* name;
        int32_t dx, dy, dz;
        std::vector<TPathTestOffset> blocked;
        std::vector<TPathTestOffset> temporarilyBlocked;
        bool stepOnto;
        bool shortcut;
        int32_t result;
        std::vector<ECreatureMoveDirection> path;
        // Neighbours and range checks are answered without reading a single cost.
        bool readsMap;
    };
    const std::vector<TRow> rows {
        { "110 east is searched", 110, 0, 0, {}, {}, false, false, 2, repeated(E, 8), true },
        { "111 east is out of range", 111, 0, 0, {}, {}, false, false, -3, {}, false },
        { "111 north is out of range", 0, -111, 0, {}, {}, false, false, -3, {}, false },
        { "higher floor", 3, 0, -1, {}, {}, false, false, -1, {}, false },
        { "lower floor", 3, 0, 1, {}, {}, false, false, -2, {}, false },
        { "already there", 0, 0, 0, {}, {}, false, false, 0, {}, false },
        { "blocked field north, unchecked", 0, -1, 0, { { 0, -1 } }, {}, false, false, 1, steps({ N }), false },
        { "diagonal with shortcut", 1, -1, 0, {}, {}, false, true, 1, steps({ NE }), false },
        { "diagonal without shortcut: two orthogonal steps", 1, -1, 0, {}, {}, false, false, 1, steps({ N, E }), true },
        { "ten east: eight steps", 10, 0, 0, {}, {}, false, false, 2, repeated(E, 8), true },
        { "twelve south: six steps", 0, 12, 0, {}, {}, false, false, 2, repeated(S, 6), true },
        { "three west: the whole way", -3, 0, 0, {}, {}, false, false, 1, repeated(W, 3), true },
        { "seven south-west: cut at ten orthogonal steps", -7, 7, 0, {}, {}, false, false, 2,
            steps({ W, W, S, S, W, S, W, W, S, S }), true },
        { "blocked destination, no step onto", 2, 0, 0, { { 2, 0 } }, {}, false, false, 1, steps({ E }), true },
        { "blocked destination, step onto", 2, 0, 0, { { 2, 0 } }, {}, true, false, 1, steps({ E, E }), true },
        { "blocked diagonal neighbour", 1, 1, 0, { { 1, 1 } }, {}, false, false, 1, steps({ S }), true },
        { "enclosed destination", 3, 0, 0, ringAround(3, 0), {}, false, false, -4, {}, true },
        { "wall with a gap", 4, 0, 0, { { 2, -2 }, { 2, -1 }, { 2, 0 }, { 2, 1 } }, {}, false, false, 1,
            steps({ S, S, E, E, E, N, N, E }), true },
        { "temporarily blocked start and destination stay open", 3, 0, 0, {}, { { 0, 0 }, { 3, 0 } }, false, false, 1,
            repeated(E, 3), true },
        { "temporarily blocked field is walked around", 2, 0, 0, {}, { { 1, 0 } }, false, false, 1,
            steps({ S, E, E, N }), true },
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.name);
        TPathTestMap map(row.blocked);
        std::set<TWorldMapCoordinate> temporarilyBlocked;
        for (const auto& [x, y] : row.temporarilyBlocked)
            temporarilyBlocked.insert(TWorldMapCoordinate(pathTestStartX + x, pathTestStartY + y, pathTestFloor));
        std::vector<ECreatureMoveDirection> path;
        const int32_t result
            = findPath(pathTestStartX, pathTestStartY, pathTestFloor, pathTestStartX + row.dx, pathTestStartY + row.dy,
                pathTestFloor + row.dz, row.stepOnto, path, row.shortcut, map.lookup(), temporarilyBlocked);
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(path, row.path);
        EXPECT_EQ(map.lookups > 0, row.readsMap);
    }
}

TEST(PathSearch, TheMapEdgeCostsOneAndRangeIsPerAxis)
{
    // West of x = 0 every field costs 1, whatever the lookup says, so the way there is open; the blocked
    // destination itself is not stepped onto.
    const TWaypointCostLookup wall = [](const TWorldMapCoordinate&) { return uint8_t(255); };
    EXPECT_EQ(waypointCostAt(-1, 5, 7, wall), 1);
    EXPECT_EQ(waypointCostAt(5, 5, 7, wall), 255);
    std::vector<ECreatureMoveDirection> path;
    EXPECT_EQ(findPath(0, 2, 7, 0, 0, 7, false, path, false, wall, {}), 1);
    EXPECT_EQ(path, steps({ W, N, N }));

    EXPECT_TRUE(isWithinPathSearchRange({ 10, 10, 7 }, { 120, 120, 7 }));
    EXPECT_FALSE(isWithinPathSearchRange({ 10, 10, 7 }, { 121, 10, 7 }));
    EXPECT_FALSE(isWithinPathSearchRange({ 10, 10, 7 }, { 10, 10, 6 }));
}

TEST(PathSearchContainers, ExceptionTextsNameTheFailedCheck)
{
    TIndexedGrid<int> grid(-111, -111, 223, 223);
    try {
        grid.at(112, -5);
        FAIL() << "no exception";
    } catch (const TMyException& exception) {
        EXPECT_EQ(exception.location(), "Container.h 133");
        EXPECT_EQ(exception.message(),
            "Container.h 133: index out of range (original x: 112, original y: -5, x: 223, y: 106, xmin: -111, "
            "ymin: -111, dx: 223, dy: 223)");
    }
    EXPECT_NO_THROW(grid.at(111, -111));

    struct TRow {
        int32_t index;
        const char* message;
    };
    for (const TRow& row : { TRow { 0,
                                 "Container.h 196: assertion failed (space = 10) (extend = -20), reason:\n"
                                 "space+extend>=0" },
             TRow { 11,
                 "Container.h 210: assertion failed (space = 10) (extend = -20), reason:\n"
                 "space+extend>=0" } }) {
        TIndexedArray<int> array(1, 10, -20);
        try {
            array.at(row.index);
            FAIL() << "no exception for " << row.index;
        } catch (const TMyException& exception) {
            EXPECT_EQ(exception.message(), row.message);
        }
    }

    EXPECT_EQ(TMyException("C:\\src\\input\\Container.h", 7, "text").location(), "Container.h 7");
    EXPECT_EQ(TMyException("dir/", 7, "text", { "", 1 }, { "n", -2 }).message(), "dir/ 7: text (n = -2)");
}

TEST(PathSearchContainers, ArrayGrowsAtBothEndsKeepingItsEntries)
{
    // Step 0 doubles the capacity; new indices get the fill entry.
    TIndexedArray<int> array(0, 4, 0, true, -1);
    array.at(2) = 20;
    EXPECT_EQ(array.at(0), -1);
    array.at(9) = 90;
    EXPECT_EQ(array.capacity(), 16);
    array.at(-3) = -30;
    EXPECT_EQ(array.base(), -16);
    EXPECT_EQ(array.first(), -3);
    EXPECT_EQ(array.last(), 9);
    EXPECT_EQ(array.at(2), 20);
    EXPECT_EQ(array.at(9), 90);
    EXPECT_EQ(array.at(5), -1);
    EXPECT_EQ(array.at(-3), -30);

    // An array without room grows by one entry at a time instead of looping for ever.
    TIndexedArray<int> empty(1, 0, 0);
    empty.at(3) = 3;
    EXPECT_EQ(empty.capacity(), 4);
    EXPECT_EQ(empty.at(3), 3);
}
