#pragma once
// The renderer and antialiasing choices stored in the client options, their
// display names, and whether this machine can run a renderer.

#include <QString>

namespace quarn::config {

enum class EQtRenderer { Automatic = 0, OpenGL = 1, OpenGLEmulator = 2, Software = 3, AngleV1 = 4, AngleV2 = 5 };
enum class EAntialiasingMode { None = 0, Antialiasing = 1, Retro = 2 };

// The translated name; "dummy_unknown" translated for a value outside the enumeration.
QString getRendererDisplayName(int renderer);
QString getAntialiasingModeDisplayName(int mode);

// From the supported-renderer flags of the platform; throws std::invalid_argument
// "illegal value for EQtRenderer" for a value outside the enumeration.
bool isRendererSupported(EQtRenderer renderer);

} // namespace quarn::config
