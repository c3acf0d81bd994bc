/*
 * Recomputes a graph's bound only when the value leaves a tolerated band.
 */
#include "shared/GraphScale.h"

#include <algorithm>
#include <cmath>

namespace quarn::shared {

double adjustGraphMaximum(double currentMaximum, double value)
{
    // A bound of 120 stays for values from about 86 to 120; 130 raises it to 156.
    if (value > currentMaximum || currentMaximum > value * 1.4)
        return std::ceil(std::max(1.0, value * 1.2));
    return currentMaximum;
}

} // namespace quarn::shared
