#pragma once
// The one application and software-rendered window of the renderer benchmarks (with the
// software renderer recorded as active), held by the program's own main around the benchmarks:
// texture providers need a window whose scene graph has started.

class QQuickWindow;

namespace quarn::renderbench {

QQuickWindow& softwareBenchWindow();

} // namespace quarn::renderbench
