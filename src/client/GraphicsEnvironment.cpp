/*
 * Turns the player's option number into a renderer this machine can run, then sets the environment
 * variables and Qt defaults that the first window will pick up. Control runs top to bottom through
 * prepareGraphicsEnvironment: chooseRenderer decides, applyRenderer tells Qt Quick, and the result
 * is stored for later readers such as the QML constant isSoftwareRenderer. Qt reads these settings
 * when it starts its graphics, so a call after the first window comes too late.
 */
#include "client/GraphicsEnvironment.h"

#include "client/TQuarnConfig.h"
#include "config/PlatformCapabilities.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QtGlobal>

#include <utility>

namespace quarn::client {

namespace {

using config::EQtRenderer;

bool isInTable(int rendererOption)
{
    return rendererOption >= static_cast<int>(EQtRenderer::Automatic)
        && rendererOption <= static_cast<int>(EQtRenderer::AngleV2);
}

EQtRenderer chooseRenderer(int rendererOption)
{
    const auto choice = static_cast<EQtRenderer>(rendererOption);
    if (choice == EQtRenderer::Software)
        return choice;
    // The OpenGL emulator and ANGLE never run here. A value outside the table is left to Qt, which takes OpenGL.
    const bool needsOpenGL
        = choice == EQtRenderer::Automatic || choice == EQtRenderer::OpenGL || !isInTable(rendererOption);
    // The order of the tests keeps the probe from running for the emulator and ANGLE, whose
    // needsOpenGL is false. A stored 99 passes when OpenGL runs and comes back as 99, which
    // applyRenderer leaves alone.
    if (needsOpenGL && config::isRendererSupported(EQtRenderer::OpenGL))
        return choice == EQtRenderer::Automatic ? EQtRenderer::OpenGL : choice;
    // Qt Quick would abort at the first window with a renderer that cannot run.
    if (choice != EQtRenderer::Automatic)
        qWarning("Renderer %d cannot run on this machine, using the software scene graph", rendererOption);
    return EQtRenderer::Software;
}

// Only the scene-graph backends are ever chosen here.
void applyRenderer(EQtRenderer renderer)
{
    if (renderer == EQtRenderer::OpenGL)
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::OpenGL);
    else if (renderer == EQtRenderer::Software)
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
}

} // namespace

EQtRenderer prepareGraphicsEnvironment(const QString& gpuBlacklistPath, const config::TQuarnConfig& config,
    int rendererOption, bool vSyncEnabled, std::function<unsigned()> probeSupportedRenderers)
{
    qputenv("QT_OPENGL_BUGLIST", gpuBlacklistPath.toLocal8Bit());

    // Must precede chooseRenderer, whose support check may run this probe.
    config::setSupportedRenderersProbe(std::move(probeSupportedRenderers));
    const EQtRenderer renderer = chooseRenderer(rendererOption);
    applyRenderer(renderer);
    config::setActiveRenderer(static_cast<int>(renderer));

    qputenv("QSG_RENDER_LOOP", config.getRenderLoopType().toLocal8Bit());
    const quint32 atlasHeight = config.getQsgAtlasHeight();
    const quint32 atlasWidth = config.getQsgAtlasWidth();
    qputenv("QSG_ATLAS_WIDTH", QByteArray::number(atlasWidth));
    qputenv("QSG_ATLAS_HEIGHT", QByteArray::number(atlasHeight));

    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);

    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    // 1 waits for one screen refresh per frame, 0 for none.
    format.setSwapInterval(vSyncEnabled ? 1 : 0);
    QSurfaceFormat::setDefaultFormat(format);
    return renderer;
}

} // namespace quarn::client
