/*
 * Holds the destructor of the pixel extent, which does no work of its own.
 */
#include "shared/TWorldMapSubfieldExtent.h"

namespace quarn::worldmap {

TWorldMapSubfieldExtent::~TWorldMapSubfieldExtent() = default;

} // namespace quarn::worldmap
