#pragma once
// Prepares Qt's graphics stack before the QML engine, any window or any OpenGL context exist:
// the GPU blacklist, the renderer, the Qt Quick render loop and texture-atlas size, the DPI and the swap interval.

#include "config/RendererChoice.h"

#include <QString>

namespace quarn::config {
class TQuarnConfig;
}

namespace quarn::client {

// Keeps `supportedRenderers` (the supported-renderer flags, see config/PlatformCapabilities.h) as the platform's,
// chooses the renderer for the player's `rendererOption`, applies it and keeps it as the active renderer, then
// sets QT_OPENGL_BUGLIST, QSG_RENDER_LOOP, QSG_ATLAS_WIDTH, QSG_ATLAS_HEIGHT, Qt::AA_Use96Dpi and the default
// swap interval. The automatic choice takes OpenGL when it runs, else the software scene graph; an explicit
// choice that cannot run (the OpenGL emulator and ANGLE never do here) becomes the software scene graph too;
// a value outside the table is left to Qt, whose own choice is OpenGL.
// Needs the application object. Returns the chosen renderer.
config::EQtRenderer prepareGraphicsEnvironment(const QString& gpuBlacklistPath, const config::TQuarnConfig& config,
    int rendererOption, bool vSyncEnabled, unsigned supportedRenderers);

} // namespace quarn::client
