#pragma once
// The root of a renderer item's scene-graph nodes: during each synchronisation it walks the
// frame's draw-command tree and its node tree side by side, position by position, reusing a
// node where it has the command's class and taking others from per-class pools, and tells
// whether the item must render the next frame too (a pulsing highlight) or wait until a
// missing texture's spritesheet is stored.

#include "renderer/TQSGColoredRectangleNode.h"
#include "renderer/TQSGHighlightedSpriteNode.h"
#include "renderer/TQSGNodePool.h"
#include "renderer/TQSGNodeWithChildren.h"
#include "renderer/TQSGOpacityNode.h"
#include "renderer/TQSGSpriteNode.h"
#include "renderer/TQSGTransformNode.h"

#include <QSGTransformNode>

#include <memory>
#include <vector>

namespace quarn::renderer {

class IScenegraphDrawCommand;
class TSpriteScenegraphDrawCommand;
class TSpriteTexture;
class TSpriteTextureProvider;

class TQSGScenegraphDrawCommandsNode : public QSGTransformNode {
public:
    explicit TQSGScenegraphDrawCommandsNode(TSpriteTextureProvider* textureProvider);
    ~TQSGScenegraphDrawCommandsNode() override;

    struct TSynchronizeResult {
        // A pulsing highlight, a provisional texture or a command that asks for it: the next
        // frame must be drawn too.
        bool needsAnotherFrame = false;
        // A texture could not be made: no frame helps until a spritesheet is stored.
        bool waitsForSpritesheet = false;
    };

    TSynchronizeResult synchronize(const std::unique_ptr<IScenegraphDrawCommand>& commands);

    // The kind of any node: 0 for one that stands for no draw command.
    static int nodeKind(const QSGNode* node);

private:
    QSGNode* reconcileNode(QSGNode* parent, QSGNode* current, const IScenegraphDrawCommand& command);
    // `current` itself when it is a plain sprite node that draws the command's picture with a texture it may keep
    // (only its place and filtering are brought up to date); null otherwise.
    TQSGSpriteNode* keepUnchangedSprite(QSGNode* current, const TSpriteScenegraphDrawCommand& command);
    // A sprite that keepUnchangedSprite does not keep. The node it leaves in place has no children.
    QSGNode* reconcileSprite(QSGNode* parent, QSGNode* current, const TSpriteScenegraphDrawCommand& command);
    // Any command other than a sprite.
    QSGNode* reconcileOtherNode(QSGNode* parent, QSGNode* current, const IScenegraphDrawCommand& command);
    std::shared_ptr<TSpriteTexture> textureForSprite(const TSpriteScenegraphDrawCommand& command);
    // A sprite node about to let go of its texture hands it to this frame's retained ones: a texture stays
    // referenced until the end of the synchronisation after the last one that drew it.
    void retainTextureOf(const TQSGSpriteNode& sprite);
    // Puts `node` in the place of `current` under `parent` (appends it when there is none).
    template<typename T>
    T* place(QSGNode* parent, QSGNode* current, std::unique_ptr<T> node);
    void releaseChildren(QSGNode* parent, QSGNode* from);
    void releaseNode(QSGNode* node);

    TSynchronizeResult m_result;
    TSpriteTextureProvider* m_textureProvider;
    TQSGNodePool<TQSGNodeWithChildren> m_withChildrenPool;
    TQSGNodePool<TQSGSpriteNode> m_spritePool;
    TQSGNodePool<TQSGHighlightedSpriteNode> m_highlightedSpritePool;
    TQSGNodePool<TQSGOpacityNode> m_opacityPool;
    TQSGNodePool<TQSGTransformNode> m_transformPool;
    TQSGNodePool<TQSGColoredRectangleNode> m_coloredRectanglePool;
    std::vector<std::shared_ptr<TSpriteTexture>> m_currentTextures;
    std::vector<std::shared_ptr<TSpriteTexture>> m_previousTextures;
};

} // namespace quarn::renderer
