/*
 * Answers what may be changed on the grid and sums up what is there. The editing methods share one
 * scheme: copy the distribution, alter one tile and ask isValid about the whole grid, because one
 * tile can cut off others. Perks are looked up through configuration and maxima through
 * distribution.configuration, so both pointers must be set.
 */
#include "skillwheel/TGridState.h"

#include "skillwheel/SkillWheelTables.h"
#include "skillwheel/TGridConfiguration.h"
#include "skillwheel/TGridPathSolver.h"

#include <algorithm>

namespace skillwheel {

bool TGridState::changePoints(int tile, int32_t delta)
{
    const int32_t oldPoints = distribution.points[checkTileIndex(tile)];
    const int32_t maxPoints = distribution.configuration->getMaxPoints(tile);
    // Adding as unsigned makes an overflow wrap instead of being undefined. With 40 points, a
    // maximum of 50 and a delta of 20, the 60 is cut to 50.
    const int32_t newPoints = std::clamp(
        static_cast<int32_t>(static_cast<uint32_t>(oldPoints) + static_cast<uint32_t>(delta)), 0, maxPoints);
    if (newPoints == oldPoints)
        return false;
    TGridPoints trial = distribution;
    trial.points[tile] = newPoints;
    if (!trial.isValid())
        return false;
    distribution = trial;
    return true;
}

int32_t TGridState::getPointsOfSmallPerk(int32_t smallPerkKind) const
{
    int32_t sum = 0;
    for (int tile : allTiles) {
        if (configuration->getSmallPerk(tile, vocationIndex) == smallPerkKind)
            sum += distribution.points[tile];
    }
    return sum;
}

int TGridState::countFilledTilesOfMediumPerk(int32_t mediumPerk) const
{
    int count = 0;
    for (int tile : allTiles) {
        if (configuration->getMediumPerk(tile, vocationIndex) == mediumPerk
            && distribution.points[tile] == distribution.configuration->getMaxPoints(tile))
            ++count;
    }
    return count;
}

int32_t TGridState::getTotalPoints() const
{
    int32_t sum = 0;
    for (int tile : allTiles)
        sum += distribution.points[tile];
    return sum;
}

bool TGridState::canFillTile(int tile) const
{
    const int32_t maxPoints = distribution.configuration->getMaxPoints(checkTileIndex(tile));
    if (distribution.points[tile] >= maxPoints)
        return false;
    TGridPoints trial = distribution;
    trial.points[tile] = maxPoints;
    return trial.isValid();
}

bool TGridState::canReduceTile(int tile) const
{
    const int32_t maxPoints = distribution.configuration->getMaxPoints(checkTileIndex(tile));
    // No link runs through a partly filled tile, so taking points from it cannot cut off another;
    // a full one may carry links and needs the trial.
    if (distribution.points[tile] != maxPoints)
        return distribution.points[tile] > 0;
    TGridPoints trial = distribution;
    trial.points[tile] = 0;
    return trial.isValid();
}

} // namespace skillwheel
