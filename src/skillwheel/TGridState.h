#pragma once
// The distribution being edited with the vocation it belongs to: every change is tried on a copy and kept only
// when the copy stays valid, so the held distribution never becomes invalid through these operations.

#include "skillwheel/TGridPoints.h"

namespace skillwheel {

struct TGridState {
    const TGridConfiguration* configuration = nullptr;
    int32_t vocationIndex = 0;
    TGridPoints distribution;

    // Adds delta to the tile, clamped to 0 and its maximum; true when the distribution changed.
    bool changePoints(int tile, int32_t delta);
    int32_t getPointsOfSmallPerk(int32_t smallPerkKind) const;
    int countFilledTilesOfMediumPerk(int32_t mediumPerk) const;
    int32_t getTotalPoints() const;
    bool canFillTile(int tile) const;
    bool canReduceTile(int tile) const;
};

} // namespace skillwheel
