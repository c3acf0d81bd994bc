#pragma once
// Turns sprite images into scene-graph textures of the client's window, inside Qt's texture
// atlas where the window allows it. Textures are released through their own deferred deletion,
// so the last holder may let go on any thread.

#include <QImage>

#include <memory>

class QQuickWindow;
class QSGTexture;

namespace quarn::renderer {

class TQtTextureAtlasTextureCreator {
public:
    explicit TQtTextureAtlasTextureCreator(QQuickWindow* window);
    virtual ~TQtTextureAtlasTextureCreator();

    // Null when the window gives no texture.
    virtual std::shared_ptr<QSGTexture> createTextureFromImage(const QImage& image);
    // A texture of its own, never part of the atlas.
    virtual std::shared_ptr<QSGTexture> createNonAtlasTextureFromImage(const QImage& image);

private:
    QQuickWindow* m_window;
};

} // namespace quarn::renderer
