#pragma once
// One light of a frame, collected from creatures, objects and effects while the draw list is built.

#include "renderer/TLightInfo.h"
#include "shared/TWorldMapSubfieldCoordinate.h"

namespace quarn::renderer {

struct TLightSource {
    // Map pixels and floor of the light's centre.
    worldmap::TWorldMapSubfieldCoordinate position;
    TLightInfo light;
};

} // namespace quarn::renderer
