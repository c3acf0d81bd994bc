#pragma once
// Read-only access to the skill wheel's constant tables: tile maxima, perks by vocation index, stages of the
// large perks, the centre tiles and the ring order. One constant instance serves the whole program.

#include <array>
#include <cstdint>

namespace skillwheel {

class TGridConfiguration {
public:
    virtual ~TGridConfiguration() = default;
    // Tiles below 36, quarters and vocation indices below 4; anything else throws std::out_of_range.
    virtual int32_t getMaxPoints(unsigned tile) const;
    virtual int32_t getSmallPerk(unsigned tile, unsigned vocationIndex) const;
    virtual int32_t getMediumPerk(unsigned tile, unsigned vocationIndex) const;
    virtual int32_t getLargePerk(unsigned quarter, unsigned vocationIndex) const;
    virtual int getStageForPoints(int32_t points) const;
    virtual const std::array<int, 4>& getCentreTiles() const;
    virtual const std::array<int, 36>& getTilesFromCentreOutward() const;
};

extern const TGridConfiguration gridConfiguration;

} // namespace skillwheel
