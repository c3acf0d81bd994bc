#include "input/PathSearch.h"

#include "input/Container.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace quarn::input {

namespace {

constexpr int32_t pathSearchUnset = std::numeric_limits<int32_t>::max();
// The grid holds the searched square and a ring of blocked fields around it.
constexpr int32_t pathSearchGridMin = -(pathSearchRange + 1);
constexpr int32_t pathSearchGridSide = 2 * (pathSearchRange + 1) + 1;
constexpr int32_t pathSearchMaxSteps = 10;
// A segment stays within 8 fields east and west and 6 north and south of its start.
constexpr int32_t pathSegmentLimitX = 9;
constexpr int32_t pathSegmentLimitY = 7;
constexpr int32_t pathSearchHeapCapacity = 800;
constexpr uint8_t pathSearchBlockedCost = 255;
// The start's patch of passable fields is followed this far before the search runs anyway.
constexpr size_t closedInPatchLimit = 32;

// 1 west or north of the map's edge, else the lookup's cost.
uint8_t waypointCostOfField(const worldmap::TWorldMapCoordinate& field, const TWaypointCostLookup& waypointCost)
{
    return field.x < 0 || field.y < 0 ? 1 : waypointCost(field);
}

// Kept small, so that the grid fits the caches: the position is the cell's place in the grid, the parent is the step
// to it, and the estimate to the start is computed when needed. Blocked is the cost 255; the ring around the searched
// square keeps its initial, blocked cost.
struct TPathSearchCell {
    int32_t g = pathSearchUnset;
    int32_t heapIndex = 0;
    uint8_t cost = pathSearchBlockedCost;
    int8_t parentDx = 0;
    int8_t parentDy = 0;

    bool blocked() const { return cost == pathSearchBlockedCost; }
    bool hasParent() const { return parentDx != 0 || parentDy != 0; }
};

using TPathSearchGrid = TIndexedGrid<TPathSearchCell>;

struct TPathSearchHeapEntry {
    int32_t key = 0;
    int16_t x = 0;
    int16_t y = 0;
};

// The open list: a 1-based binary min-heap of grid positions that keeps each cell's position in the cell.
class TPathSearchOpenList {
public:
    explicit TPathSearchOpenList(TPathSearchGrid& grid)
        : m_grid(grid)
    {
    }

    bool empty() const { return m_entries.empty(); }

    void push(int32_t x, int32_t y, int32_t key)
    {
        const int32_t index = m_entries.last() + 1;
        m_entries.at(index) = { key, int16_t(x), int16_t(y) };
        m_grid.at(x, y).heapIndex = index;
        moveUp(index);
    }

    void decrease(const TPathSearchCell& cell, int32_t key)
    {
        m_entries.at(cell.heapIndex).key = key;
        moveUp(cell.heapIndex);
    }

    // The position of the cell with the smallest key.
    TPathSearchHeapEntry pop()
    {
        const TPathSearchHeapEntry root = m_entries.at(1);
        const int32_t last = m_entries.last();
        const TPathSearchHeapEntry lastEntry = m_entries.at(last);
        int32_t hole = 1;
        for (;;) {
            int32_t child = 2 * hole;
            if (child >= last)
                break;
            if (child + 1 < last && m_entries.at(child + 1).key < m_entries.at(child).key)
                ++child;
            if (lastEntry.key <= m_entries.at(child).key)
                break;
            place(hole, m_entries.at(child));
            hole = child;
        }
        place(hole, lastEntry);
        m_entries.truncate(last - 1);
        m_grid.at(root.x, root.y).heapIndex = 0;
        return root;
    }

private:
    void place(int32_t index, const TPathSearchHeapEntry& entry)
    {
        m_entries.at(index) = entry;
        m_grid.at(entry.x, entry.y).heapIndex = index;
    }

    void moveUp(int32_t index)
    {
        const TPathSearchHeapEntry entry = m_entries.at(index);
        while (index > 1 && entry.key < m_entries.at(index / 2).key) {
            place(index, m_entries.at(index / 2));
            index /= 2;
        }
        place(index, entry);
    }

    TPathSearchGrid& m_grid;
    TIndexedArray<TPathSearchHeapEntry> m_entries { 1, pathSearchHeapCapacity, pathSearchHeapCapacity };
};

// Whether the start stands on a small patch of passable fields that no step from the destination reaches (as when
// creatures surround the player): then there is no way, and the search would comb every field it can reach from the
// destination before it knows. A patch larger than a few fields is left to the search.
bool startIsClosedIn(const TPathSearchGrid& grid, int32_t dx, int32_t dy)
{
    std::array<std::pair<int32_t, int32_t>, closedInPatchLimit> patch;
    patch[0] = { 0, 0 };
    size_t count = 1;
    for (size_t next = 0; next < count; ++next) {
        const auto [x, y] = patch[next];
        for (int32_t i = -1; i <= 1; ++i) {
            for (int32_t j = -1; j <= 1; ++j) {
                if (i == 0 && j == 0)
                    continue;
                const std::pair<int32_t, int32_t> q { x + i, y + j };
                if (q.first == dx && q.second == dy)
                    return false;
                if (grid.at(q.first, q.second).blocked()
                    || std::find(patch.begin(), patch.begin() + count, q) != patch.begin() + count)
                    continue;
                if (count == patch.size())
                    return false;
                patch[count++] = q;
            }
        }
    }
    return true;
}

int32_t searchAndBuildPath(int32_t startX, int32_t startY, int32_t startZ, int32_t dx, int32_t dy,
    bool stepOntoBlockedDestination, std::vector<creatures::ECreatureMoveDirection>& path,
    const TWaypointCostLookup& waypointCost, const std::set<worldmap::TWorldMapCoordinate>& temporarilyBlockedFields)
{
    TPathSearchGrid grid(pathSearchGridMin, pathSearchGridMin, pathSearchGridSide, pathSearchGridSide);
    uint8_t u = std::numeric_limits<uint8_t>::max();
    // One coordinate for all fields: the lookup is what this loop costs.
    worldmap::TWorldMapCoordinate field(0, 0, startZ);
    for (int32_t y = -pathSearchRange; y <= pathSearchRange; ++y) {
        TPathSearchCell* row = &grid.at(-pathSearchRange, y);
        field.y = startY + y;
        for (int32_t x = -pathSearchRange; x <= pathSearchRange; ++x) {
            field.x = startX + x;
            const uint8_t cost = waypointCostOfField(field, waypointCost);
            row[x + pathSearchRange].cost = cost;
            u = std::min(u, cost);
        }
    }
    for (const worldmap::TWorldMapCoordinate& field : temporarilyBlockedFields) {
        const int32_t x = field.x - startX;
        const int32_t y = field.y - startY;
        if (field.z != startZ || std::abs(x) >= pathSearchRange || std::abs(y) >= pathSearchRange)
            continue;
        if ((x == 0 && y == 0) || (x == dx && y == dy))
            continue;
        grid.at(x, y).cost = pathSearchBlockedCost;
    }
    if (startIsClosedIn(grid, dx, dy))
        return PATH_SEARCH_NO_WAY;

    TPathSearchCell& start = grid.at(0, 0);
    TPathSearchCell& destination = grid.at(dx, dy);
    destination.g = 0;
    TPathSearchOpenList open(grid);
    open.push(dx, dy, u * (std::abs(dx) + std::abs(dy) - 1) + destination.cost);

    // Backward from the destination, so that following parents from the start gives the way forward.
    while (!open.empty()) {
        const TPathSearchHeapEntry popped = open.pop();
        const TPathSearchCell& p = grid.at(popped.x, popped.y);
        const int32_t g = p.g + p.cost;
        if (g >= start.g)
            continue;
        for (int32_t i = -1; i <= 1; ++i) {
            for (int32_t j = -1; j <= 1; ++j) {
                if (i == 0 && j == 0)
                    continue;
                const int32_t qx = popped.x + i;
                const int32_t qy = popped.y + j;
                if (qx > pathSearchRange || qy > pathSearchRange)
                    continue;
                TPathSearchCell& q = grid.at(qx, qy);
                // A diagonal step costs three times the field stepped onto, an orthogonal one once.
                const int32_t candidate = (i == 0 || j == 0) ? g : g + 2 * p.cost;
                if (candidate >= q.g)
                    continue;
                q.g = candidate;
                q.parentDx = int8_t(-i);
                q.parentDy = int8_t(-j);
                if (&q == &start || q.blocked())
                    continue;
                // The estimate from the start: u for every field on the way, the cell's own cost for the last one.
                const int32_t f = candidate + u * (std::abs(qx) + std::abs(qy) - 1) + q.cost;
                if (q.heapIndex != 0)
                    open.decrease(q, f);
                else
                    open.push(qx, qy, f);
            }
        }
    }
    if (start.g == pathSearchUnset)
        return PATH_SEARCH_NO_WAY;

    const bool destinationImpassable = destination.cost == pathSearchBlockedCost;
    std::vector<creatures::ECreatureMoveDirection> steps;
    int32_t x = 0;
    int32_t y = 0;
    bool cellAhead = false;
    for (const TPathSearchCell* cell = &start; cell->hasParent();) {
        const int32_t nextX = x + cell->parentDx;
        const int32_t nextY = y + cell->parentDy;
        if (!stepOntoBlockedDestination && nextX == dx && nextY == dy && destinationImpassable)
            break;
        steps.push_back(directionOfStep(cell->parentDx, cell->parentDy));
        x = nextX;
        y = nextY;
        cell = &grid.at(x, y);
        if (!cell->hasParent())
            break;
        if (int32_t(steps.size()) == pathSearchMaxSteps || std::abs(x + cell->parentDx) >= pathSegmentLimitX
            || std::abs(y + cell->parentDy) >= pathSegmentLimitY) {
            cellAhead = true;
            break;
        }
    }
    if (steps.empty())
        return PATH_SEARCH_NO_STEP;
    path = std::move(steps);
    return cellAhead ? PATH_SEARCH_PARTIAL : PATH_SEARCH_REACHED;
}

} // namespace

int32_t findPath(int32_t startX, int32_t startY, int32_t startZ, int32_t destinationX, int32_t destinationY,
    int32_t destinationZ, bool stepOntoBlockedDestination, std::vector<creatures::ECreatureMoveDirection>& path,
    bool allowDiagonalShortcut, const TWaypointCostLookup& waypointCost,
    const std::set<worldmap::TWorldMapCoordinate>& temporarilyBlockedFields)
{
    if (destinationZ < startZ)
        return PATH_SEARCH_DESTINATION_ABOVE;
    if (destinationZ > startZ)
        return PATH_SEARCH_DESTINATION_BELOW;
    const int64_t dx = int64_t(destinationX) - startX;
    const int64_t dy = int64_t(destinationY) - startY;
    if (std::abs(dx) > pathSearchRange || std::abs(dy) > pathSearchRange)
        return PATH_SEARCH_OUT_OF_RANGE;
    if (dx == 0 && dy == 0)
        return PATH_SEARCH_NO_STEP;
    // Neighbours are stepped onto without looking: the server decides.
    if (std::abs(dx) + std::abs(dy) == 1 || (allowDiagonalShortcut && std::abs(dx) == 1 && std::abs(dy) == 1)) {
        path.assign(1, directionOfStep(int32_t(dx), int32_t(dy)));
        return PATH_SEARCH_REACHED;
    }
    return searchAndBuildPath(startX, startY, startZ, int32_t(dx), int32_t(dy), stepOntoBlockedDestination, path,
        waypointCost, temporarilyBlockedFields);
}

bool isWithinPathSearchRange(const worldmap::TWorldMapCoordinate& a, const worldmap::TWorldMapCoordinate& b)
{
    return a.z == b.z && std::abs(int64_t(a.x) - b.x) <= pathSearchRange
        && std::abs(int64_t(a.y) - b.y) <= pathSearchRange;
}

uint8_t waypointCostAt(int32_t x, int32_t y, int32_t z, const TWaypointCostLookup& waypointCost)
{
    return waypointCostOfField(worldmap::TWorldMapCoordinate(x, y, z), waypointCost);
}

creatures::ECreatureMoveDirection directionOfStep(int32_t dx, int32_t dy)
{
    using namespace creatures;
    static constexpr ECreatureMoveDirection byOffset[3][3] = {
        { MOVE_DIRECTION_NORTH_WEST, MOVE_DIRECTION_WEST, MOVE_DIRECTION_SOUTH_WEST },
        { MOVE_DIRECTION_NORTH, MOVE_DIRECTION_NORTH, MOVE_DIRECTION_SOUTH },
        { MOVE_DIRECTION_NORTH_EAST, MOVE_DIRECTION_EAST, MOVE_DIRECTION_SOUTH_EAST },
    };
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1 || (dx == 0 && dy == 0))
        throw std::invalid_argument("not a single step");
    return byOffset[dx + 1][dy + 1];
}

} // namespace quarn::input
