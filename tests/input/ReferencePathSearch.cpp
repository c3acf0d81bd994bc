/*
 * Finds a way between two fields of the same floor and returns a result code, with the way as a
 * list of step directions. referenceFindPath settles the cases that need no search, such as
 * another floor, a field out of range or a neighbour, and hands the rest to searchAndBuildPath.
 * That one fills a grid centred on the start, spreads out from the destination through the open
 * list, and then follows the parent pointers from the start. The open list holds pointers into the
 * grid, and heapIndex in the cell ties the two together.
 */
#include "ReferencePathSearch.h"

#include "input/Container.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace quarn::input {

namespace referencesearch {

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

// Coordinates are relative to the start. g is the price of the way from this cell to the
// destination without the cell's own cost. heapIndex 0 means not in the open list.
struct TPathSearchCell {
    int32_t x = pathSearchUnset;
    int32_t y = pathSearchUnset;
    bool blocked = true;
    int32_t g = pathSearchUnset;
    int32_t cost = -1;
    int32_t h = pathSearchUnset;
    int32_t f = pathSearchUnset;
    TPathSearchCell* parent = nullptr;
    int32_t heapIndex = 0;
};

struct TPathSearchHeapEntry {
    int32_t key = 0;
    TPathSearchCell* cell = nullptr;
};

// The open list: a 1-based binary min-heap that keeps each cell's position in the cell.
class TPathSearchOpenList {
public:
    bool empty() const { return m_entries.empty(); }

    void push(TPathSearchCell* cell, int32_t key)
    {
        const int32_t index = m_entries.last() + 1;
        m_entries.at(index) = { key, cell };
        cell->heapIndex = index;
        moveUp(index);
    }

    // The new key must not be above the old one, as the entry is moved towards the root but not
    // down.
    void decrease(TPathSearchCell* cell, int32_t key)
    {
        m_entries.at(cell->heapIndex).key = key;
        moveUp(cell->heapIndex);
    }

    // Takes out the cell with the smallest key; the list must not be empty. The last entry is held
    // aside while smaller children move up into the hole, and it then fills the place that is
    // left.
    TPathSearchCell* pop()
    {
        TPathSearchCell* root = m_entries.at(1).cell;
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
        // This has to follow place(): with a single entry, root and lastEntry are the same cell,
        // and place() has just written 1 into its heapIndex.
        root->heapIndex = 0;
        return root;
    }

private:
    void place(int32_t index, const TPathSearchHeapEntry& entry)
    {
        m_entries.at(index) = entry;
        entry.cell->heapIndex = index;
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

    TIndexedArray<TPathSearchHeapEntry> m_entries { 1, pathSearchHeapCapacity, pathSearchHeapCapacity };
};

int32_t searchAndBuildPath(int32_t startX, int32_t startY, int32_t startZ, int32_t dx, int32_t dy,
    bool stepOntoBlockedDestination, std::vector<creatures::ECreatureMoveDirection>& path,
    const TWaypointCostLookup& waypointCost, const std::set<worldmap::TWorldMapCoordinate>& temporarilyBlockedFields)
{
    TIndexedGrid<TPathSearchCell> grid(pathSearchGridMin, pathSearchGridMin, pathSearchGridSide, pathSearchGridSide);
    int32_t u = pathSearchUnset;
    for (int32_t y = pathSearchGridMin; y < pathSearchGridMin + pathSearchGridSide; ++y) {
        for (int32_t x = pathSearchGridMin; x < pathSearchGridMin + pathSearchGridSide; ++x) {
            TPathSearchCell& cell = grid.at(x, y);
            cell.x = x;
            cell.y = y;
            // Ring cells keep their defaults, blocked and without a looked-up cost, and do not
            // count towards u.
            if (std::abs(x) > pathSearchRange || std::abs(y) > pathSearchRange)
                continue;
            cell.cost = waypointCostAt(startX + x, startY + y, startZ, waypointCost);
            cell.blocked = cell.cost == pathSearchBlockedCost;
            u = std::min(u, cell.cost);
        }
    }
    for (const worldmap::TWorldMapCoordinate& field : temporarilyBlockedFields) {
        const int32_t x = field.x - startX;
        const int32_t y = field.y - startY;
        if (field.z != startZ || std::abs(x) >= pathSearchRange || std::abs(y) >= pathSearchRange)
            continue;
        if ((x == 0 && y == 0) || (x == dx && y == dy))
            continue;
        TPathSearchCell& cell = grid.at(x, y);
        cell.cost = pathSearchBlockedCost;
        cell.blocked = true;
    }

    TPathSearchCell& start = grid.at(0, 0);
    TPathSearchCell& destination = grid.at(dx, dy);
    const int32_t distance = std::abs(dx) + std::abs(dy);
    destination.g = 0;
    destination.h = destination.f = u * distance;
    TPathSearchOpenList open;
    // Pushed without a look at blocked, so that a way to an impassable destination can still be
    // found. The distance is at least 1 here, because the caller has dealt with the start field
    // itself.
    open.push(&destination, u * (distance - 1) + destination.cost);

    // Backward from the destination, so that following parents from the start gives the way forward.
    while (!open.empty()) {
        TPathSearchCell* p = open.pop();
        // Now the cost of p itself is due: with p->g 200 and a cost of 100, an orthogonal
        // neighbour gets 300 and a diagonal one 500.
        const int32_t g = p->g + p->cost;
        // The loop does not end at the first way found; cells that cannot beat it are dropped.
        // Until a way is found, start.g is the maximum and lets everything through.
        if (g >= start.g)
            continue;
        for (int32_t i = -1; i <= 1; ++i) {
            for (int32_t j = -1; j <= 1; ++j) {
                if (i == 0 && j == 0)
                    continue;
                const int32_t qx = p->x + i;
                const int32_t qy = p->y + j;
                if (qx > pathSearchRange || qy > pathSearchRange)
                    continue;
                TPathSearchCell& q = grid.at(qx, qy);
                // A diagonal step costs three times the field stepped onto, an orthogonal one once.
                const int32_t candidate = (i == 0 || j == 0) ? g : g + 2 * p->cost;
                if (candidate >= q.g)
                    continue;
                q.g = candidate;
                q.parent = p;
                // The start and blocked cells receive g and parent but are not expanded, so no way
                // leads on through a blocked field.
                if (&q == &start || q.blocked)
                    continue;
                // Estimates the rest of the way to the start: the cost of q and at least u for
                // each further field. For q at (2, 1) with u 90 and cost 100 that is 90 * 2 + 100
                // = 280. A diagonal step pays three times its field and covers two of these
                // fields, so the estimate does not exceed the real price.
                if (q.h == pathSearchUnset)
                    q.h = u * (std::abs(q.x) + std::abs(q.y) - 1) + q.cost;
                q.f = candidate + q.h;
                // pop() resets heapIndex, so a cell already expanded is pushed again when a
                // cheaper way to it turns up.
                if (q.heapIndex != 0)
                    open.decrease(&q, q.f);
                else
                    open.push(&q, q.f);
            }
        }
    }
    if (start.g == pathSearchUnset)
        return PATH_SEARCH_NO_WAY;

    const bool destinationImpassable
        = waypointCostAt(startX + dx, startY + dy, startZ, waypointCost) == pathSearchBlockedCost;
    std::vector<creatures::ECreatureMoveDirection> steps;
    const TPathSearchCell* previous = &start;
    bool cellAhead = false;
    for (const TPathSearchCell* cell = start.parent; cell != nullptr; cell = cell->parent) {
        // The way then ends on the field before the destination and still counts as reached. If
        // the destination was the first cell, steps stays empty.
        if (!stepOntoBlockedDestination && cell == &destination && destinationImpassable)
            break;
        steps.push_back(directionOfStep(cell->x - previous->x, cell->y - previous->y));
        previous = cell;
        const TPathSearchCell* next = cell->parent;
        if (next == nullptr)
            break;
        // next is checked before it is entered: with next->x at 9 the segment ends on 8 and the
        // result is partial.
        if (int32_t(steps.size()) == pathSearchMaxSteps || std::abs(next->x) >= pathSegmentLimitX
            || std::abs(next->y) >= pathSegmentLimitY) {
            cellAhead = true;
            break;
        }
    }
    if (steps.empty())
        return PATH_SEARCH_NO_STEP;
    // path is written only here, so the results returned above leave the caller's content as it
    // was.
    path = std::move(steps);
    return cellAhead ? PATH_SEARCH_PARTIAL : PATH_SEARCH_REACHED;
}

} // namespace referencesearch

using namespace referencesearch;

int32_t referenceFindPath(int32_t startX, int32_t startY, int32_t startZ, int32_t destinationX, int32_t destinationY,
    int32_t destinationZ, bool stepOntoBlockedDestination, std::vector<creatures::ECreatureMoveDirection>& path,
    bool allowDiagonalShortcut, const TWaypointCostLookup& waypointCost,
    const std::set<worldmap::TWorldMapCoordinate>& temporarilyBlockedFields)
{
    if (destinationZ < startZ)
        return PATH_SEARCH_DESTINATION_ABOVE;
    if (destinationZ > startZ)
        return PATH_SEARCH_DESTINATION_BELOW;
    // Taken in 64 bits, since the difference of two int32_t values can overflow; the range check
    // comes before the casts back.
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

} // namespace quarn::input
