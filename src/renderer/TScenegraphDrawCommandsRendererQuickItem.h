#pragma once
// Base of every Qt Quick item that draws a tree of draw commands (world map, minimap, the
// appearance renderers): the subclass builds the frame's tree, and this item's paint-node
// update turns it into scene-graph nodes with textures from the sprite texture provider.

#include <QPointer>
#include <QQuickItem>

#include <atomic>
#include <memory>

namespace quarn::renderer {

class IScenegraphDrawCommand;
class TSpriteTextureProvider;

class TScenegraphDrawCommandsRendererQuickItem : public QQuickItem {
    Q_OBJECT
public:
    explicit TScenegraphDrawCommandsRendererQuickItem(QQuickItem* parent = nullptr);
    ~TScenegraphDrawCommandsRendererQuickItem() override;

    // The tree of the current frame; empty draws nothing.
    virtual std::unique_ptr<IScenegraphDrawCommand>& drawCommands() = 0;

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    // The provider published on the item's QML engine as "SpriteTextureProvider" (not Qt's textureProvider()); null
    // without one. Looked up on first use, and again when it was destroyed.
    TSpriteTextureProvider* spriteTextureProvider();

private:
    void onSpritesheetStored();

    QPointer<TSpriteTextureProvider> m_textureProvider;
    // Set during synchronisation (on the render thread) when a texture could not be made;
    // a stored spritesheet then asks for the next frame, and nothing else does.
    std::atomic<bool> m_waitingForSpritesheet { false };
};

} // namespace quarn::renderer
