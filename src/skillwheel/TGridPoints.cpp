/*
 * Judges a distribution in two passes, maxima first and then links, with flag grids that live for
 * one call.
 */
#include "skillwheel/TGridPoints.h"

#include "skillwheel/SkillWheelTables.h"
#include "skillwheel/TGridConfiguration.h"
#include "skillwheel/TGridFlags.h"
#include "skillwheel/TGridPathSolver.h"

namespace skillwheel {

bool TGridPoints::isValid() const
{
    for (int tile : allTiles) {
        if (points[tile] > configuration->getMaxPoints(tile))
            return false;
    }
    TGridFlags tileFlags;
    TGridFlags visited;
    TGridPathSolver solver(this, &tileFlags, &visited);
    solver.solveGridPaths();
    // Tiles without points need no link, so an empty distribution passes this test.
    for (int tile : allTiles) {
        if (tileFlags.test(tile, TGridPathSolver::HasPoints) && !tileFlags.test(tile, TGridPathSolver::Connected))
            return false;
    }
    return true;
}

} // namespace skillwheel
