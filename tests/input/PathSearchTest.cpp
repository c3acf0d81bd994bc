/*
 * Tests findPath against exact paths on small synthetic maps, then against referenceFindPath on
 * random ones, and checks the grid and array containers in between. A map reaches the search as a
 * cost lookup function plus a set of temporarily blocked coordinates, so no real world map is
 * needed. Cost 255 marks a blocked field. Since whole paths are compared, the order in which the
 * search settles ties between equally cheap ways is part of what is tested.
 */
#include "input/PathSearch.h"
#include "input/Container.h"
#include "ReferencePathSearch.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace quarn::input;
using quarn::creatures::ECreatureMoveDirection;
using quarn::worldmap::TWorldMapCoordinate;

namespace {

// Far enough from 0 that offsets up to 111 stay clear of the map edge, where waypointCostAt stops
// asking the lookup.
constexpr int32_t pathTestStartX = 1000;
constexpr int32_t pathTestStartY = 1000;
constexpr int32_t pathTestFloor = 7;
constexpr uint8_t pathTestGround = 100;

using TPathTestOffset = std::pair<int32_t, int32_t>;

// A synthetic cost grid: open ground everywhere except the listed fields (relative to the start), which cost 255.
class TPathTestMap {
public:
    // The floor is not stored, so a blocked field is blocked on all floors.
    explicit TPathTestMap(const std::vector<TPathTestOffset>& blocked)
    {
        for (const auto& [x, y] : blocked)
            m_costs[{ pathTestStartX + x, pathTestStartY + y }] = 255;
    }

    // The returned function keeps a pointer to this map and counts its calls there, so the map
    // must outlive it.
    TWaypointCostLookup lookup()
    {
        return [this](const TWorldMapCoordinate& field) {
            ++lookups;
            const auto it = m_costs.find({ field.x, field.y });
            return it == m_costs.end() ? pathTestGround : it->second;
        };
    }

    // Stays 0 when findPath answers without asking for any cost, which the table test checks
    // through readsMap.
    int lookups = 0;

private:
    std::map<std::pair<int32_t, int32_t>, uint8_t> m_costs;
};

// Returns the eight fields around the centre but not the centre itself, so the enclosed
// destination is open and merely unreachable.
std::vector<TPathTestOffset> ringAround(int32_t cx, int32_t cy)
{
    std::vector<TPathTestOffset> ring;
    for (int32_t x = cx - 1; x <= cx + 1; ++x)
        for (int32_t y = cy - 1; y <= cy + 1; ++y)
            if (x != cx || y != cy)
                ring.emplace_back(x, y);
    return ring;
}

// Clockwise from north, with the numbers that are cast to ECreatureMoveDirection. The y axis grows
// to the south, so N is the offset (0, -1).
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
        // Passed to findPath as a set and not through the cost lookup, because the search ignores
        // these entries at the start and the destination.
        std::vector<TPathTestOffset> temporarilyBlocked;
        bool stepOnto;
        bool shortcut;
        // In these rows 1 is a path that goes as far as allowed, 2 one that was cut short, and 0
        // means already there. Negative results come with an empty path: -1 higher floor, -2 lower
        // floor, -3 out of range, -4 no way.
        int32_t result;
        std::vector<ECreatureMoveDirection> path;
        // Neighbours and range checks are answered without reading a single cost.
        bool readsMap;
    };
    // Paths are cut at eight steps east, six steps south or ten orthogonal steps in all. In the
    // row with the gap, the wall covers x = 2 from y = -2 to 1, so the way drops to y = 2, passes
    // below it to x = 3, climbs back to y = 0 and ends at (4, 0). Going round the north end at y =
    // -3 would be longer.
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
        // A fresh map for each row also starts the lookup count at 0.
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
    // The edge rule goes before the lookup: x = -1 gives 1 even though the lookup answers 255.
    EXPECT_EQ(waypointCostAt(-1, 5, 7, wall), 1);
    EXPECT_EQ(waypointCostAt(5, 5, 7, wall), 255);
    std::vector<ECreatureMoveDirection> path;
    // The way leaves the map to (-1, 2) and goes north to (-1, 0). The last step east onto (0, 0)
    // is left off because that field costs 255 and stepping onto it was not requested.
    EXPECT_EQ(findPath(0, 2, 7, 0, 0, 7, false, path, false, wall, {}), 1);
    EXPECT_EQ(path, steps({ W, N, N }));

    // A distance of 110 on both axes at once is still in range, so the two are not added up. 111
    // on a single axis is too far, and so is another floor.
    EXPECT_TRUE(isWithinPathSearchRange({ 10, 10, 7 }, { 120, 120, 7 }));
    EXPECT_FALSE(isWithinPathSearchRange({ 10, 10, 7 }, { 121, 10, 7 }));
    EXPECT_FALSE(isWithinPathSearchRange({ 10, 10, 7 }, { 10, 10, 6 }));
}

TEST(PathSearchContainers, ExceptionTextsNameTheFailedCheck)
{
    // 223 = 2 * 111 + 1 entries per axis, so valid indices run from -111 to 111.
    TIndexedGrid<int> grid(-111, -111, 223, 223);
    try {
        // The message shows both the given and the shifted index: 112 + 111 = 223 is one past the
        // last entry, while -5 + 111 = 106 would be fine.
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
    // The array covers indices 1 to 10, so 0 asks for growth at the front and 11 at the back. Both
    // fail because 10 + (-20) is negative, and the differing locations tell which end was asked
    // for.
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

    // The location keeps what follows the last separator. In the next line nothing follows it, so
    // the text stays whole.
    EXPECT_EQ(TMyException("C:\\src\\input\\Container.h", 7, "text").location(), "Container.h 7");
    EXPECT_EQ(TMyException("dir/", 7, "text", { "", 1 }, { "n", -2 }).message(), "dir/ 7: text (n = -2)");
}

TEST(PathSearchContainers, ArrayGrowsAtBothEndsKeepingItsEntries)
{
    // Step 0 doubles the capacity; new indices get the fill entry.
    TIndexedArray<int> array(0, 4, 0, true, -1);
    array.at(2) = 20;
    EXPECT_EQ(array.at(0), -1);
    // Capacity 4 doubles to 8, which still ends at index 7, and then to 16, which covers 9.
    array.at(9) = 90;
    EXPECT_EQ(array.capacity(), 16);
    // Growing at the front adds the current 16 entries below index 0, hence base -16. The entries
    // already written must keep their indices through the move.
    array.at(-3) = -30;
    EXPECT_EQ(array.base(), -16);
    EXPECT_EQ(array.first(), -3);
    // first and last report the outermost indices in use, not the ends of the storage, which
    // already reaches 15 here.
    EXPECT_EQ(array.last(), 9);
    EXPECT_EQ(array.at(2), 20);
    EXPECT_EQ(array.at(9), 90);
    EXPECT_EQ(array.at(5), -1);
    EXPECT_EQ(array.at(-3), -30);

    // An array without room grows by one entry at a time instead of looping for ever.
    TIndexedArray<int> empty(1, 0, 0);
    empty.at(3) = 3;
    // Doubling 0 would stay at 0. Indices 1 to 3 need three entries, and a capacity of 4 fits
    // growth from 0 to 1 and then by doubling to 2 and 4.
    EXPECT_EQ(empty.capacity(), 4);
    EXPECT_EQ(empty.at(3), 3);
}

namespace {

// A random window of waypoint costs around a start near the map's corner (so that fields west and north of x and y
// = 0 take part), with few distinct costs so that many ways tie, walls of varying density, and often a start walled
// in on one field or a small room.
struct TRandomPathMap {
    // One more than the largest destination offset of 111, so the neighbours of the farthest
    // destination still lie inside the window.
    static constexpr int32_t range = 112;
    int32_t startX = 0;
    int32_t startY = 0;
    std::vector<uint8_t> costs = std::vector<uint8_t>(size_t(2 * range + 1) * (2 * range + 1), 254);
    std::set<TWorldMapCoordinate> temporarilyBlocked;

    // Takes offsets from the start, unlike cost(), which takes map coordinates. There is no bounds
    // check, so both must lie within -112 to 112.
    uint8_t& at(int32_t x, int32_t y) { return costs[size_t(x + range) + size_t(y + range) * (2 * range + 1)]; }
    uint8_t cost(const TWorldMapCoordinate& field) const
    {
        const int32_t x = field.x - startX;
        const int32_t y = field.y - startY;
        // Without this test, fields outside the window would index past the vector or wrap into a
        // neighbouring row.
        if (field.z != pathTestFloor || std::abs(x) > range || std::abs(y) > range)
            return 254;
        return costs[size_t(x + range) + size_t(y + range) * (2 * range + 1)];
    }
};

TRandomPathMap randomPathMap(std::mt19937& random)
{
    TRandomPathMap map;
    const auto chance = [&random](int percent) { return int(random() % 100) < percent; };
    // One start in five lies at 0 to 39, where the window reaches over the edge of the map. The
    // others lie at 1000 or more.
    map.startX = chance(20) ? int32_t(random() % 40) : 1000 + int32_t(random() % 1000);
    map.startY = chance(20) ? int32_t(random() % 40) : 1000 + int32_t(random() % 1000);
    const uint8_t grounds[] = { uint8_t(40 + random() % 10), uint8_t(90 + random() % 30), 150, 254 };
    const int wallPercent = int(random() % 45);
    // Fields that are not walls take the first ground in 80% of cases and otherwise one of the
    // four at random, so the first covers about 85% of them.
    for (int32_t y = -TRandomPathMap::range; y <= TRandomPathMap::range; ++y)
        for (int32_t x = -TRandomPathMap::range; x <= TRandomPathMap::range; ++x)
            map.at(x, y) = chance(wallPercent) ? 255 : grounds[random() % (chance(80) ? 1 : 4)];
    // Walls in the start with a square ring of radius 1 to 3. Each ring field is skipped with a
    // small chance, lower for the longer rings: with 24 fields at radius 3, 2% each still leaves
    // about 62% of those rings closed.
    if (chance(30)) {
        const int32_t radius = 1 + int32_t(random() % 3);
        for (int32_t y = -radius; y <= radius; ++y)
            for (int32_t x = -radius; x <= radius; ++x)
                if (std::max(std::abs(x), std::abs(y)) == radius && !chance(radius == 1 ? 5 : 2))
                    map.at(x, y) = 255;
    }
    // Up to eleven entries within four fields of the start; repeated ones merge in the set. Some
    // lie one floor higher, so both searches also have to agree on entries that are not on the
    // path's floor.
    for (int i = int(random() % 12); i > 0; --i)
        map.temporarilyBlocked.insert(TWorldMapCoordinate(map.startX + int32_t(random() % 9) - 4,
            map.startY + int32_t(random() % 9) - 4, pathTestFloor + (chance(10) ? 1 : 0)));
    return map;
}

} // namespace

TEST(PathSearch, GivesTheSamePathAndResultAsThePlainSearchOnRandomMaps)
{
    // The fixed seed makes a failing round come back on the next run. An extra draw anywhere
    // changes all maps after it.
    std::mt19937 random(20261213);
    int ways = 0;
    int noWay = 0;
    for (int round = 0; round < 300; ++round) {
        const TRandomPathMap map = randomPathMap(random);
        // Most destinations are near, within 14 fields. A third of the rounds allow up to 111, one
        // more than the search range, so refusals for distance can occur too.
        const int32_t reach = (random() % 3 == 0) ? 111 : 14;
        const int32_t dx = int32_t(random() % uint32_t(2 * reach + 1)) - reach;
        const int32_t dy = int32_t(random() % uint32_t(2 * reach + 1)) - reach;
        const bool stepOnto = random() % 2 == 0;
        const bool shortcut = random() % 2 == 0;
        const TWaypointCostLookup lookup = [&map](const TWorldMapCoordinate& field) { return map.cost(field); };
        SCOPED_TRACE(testing::Message() << "round " << round << ": start " << map.startX << ", " << map.startY
                                        << ", destination offset " << dx << ", " << dy);
        std::vector<ECreatureMoveDirection> expectedPath;
        const int32_t expected = referenceFindPath(map.startX, map.startY, pathTestFloor, map.startX + dx,
            map.startY + dy, pathTestFloor, stepOnto, expectedPath, shortcut, lookup, map.temporarilyBlocked);
        std::vector<ECreatureMoveDirection> path;
        const int32_t result = findPath(map.startX, map.startY, pathTestFloor, map.startX + dx, map.startY + dy,
            pathTestFloor, stepOnto, path, shortcut, lookup, map.temporarilyBlocked);
        // ASSERT ends the test at the first round that differs, and the trace above names its
        // start and offset.
        ASSERT_EQ(result, expected);
        ASSERT_EQ(path, expectedPath);
        // Counts both positive results, whole paths and cut ones.
        ways += result > 0 ? 1 : 0;
        noWay += result == PATH_SEARCH_NO_WAY ? 1 : 0;
    }
    // The maps must give both kinds of answer often enough to compare something.
    EXPECT_GT(ways, 100);
    EXPECT_GT(noWay, 30);
}
