#pragma once
// The one application of the minimap benchmarks: a GUI application, since the drawing and marker benchmarks need
// Qt Quick; the program's own main makes it before any benchmark runs.

namespace quarn::minimapbench {

// Makes the application when the program's main has not (a benchmark run on its own).
void ensureMinimapBenchApplication();

} // namespace quarn::minimapbench
