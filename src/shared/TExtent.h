#pragma once
// A size or an offset along x, y and z, added to a TCoordinate to move it.

#include "shared/TCoordinate.h"

namespace shared {

class TExtent : public TCoordinate {
public:
    using TCoordinate::TCoordinate;
    TExtent() = default;
    TExtent(const TExtent&) = default;
    TExtent& operator=(const TExtent&) = default;
    ~TExtent() override = default;
};

} // namespace shared
