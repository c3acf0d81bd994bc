/*
 * Turns renderer and antialiasing numbers into translated names and tells whether the platform can
 * run a given renderer. Both name getters go through displayName, which uses the number as an
 * index into a table of translation ids, so each table must keep the order of its enumeration.
 * Support is asked afresh on each call from the platform flags.
 */
#include "config/RendererChoice.h"
#include "config/PlatformCapabilities.h"

#include <stdexcept>

namespace quarn::config {

namespace {

// By value.
const char* const rendererTranslationIds[]
    = { QT_TRID_NOOP("renderer_auto"), QT_TRID_NOOP("renderer_opengl"), QT_TRID_NOOP("renderer_opengl_emulator"),
          QT_TRID_NOOP("renderer_software"), QT_TRID_NOOP("renderer_anglev1"), QT_TRID_NOOP("renderer_anglev2") };
const char* const antialiasingModeTranslationIds[] = { QT_TRID_NOOP("antialiasingmode_none"),
    QT_TRID_NOOP("antialiasingmode_antialiasing"), QT_TRID_NOOP("antialiasingmode_retro") };

template <size_t N> QString displayName(const char* const (&translationIds)[N], int value)
{
    // The array length N is deduced, so a longer table widens the accepted range by itself.
    // Renderer 3 gives "renderer_software"; 6 is past the end.
    if (value < 0 || static_cast<size_t>(value) >= N)
        return qtTrId("dummy_unknown");
    return qtTrId(translationIds[value]);
}

} // namespace

QString getRendererDisplayName(int renderer)
{
    return displayName(rendererTranslationIds, renderer);
}

QString getAntialiasingModeDisplayName(int mode)
{
    return displayName(antialiasingModeTranslationIds, mode);
}

bool isRendererSupported(EQtRenderer renderer)
{
    const unsigned flags = supportedRenderers();
    switch (renderer) {
    case EQtRenderer::Automatic:
    case EQtRenderer::Software:
        return true;
    case EQtRenderer::OpenGL:
        return flags & SUPPORTED_RENDERER_OPENGL;
    case EQtRenderer::OpenGLEmulator:
        return flags & SUPPORTED_RENDERER_OPENGL_EMULATOR;
    case EQtRenderer::AngleV1:
    case EQtRenderer::AngleV2:
        return flags & (SUPPORTED_RENDERER_ANGLE_V1 | SUPPORTED_RENDERER_ANGLE_V2);
    }
    // Reached only by a number cast into the enumeration, since each enumerator returns above.
    throw std::invalid_argument("illegal value for EQtRenderer");
}

} // namespace quarn::config
