#pragma once
// The one place where pictures become scene-graph textures: renderer nodes ask it for the
// texture of a sprite identifier during synchronisation; it resolves the sprite, crops it to
// its visible pixels, uploads it (into the texture atlas where Qt allows) and caches it.

#include <QObject>

#include <memory>

class QQuickWindow;

namespace quarn::input {
class IGameAction;
}

namespace quarn::sprites {
class ISpriteIdentifier;
class TSpriteResolver;
}

namespace quarn::renderer {

class TQtTextureAtlasTextureCreator;
class TSpriteTexture;
class TSpriteTextureCache;

class TSpriteTextureProvider : public QObject {
    Q_OBJECT
public:
    // What the software scene graph may keep: it has no atlas to learn a budget from.
    static constexpr uint32_t softwareCostBudget = 16777216;

    TSpriteTextureProvider(QQuickWindow* window, std::shared_ptr<sprites::TSpriteResolver> spriteResolver);
    ~TSpriteTextureProvider() override;

    // Empty while the picture cannot be made yet; the caller asks again once the resolver
    // reports a stored spritesheet.
    std::shared_ptr<TSpriteTexture> getTexture(const sprites::ISpriteIdentifier& identifier);
    const std::shared_ptr<sprites::TSpriteResolver>& getSpriteResolver() const { return m_spriteResolver; }
    // For a texture that a node draws again for the same picture: while it is not provisional, getTexture would
    // hand out this very texture; this records the use as getTexture would, without the look-up.
    void markDrawnAgain(TSpriteTexture& texture) const;

public slots:
    void onBeforeRenderNewFrame();
    // Drops the texture of a sprite whose picture changed.
    void handleGameAction(const std::shared_ptr<quarn::input::IGameAction>& action);

private:
    bool isSoftwareRenderer();
    void evict(float fraction);

    std::shared_ptr<TQtTextureAtlasTextureCreator> m_textureCreator;
    std::shared_ptr<TSpriteTextureCache> m_cache;
    QQuickWindow* m_window;
    std::shared_ptr<sprites::TSpriteResolver> m_spriteResolver;
    // Read once, at the first budget decision: -1 until then.
    int m_softwareRenderer = -1;
};

} // namespace quarn::renderer
