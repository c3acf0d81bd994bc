#include "client/GraphicsEnvironment.h"

#include "client/TQuarnConfig.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QtGlobal>

namespace quarn::client {

namespace {
constexpr unsigned openGLSupportedFlag = 1u << 0;

void applyRenderer(EQtRenderer renderer)
{
    switch (renderer) {
    case EQtRenderer::OpenGL:
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::OpenGL);
        break;
    case EQtRenderer::Software:
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        break;
    default:
        // Left to Qt.
        break;
    }
}
} // namespace

EQtRenderer chooseRenderer(int rendererOption, unsigned supportedRenderers)
{
    const bool openGLRuns = (supportedRenderers & openGLSupportedFlag) != 0;
    const auto choice = static_cast<EQtRenderer>(rendererOption);
    switch (choice) {
    case EQtRenderer::Automatic:
    case EQtRenderer::OpenGL:
        return openGLRuns ? EQtRenderer::OpenGL : EQtRenderer::Software;
    case EQtRenderer::OpenGLEmulator:
    case EQtRenderer::Software:
    case EQtRenderer::AngleV1:
    case EQtRenderer::AngleV2:
        return EQtRenderer::Software;
    }
    return openGLRuns ? choice : EQtRenderer::Software;
}

EQtRenderer prepareGraphicsEnvironment(const QString& gpuBlacklistPath, const config::TQuarnConfig& config,
    int rendererOption, bool vSyncEnabled, unsigned supportedRenderers)
{
    qputenv("QT_OPENGL_BUGLIST", gpuBlacklistPath.toLocal8Bit());

    const EQtRenderer renderer = chooseRenderer(rendererOption, supportedRenderers);
    if (rendererOption != static_cast<int>(EQtRenderer::Automatic) && static_cast<int>(renderer) != rendererOption)
        qWarning("Renderer %d cannot run on this machine, using the software scene graph", rendererOption);
    applyRenderer(renderer);

    qputenv("QSG_RENDER_LOOP", config.getRenderLoopType().toLocal8Bit());
    const quint32 atlasHeight = config.getQsgAtlasHeight();
    const quint32 atlasWidth = config.getQsgAtlasWidth();
    qputenv("QSG_ATLAS_WIDTH", QByteArray::number(atlasWidth));
    qputenv("QSG_ATLAS_HEIGHT", QByteArray::number(atlasHeight));

    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);

    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(vSyncEnabled ? 1 : 0);
    QSurfaceFormat::setDefaultFormat(format);
    return renderer;
}

} // namespace quarn::client
