/*
 * Holds the destructor of the map extent, which does no work of its own.
 */
#include "shared/TWorldMapExtent.h"

namespace quarn::worldmap {

TWorldMapExtent::~TWorldMapExtent() = default;

} // namespace quarn::worldmap
