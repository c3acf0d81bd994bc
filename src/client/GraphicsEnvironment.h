#pragma once
// Prepares Qt's graphics stack before the QML engine, any window or any OpenGL context exist:
// the GPU blacklist, the renderer, the Qt Quick render loop and texture-atlas size, the DPI and the swap interval.

#include "client/EQtRenderer.h"

#include <QString>

namespace quarn::config {
class TQuarnConfig;
}

namespace quarn::client {

// The renderer that runs for the player's choice when the machine supports `supportedRenderers` (the
// supported-renderer flags; bit 0: an OpenGL context can be created). ANGLE and the OpenGL emulator never run
// here. A choice that cannot run becomes the software scene graph; a value outside the table is left to Qt,
// whose own choice is OpenGL.
EQtRenderer chooseRenderer(int rendererOption, unsigned supportedRenderers);

// Chooses and applies the renderer and sets QT_OPENGL_BUGLIST, QSG_RENDER_LOOP, QSG_ATLAS_WIDTH,
// QSG_ATLAS_HEIGHT, Qt::AA_Use96Dpi and the default swap interval, in this order. Needs the application object.
// Returns the chosen renderer.
EQtRenderer prepareGraphicsEnvironment(const QString& gpuBlacklistPath, const config::TQuarnConfig& config,
    int rendererOption, bool vSyncEnabled, unsigned supportedRenderers);

} // namespace quarn::client
