/*
 * Answers queries about the wheel by reading the constant tables; the object has no data of its
 * own, so one const instance is enough. Lookups go through at(), and a negative index turns into a
 * huge unsigned one and throws as well.
 */
#include "skillwheel/TGridConfiguration.h"

#include "skillwheel/SkillWheelTables.h"

namespace skillwheel {

const TGridConfiguration gridConfiguration;

int32_t TGridConfiguration::getMaxPoints(unsigned tile) const
{
    return tileTable.at(tile).maxPoints;
}

int32_t TGridConfiguration::getSmallPerk(unsigned tile, unsigned vocationIndex) const
{
    return tileTable.at(tile).smallPerk.at(vocationIndex);
}

int32_t TGridConfiguration::getMediumPerk(unsigned tile, unsigned vocationIndex) const
{
    return tileTable.at(tile).mediumPerk.at(vocationIndex);
}

int32_t TGridConfiguration::getLargePerk(unsigned quarter, unsigned vocationIndex) const
{
    return largePerkTable.at(quarter).at(vocationIndex);
}

int TGridConfiguration::getStageForPoints(int32_t points) const
{
    int result = 0;
    for (const auto& stage : largePerkStages) {
        // A threshold counts as reached when the points equal it: 249 gives stage 0, 250 gives 1.
        // Negative points also give 0.
        if (stage.threshold > points)
            return result;
        result = stage.stage;
    }
    return result;
}

const std::array<int, 4>& TGridConfiguration::getCentreTiles() const
{
    return centreTiles;
}

const std::array<int, 36>& TGridConfiguration::getTilesFromCentreOutward() const
{
    return tilesFromCentreOutward;
}

} // namespace skillwheel
