#pragma once
// The one application and software-rendered window of the renderer benchmarks, made on first
// use (with the software renderer recorded as active): texture providers need a window whose
// scene graph has started.

class QQuickWindow;

namespace quarn::renderbench {

QQuickWindow& softwareBenchWindow();

} // namespace quarn::renderbench
