#pragma once
// What this machine can run, found out once by the application: the renderer the client actually uses, the
// renderers the platform supports (when first needed) and whether an audio device could be opened. Options pages
// and the renderer choice read them.

#include <functional>

namespace quarn::config {

// Bits of the supported-renderer flags.
enum ESupportedRendererFlag : unsigned {
    SUPPORTED_RENDERER_OPENGL = 1u << 0,
    SUPPORTED_RENDERER_ANGLE_V1 = 1u << 1,
    SUPPORTED_RENDERER_ANGLE_V2 = 1u << 2,
    SUPPORTED_RENDERER_OPENGL_EMULATOR = 1u << 5,
};

// The renderer value (0 automatic, 1 OpenGL, 2 OpenGL emulator, 3 software, 4 and 5 ANGLE)
// the client runs with; automatic until the application sets it.
int activeRenderer();
void setActiveRenderer(int Renderer);
// Whether the client draws with the software scene graph (renderer 3).
bool isSoftwareRendererActive();

// The supported-renderer flags; none until the application sets them or leaves them to a probe, which then runs
// at the first call.
unsigned supportedRenderers();
void setSupportedRenderers(unsigned Flags);
// Leaves the flags to `Probe`, run once when they are first read. Probing loads the OpenGL driver, a good part of a
// second, which a client drawing with the software scene graph would otherwise pay at every start for nothing.
void setSupportedRenderersProbe(std::function<unsigned()> Probe);

// Asks the platform which renderers it can run. On Linux this means: OpenGL when an
// OpenGL context can be created on an offscreen surface; ANGLE and the emulator never.
// Needs a QGuiApplication.
unsigned probeSupportedRenderers();

} // namespace quarn::config
