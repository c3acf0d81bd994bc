#pragma once
// The upper bound of the bar and line graphs of the analysers and the
// cyclopedia, kept steady while the values move a little.

namespace quarn::shared {

// Grows the bound when the value passes it, shrinks it when the value falls well
// below it (to 1.2 times the value, at least 1), and otherwise keeps it.
double adjustGraphMaximum(double currentMaximum, double value);

} // namespace quarn::shared
