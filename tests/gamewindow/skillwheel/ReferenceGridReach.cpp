/*
 * Judges a distribution in three passes: maximums and full tiles, a spread from the full centre
 * tiles through full neighbours, then a check that tiles holding points touch what was reached.
 */
#include "ReferenceGridReach.h"

#include "skillwheel/SkillWheelTables.h"

#include <algorithm>
#include <vector>

namespace skillwheel {

bool referenceIsValid(const std::array<int32_t, 36>& points)
{
    std::array<bool, tileCount> full {};
    for (int tile = 0; tile < tileCount; ++tile) {
        if (points[tile] > tileTable[tile].maxPoints)
            return false;
        full[tile] = points[tile] == tileTable[tile].maxPoints;
    }
    std::array<bool, tileCount> reached {};
    std::vector<int> queue;
    for (int centre : centreTiles) {
        if (full[centre]) {
            reached[centre] = true;
            queue.push_back(centre);
        }
    }
    while (!queue.empty()) {
        const int tile = queue.back();
        queue.pop_back();
        for (int neighbour : gridAdjacency[tile]) {
            if (full[neighbour] && !reached[neighbour]) {
                // Marking on entry keeps a tile from being queued twice, so the loop ends although
                // links run both ways.
                reached[neighbour] = true;
                queue.push_back(neighbour);
            }
        }
    }
    for (int tile = 0; tile < tileCount; ++tile) {
        // Zero or negative points need no link, and neither does a centre tile, so a partly filled
        // centre passes.
        if (points[tile] <= 0 || reached[tile]
            || std::find(centreTiles.begin(), centreTiles.end(), tile) != centreTiles.end())
            continue;
        const auto& neighbours = gridAdjacency[tile];
        if (std::none_of(neighbours.begin(), neighbours.end(), [&](int n) { return reached[n]; }))
            return false;
    }
    return true;
}

} // namespace skillwheel
