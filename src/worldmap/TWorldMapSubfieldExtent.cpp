/*
 * Gives the extent type's defaulted destructor a single out-of-line definition.
 */
#include "worldmap/TWorldMapSubfieldExtent.h"

namespace quarn::worldmap {

TWorldMapSubfieldExtent::~TWorldMapSubfieldExtent() = default;

} // namespace quarn::worldmap
