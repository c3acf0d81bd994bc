#pragma once
// A size or offset on the map in pixels, 32 to a field, with floors in z.

#include "shared/TExtent.h"

namespace quarn::worldmap {

class TWorldMapSubfieldExtent : public ::shared::TExtent {
public:
    using ::shared::TExtent::TExtent;
    TWorldMapSubfieldExtent() = default;
    TWorldMapSubfieldExtent(const TWorldMapSubfieldExtent&) = default;
    TWorldMapSubfieldExtent& operator=(const TWorldMapSubfieldExtent&) = default;
    ~TWorldMapSubfieldExtent() override = default;
};

} // namespace quarn::worldmap
