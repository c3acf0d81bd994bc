#pragma once
// A size or offset on the map in fields (x, y) and floors (z): the extent of a
// volume, or the step between two fields.

#include "shared/TExtent.h"

namespace quarn::worldmap {

class TWorldMapExtent : public ::shared::TExtent {
public:
    using ::shared::TExtent::TExtent;
    TWorldMapExtent() = default;
    TWorldMapExtent(const TWorldMapExtent&) = default;
    TWorldMapExtent& operator=(const TWorldMapExtent&) = default;
    ~TWorldMapExtent() override = default;
};

} // namespace quarn::worldmap
