/*
 * Asks the window for textures, with or without permission to use the atlas, and hands each out in
 * a shared pointer that defers its deletion.
 */
#include "renderer/TQtTextureAtlasTextureCreator.h"

#include <QQuickWindow>
#include <QSGTexture>

namespace quarn::renderer {

namespace {

std::shared_ptr<QSGTexture> deletedLater(QSGTexture* texture)
{
    // A shared_ptr built from a null pointer with a custom deleter would still run that deleter,
    // and so call deleteLater on null.
    if (!texture)
        return {};
    return std::shared_ptr<QSGTexture>(texture, [](QSGTexture* released) { released->deleteLater(); });
}

} // namespace

TQtTextureAtlasTextureCreator::TQtTextureAtlasTextureCreator(QQuickWindow* window)
    : m_window(window)
{
}

TQtTextureAtlasTextureCreator::~TQtTextureAtlasTextureCreator() = default;

std::shared_ptr<QSGTexture> TQtTextureAtlasTextureCreator::createTextureFromImage(const QImage& image)
{
    return deletedLater(m_window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
}

std::shared_ptr<QSGTexture> TQtTextureAtlasTextureCreator::createNonAtlasTextureFromImage(const QImage& image)
{
    return deletedLater(m_window->createTextureFromImage(image));
}

} // namespace quarn::renderer
