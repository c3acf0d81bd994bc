#pragma once
// The one application and software-rendered window of the renderer benchmarks, made on first
// use: texture providers need a window whose scene graph has started.

class QQuickWindow;

namespace quarn::renderbench {

QQuickWindow& softwareBenchWindow();

} // namespace quarn::renderbench
