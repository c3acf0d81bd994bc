#include "renderer/TScenegraphDrawCommandsRendererQuickItem.h"

#include "renderer/QmlContextProperties.h"
#include "renderer/IScenegraphDrawCommand.h"
#include "renderer/TQSGScenegraphDrawCommandsNode.h"
#include "renderer/TSpriteResolver.h"
#include "renderer/TSpriteTextureProvider.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace quarn::renderer {

TScenegraphDrawCommandsRendererQuickItem::TScenegraphDrawCommandsRendererQuickItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(QQuickItem::ItemHasContents);
    setTransformOrigin(QQuickItem::TopLeft);
}

TScenegraphDrawCommandsRendererQuickItem::~TScenegraphDrawCommandsRendererQuickItem() = default;

TSpriteTextureProvider* TScenegraphDrawCommandsRendererQuickItem::spriteTextureProvider()
{
    if (!m_textureProvider) {
        if (const QQmlEngine* engine = qmlEngine(this)) {
            m_textureProvider = qvariant_cast<TSpriteTextureProvider*>(
                engine->rootContext()->contextProperty(qmlcomponents::spriteTextureProviderProperty));
            if (m_textureProvider) {
                // The resolver stores sheets on the GUI thread, where this item lives: a direct call.
                connect(m_textureProvider->getSpriteResolver().get(), &sprites::TSpriteResolver::spritesheetStored,
                    this, &TScenegraphDrawCommandsRendererQuickItem::onSpritesheetStored, Qt::UniqueConnection);
            }
        }
    }
    return m_textureProvider.data();
}

void TScenegraphDrawCommandsRendererQuickItem::onSpritesheetStored()
{
    if (m_waitingForSpritesheet.exchange(false))
        update();
}

QSGNode* TScenegraphDrawCommandsRendererQuickItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* root = dynamic_cast<TQSGScenegraphDrawCommandsNode*>(oldNode);
    // The root node asks the provider it was made with: when that provider is gone the root
    // node goes too. A node of another class is not ours to keep either.
    if (!root || m_textureProvider.isNull()) {
        delete oldNode;
        root = nullptr;
    }
    TSpriteTextureProvider* provider = spriteTextureProvider();
    if (!provider)
        return nullptr;
    if (!root)
        root = new TQSGScenegraphDrawCommandsNode(provider);
    const TQSGScenegraphDrawCommandsNode::TSynchronizeResult result = root->synchronize(drawCommands());
    // A sheet that never arrives must not keep a still picture rendering every frame.
    m_waitingForSpritesheet = result.waitsForSpritesheet;
    if (result.needsAnotherFrame)
        update();
    return root;
}

} // namespace quarn::renderer
