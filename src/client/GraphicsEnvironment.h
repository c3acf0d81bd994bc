#pragma once
// Prepares Qt's graphics stack before the QML engine, any window or any OpenGL context exist:
// the GPU blacklist, the renderer, the Qt Quick render loop and texture-atlas size, the DPI and the swap interval.

#include "config/RendererChoice.h"

#include <QString>

#include <functional>

namespace quarn::config {
class TQuarnConfig;
}

namespace quarn::client {

// Chooses the renderer for the player's `rendererOption`, applies it and keeps it as the active renderer, then
// sets QT_OPENGL_BUGLIST, QSG_RENDER_LOOP, QSG_ATLAS_WIDTH, QSG_ATLAS_HEIGHT, Qt::AA_Use96Dpi and the default
// swap interval. The automatic choice takes OpenGL when it runs, else the software scene graph; an explicit
// choice that cannot run (the OpenGL emulator and ANGLE never do here) becomes the software scene graph too;
// a value outside the table is left to Qt, whose own choice is OpenGL.
// The platform's supported-renderer flags (see config/PlatformCapabilities.h) are left to
// `probeSupportedRenderers`, which runs when they are first read: here only by a choice that would draw with
// OpenGL, so that the software scene graph starts without loading the OpenGL driver.
// Needs the application object. Returns the chosen renderer.
config::EQtRenderer prepareGraphicsEnvironment(const QString& gpuBlacklistPath, const config::TQuarnConfig& config,
    int rendererOption, bool vSyncEnabled, std::function<unsigned()> probeSupportedRenderers);

} // namespace quarn::client
