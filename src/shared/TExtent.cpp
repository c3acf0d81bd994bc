#include "shared/TExtent.h"

namespace shared {

TExtent::~TExtent() = default;

} // namespace shared
