/*
 * Keeps the renderer in use and the supported-renderer flags in process-wide variables; the flags
 * are either set directly or filled by a probe at the first read.
 */
#include "config/PlatformCapabilities.h"

#include "config/RendererChoice.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <utility>

namespace quarn::config {

namespace {
int gActiveRenderer = 0;
unsigned gSupportedRenderers = 0;
std::function<unsigned()> gSupportedRenderersProbe;
} // namespace

int activeRenderer()
{
    return gActiveRenderer;
}
void setActiveRenderer(int Renderer)
{
    gActiveRenderer = Renderer;
}
bool isSoftwareRendererActive()
{
    return gActiveRenderer == static_cast<int>(EQtRenderer::Software);
}

unsigned supportedRenderers()
{
    // The stored probe is emptied before it runs, so it runs once, and a read from inside it
    // returns the old flags instead of recursing.
    if (gSupportedRenderersProbe)
        gSupportedRenderers = std::exchange(gSupportedRenderersProbe, nullptr)();
    return gSupportedRenderers;
}
void setSupportedRenderers(unsigned Flags)
{
    // A waiting probe would otherwise overwrite these flags at the next read.
    gSupportedRenderersProbe = nullptr;
    gSupportedRenderers = Flags;
}
void setSupportedRenderersProbe(std::function<unsigned()> Probe)
{
    gSupportedRenderersProbe = std::move(Probe);
}

unsigned probeSupportedRenderers()
{
    QOpenGLContext context;
    if (!context.create())
        return 0;
    QOffscreenSurface surface;
    // The surface takes the created context's format so that the two are compatible.
    surface.setFormat(context.format());
    surface.create();
    // A context that cannot be made current on a surface would fail at the first frame.
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return 0;
    context.doneCurrent();
    return SUPPORTED_RENDERER_OPENGL;
}

} // namespace quarn::config
