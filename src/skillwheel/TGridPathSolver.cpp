/*
 * Runs one depth-first search from each tile and records the outcome in flags. solveGridPaths
 * marks the tiles that are not full, then starts solveGridPathStep from one tile after another; a
 * search that reaches the centre marks its path Connected, which later searches use as a shortcut.
 * The Connected bits build up over the run, while the visited grid is wiped before each search.
 * The solver only borrows its three pointers, so their objects must outlive it.
 */
#include "skillwheel/TGridPathSolver.h"

#include "skillwheel/SkillWheelTables.h"
#include "skillwheel/TGridConfiguration.h"
#include "skillwheel/TGridFlags.h"
#include "skillwheel/TGridPoints.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace skillwheel {

int checkTileIndex(int tile)
{
    // As unsigned, -1 becomes 4294967295, so one comparison refuses negative and too large numbers
    // alike.
    if (static_cast<unsigned>(tile) >= static_cast<unsigned>(tileCount))
        throw std::runtime_error("Tile index " + std::to_string(tile) + " is out of bounds!");
    return tile;
}

TGridPathSolver::TGridPathSolver(const TGridPoints* distribution, TGridFlags* tileFlags, TGridFlags* visited)
    : m_distribution(distribution)
    , m_tileFlags(tileFlags)
    , m_visited(visited)
{
}

void TGridPathSolver::solveGridPaths()
{
    const auto& configuration = *m_distribution->configuration;
    for (int tile : allTiles)
        m_tileFlags->clear(tile, Visited | NotFilled | Connected | HasPoints);
    for (int tile : allTiles) {
        if (m_distribution->points[checkTileIndex(tile)] != configuration.getMaxPoints(tile))
            m_tileFlags->set(tile, NotFilled);
    }
    TGridPathData pathData;
    pathData.targets = &configuration.getCentreTiles();
    for (int start = 0; start < m_tileCount; ++start) {
        m_visited->clearAll();
        pathData.finished = false;
        pathData.found = false;
        pathData.path[0] = start;
        pathData.pathLength = 1;
        solveGridPathStep(pathData);
        if (pathData.found) {
            for (int i = 0; i < pathData.pathLength; ++i)
                m_tileFlags->set(pathData.path[i], Connected);
        }
    }
}

void TGridPathSolver::solveGridPathStep(TGridPathData& pathData)
{
    if (pathData.pathLength == 0)
        throw std::runtime_error("Invalid grid path solver call with empty pathData");
    const int tile = pathData.path[pathData.pathLength - 1];
    if (m_visited->test(tile, Visited))
        throw std::runtime_error(
            "Invalid recursive grid path solver call for an already visited tile: " + std::to_string(tile));
    if (pathData.finished)
        throw std::runtime_error("Invalid recursive grid path solver call for an already finished path.");

    // Set during the search rather than beforehand: each tile is the start once, so after the run
    // every tile with points carries the bit.
    if (m_distribution->points[checkTileIndex(tile)] >= 1)
        m_tileFlags->set(tile, HasPoints);
    m_visited->set(tile, Visited);

    if (!m_tileFlags->test(tile, HasPoints)) {
        if (pathData.pathLength == 1)
            pathData.finished = true;
        return;
    }
    const auto& targets = *pathData.targets;
    if (std::find(targets.begin(), targets.end(), tile) != targets.end() || m_tileFlags->test(tile, Connected)) {
        pathData.finished = true;
        pathData.found = true;
        return;
    }
    for (int neighbour : gridAdjacency[tile]) {
        // Tested before Connected because a partly filled tile may be linked itself yet cannot
        // carry the link on to others; only the start may be partly filled.
        if (m_tileFlags->test(neighbour, NotFilled))
            continue;
        if (m_tileFlags->test(neighbour, Connected)) {
            pathData.finished = true;
            pathData.found = true;
            return;
        }
        if (m_visited->test(neighbour, Visited))
            continue;
        pathData.path[pathData.pathLength++] = neighbour;
        solveGridPathStep(pathData);
        if (pathData.finished)
            return;
    }
    // A dead end is taken off the path but stays Visited, so no other branch tries it again; at
    // the start tile the search ends with found still false.
    if (pathData.pathLength > 1)
        --pathData.pathLength;
    else
        pathData.finished = true;
}

} // namespace skillwheel
