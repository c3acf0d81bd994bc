/*
 * Turns a tree of draw commands into scene-graph nodes while changing as little of the existing
 * node tree as it can. synchronize pairs the root command with the single child of this node, and
 * reconcileNode then descends: sprites go through keepUnchangedSprite and, failing that,
 * reconcileSprite, while other kinds go through reconcileOtherNode, which recurses into children.
 * Nodes that no longer fit leave through releaseNode, which empties them into per-class pools that
 * place draws from. Along the way the methods raise flags in m_result and collect textures in
 * m_currentTextures, so both are meaningful only within one synchronize call.
 */
#include "renderer/TQSGScenegraphDrawCommandsNode.h"

#include "config/PlatformCapabilities.h"
#include "renderer/HighlightPulse.h"
#include "renderer/NodeRectangles.h"
#include "renderer/TCameraScenegraphDrawCommand.h"
#include "renderer/TColoredRectangleScenegraphDrawCommand.h"
#include "renderer/TOpacityScenegraphDrawCommand.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "renderer/TSpriteTexture.h"
#include "renderer/TSpriteTextureProvider.h"
#include "sprites/TEffectWrapperSpritesheetIdentifier.h"

#include <typeinfo>

namespace quarn::renderer {

namespace {

// Compared with config::activeRenderer() in textureForSprite, where it selects tinted textures for
// highlighted sprites.
constexpr int softwareRendererValue = 3;

} // namespace

// The provider is borrowed: it is used without a null check, is not deleted here, and must outlive
// the last synchronize call.
TQSGScenegraphDrawCommandsNode::TQSGScenegraphDrawCommandsNode(TSpriteTextureProvider* textureProvider)
    : m_textureProvider(textureProvider)
{
}

TQSGScenegraphDrawCommandsNode::~TQSGScenegraphDrawCommandsNode() = default;

// The node must not be null, since typeid on a dereferenced null pointer throws; callers test for
// that first. The result is a node kind, a different enumeration from the kinds of the commands,
// so the two are never compared with each other.
int TQSGScenegraphDrawCommandsNode::nodeKind(const QSGNode* node)
{
    // The node classes of the tree first, by their exact type: far cheaper than the cast across to the interface,
    // which only nodes of other classes still need.
    const std::type_info& type = typeid(*node);
    if (type == typeid(TQSGSpriteNode))
        return IQSGScenegraphDrawCommandNode::KindSprite;
    if (type == typeid(TQSGNodeWithChildren))
        return IQSGScenegraphDrawCommandNode::KindWithChildren;
    if (type == typeid(TQSGHighlightedSpriteNode))
        return IQSGScenegraphDrawCommandNode::KindHighlightedSprite;
    // A subclass of one of the classes above does not match its exact type and gets its answer
    // from its own kind() here.
    const auto* drawCommandNode = dynamic_cast<const IQSGScenegraphDrawCommandNode*>(node);
    return drawCommandNode ? drawCommandNode->kind() : IQSGScenegraphDrawCommandNode::KindForeign;
}

TQSGScenegraphDrawCommandsNode::TSynchronizeResult TQSGScenegraphDrawCommandsNode::synchronize(
    const std::unique_ptr<IScenegraphDrawCommand>& commands)
{
    // The flags are only ever raised during the walk, so they have to start from false in each
    // synchronisation.
    m_result = {};
    if (commands) {
        QSGNode* current = nullptr;
        // The root command stands for exactly one node. With any other number of children there is
        // no node to pair it with, so they all go and the walk starts from null, which makes place
        // append.
        if (childCount() == 1)
            current = firstChild();
        else
            releaseChildren(this, firstChild());
        reconcileNode(this, current, *commands);
    } else {
        // No commands means an empty picture: the nodes return to their pools and their textures
        // still pass through the retained lists below.
        releaseChildren(this, firstChild());
    }
    // A texture used in this frame stays referenced until the end of the next synchronisation.
    m_previousTextures.swap(m_currentTextures);
    // After the swap this list holds what the synchronisation before collected, and clearing it
    // drops those references. A texture pushed during synchronisation 5 moves to
    // m_previousTextures at its end and is let go here at the end of 6.
    m_currentTextures.clear();
    return m_result;
}

template<typename T>
T* TQSGScenegraphDrawCommandsNode::place(QSGNode* parent, QSGNode* current, std::unique_ptr<T> node)
{
    // From here on the node belongs to the tree, no longer to the unique_ptr.
    T* placed = node.release();
    if (current) {
        // The new node goes in while `current` is still a child, as that is what marks the
        // position; removing first would lose it. releaseNode comes last because a node must be
        // detached before it enters a pool.
        parent->insertChildNodeAfter(placed, current);
        parent->removeChildNode(current);
        releaseNode(current);
    } else {
        parent->appendChildNode(placed);
    }
    return placed;
}

// Returns the node that now stands for the command. Null comes back only if `current` was null
// too, a rule the loop over children in reconcileOtherNode relies on.
inline QSGNode* TQSGScenegraphDrawCommandsNode::reconcileNode(
    QSGNode* parent, QSGNode* current, const IScenegraphDrawCommand& command)
{
    // Asked before any shortcut, so that a sprite kept unchanged can still request the next frame.
    if (command.getNeedsAnotherUpdate())
        m_result.needsAnotherFrame = true;
    if (command.getKind() != IScenegraphDrawCommand::KindSprite)
        return reconcileOtherNode(parent, current, command);
    // Most commands are sprites, and in most frames most of them are unchanged: that is found here, inline in the
    // loop over a group's children.
    const auto& sprite = static_cast<const TSpriteScenegraphDrawCommand&>(command);
    if (TQSGSpriteNode* kept = keepUnchangedSprite(current, sprite))
        return kept;
    return reconcileSprite(parent, current, sprite);
}

inline TQSGSpriteNode* TQSGScenegraphDrawCommandsNode::keepUnchangedSprite(
    QSGNode* current, const TSpriteScenegraphDrawCommand& command)
{
    // A plain sprite node that drew the same picture keeps its texture: the provider would hand out the very same
    // one while it is not provisional (it marks each texture it drops as provisional).
    if (!current || typeid(*current) != typeid(TQSGSpriteNode)
        || command.getHighlight() != TSpriteScenegraphDrawCommand::HighlightNone)
        return nullptr;
    auto* sprite = static_cast<TQSGSpriteNode*>(current);
    const std::shared_ptr<TSpriteTexture>& held = sprite->getSpriteTexture();
    if (!held || held->isProvisional() || !sprite->drewSprite(command.getSpriteIdentifier()))
        return nullptr;
    // The node's own reference keeps the texture: it joins this frame's retained ones only when the node lets go of
    // it (see retainTextureOf).
    m_textureProvider->markDrawnAgain(*held);
    sprite->updatePlacement(command);
    return sprite;
}

QSGNode* TQSGScenegraphDrawCommandsNode::reconcileOtherNode(
    QSGNode* parent, QSGNode* current, const IScenegraphDrawCommand& command)
{
    const int kind = command.getKind();
    // A missing node counts as foreign, which matches none of the kinds below, so each case takes
    // a node from its pool.
    const int currentKind = current ? nodeKind(current) : IQSGScenegraphDrawCommandNode::KindForeign;
    QSGNode* node = current;
    switch (kind) {
    case IScenegraphDrawCommand::KindWithChilds:
        if (currentKind != IQSGScenegraphDrawCommandNode::KindWithChildren)
            node = place(parent, current, m_withChildrenPool.take());
        break;
    case IScenegraphDrawCommand::KindCamera: {
        auto* transform = currentKind == IQSGScenegraphDrawCommandNode::KindTransform
            ? static_cast<TQSGTransformNode*>(current)
            : place(parent, current, m_transformPool.take());
        const auto& matrix = static_cast<const TCameraScenegraphDrawCommand&>(command).getMatrix();
        // A pooled transform node still carries the matrix of its last use, because its
        // prepareForReuse does nothing. Comparing after the node is chosen covers both a fresh and
        // a kept one, and leaves an unchanged node untouched.
        if (transform->matrix() != matrix)
            transform->setMatrix(matrix);
        node = transform;
        break;
    }
    case IScenegraphDrawCommand::KindOpacity: {
        auto* opacityNode = currentKind == IQSGScenegraphDrawCommandNode::KindOpacity
            ? static_cast<TQSGOpacityNode*>(current)
            : place(parent, current, m_opacityPool.take());
        const double opacity = static_cast<const TOpacityScenegraphDrawCommand&>(command).getOpacity();
        if (!(opacityNode->opacity() == opacity))
            opacityNode->setOpacity(opacity);
        node = opacityNode;
        break;
    }
    case IScenegraphDrawCommand::KindColoredRectangle: {
        auto* rectangle = currentKind == IQSGScenegraphDrawCommandNode::KindColoredRectangle
            ? static_cast<TQSGColoredRectangleNode*>(current)
            : place(parent, current, m_coloredRectanglePool.take());
        const auto& coloredRectangle = static_cast<const TColoredRectangleScenegraphDrawCommand&>(command);
        if (rectangle->color() != coloredRectangle.getColor())
            rectangle->setColor(coloredRectangle.getColor());
        // The rectangle is compared with a tolerance, unlike the colour, so a rounding difference
        // alone does not rebuild the geometry.
        if (!fuzzyEqualRects(rectangle->rect(), coloredRectangle.getRect()))
            rectangle->setRect(coloredRectangle.getRect());
        node = rectangle;
        break;
    }
    default:
        break;
    }
    if (!node)
        return nullptr;

    // The cursor is the old child at the position of the next command; null means that the old
    // children are used up and new ones get appended.
    QSGNode* cursor = node->firstChild();
    // The kinds are listed because the cast below is valid only for command classes derived from
    // TScenegraphDrawCommandWithChilds.
    if ((kind == IScenegraphDrawCommand::KindWithChilds || kind == IScenegraphDrawCommand::KindCamera
            || kind == IScenegraphDrawCommand::KindOpacity)
        && command.hasChildren()) {
        for (const auto& child : static_cast<const TScenegraphDrawCommandWithChilds&>(command).getChildren()) {
            QSGNode* reconciled = reconcileNode(node, cursor, *child);
            // The next sibling is read from the returned node, as the old one may already be in a
            // pool. Say the commands are A, B, C, only A has a node, and B has no texture: B
            // yields null, C is appended, and in the next synchronisation B is paired with the
            // node of C.
            cursor = reconciled ? reconciled->nextSibling() : nullptr;
        }
    }
    // Whatever the commands did not reach is surplus. For a rectangle the cursor never moved, so
    // any children it has are released.
    releaseChildren(node, cursor);
    return node;
}

QSGNode* TQSGScenegraphDrawCommandsNode::reconcileSprite(
    QSGNode* parent, QSGNode* current, const TSpriteScenegraphDrawCommand& command)
{
    const int currentKind = current ? nodeKind(current) : IQSGScenegraphDrawCommandNode::KindForeign;
    const bool currentIsSprite = currentKind == IQSGScenegraphDrawCommandNode::KindSprite
        || currentKind == IQSGScenegraphDrawCommandNode::KindHighlightedSprite;
    // Requested before the node is touched, because the outcome decides whether the node is
    // updated, kept as it is or replaced.
    const std::shared_ptr<TSpriteTexture> texture = textureForSprite(command);
    if (!texture) {
        m_result.waitsForSpritesheet = true;
        if (!current)
            return nullptr;
        // Only the same picture may stay while its texture is missing; anything else would
        // leave an earlier, different sprite on screen. An empty group holds the place
        // instead: a sprite node without a texture cannot be drawn.
        if (currentIsSprite && static_cast<TQSGSpriteNode*>(current)->drewSprite(command.getSpriteIdentifier()))
            return current;
        return place(parent, current, m_withChildrenPool.take());
    }
    TQSGSpriteNode* sprite = nullptr;
    if (command.getHighlight() != TSpriteScenegraphDrawCommand::HighlightNone) {
        // A highlight pulses, so it needs a further frame even when its texture is complete.
        m_result.needsAnotherFrame = true;
        if (currentKind == IQSGScenegraphDrawCommandNode::KindHighlightedSprite) {
            sprite = static_cast<TQSGSpriteNode*>(current);
            // Must precede the update, which overwrites the node's reference to the old texture.
            retainTextureOf(*sprite);
            sprite->updateFromDrawCommand(command, texture);
        } else {
            auto highlighted = m_highlightedSpritePool.take();
            // Filled before it is placed, so that the node enters the tree with its texture. The
            // same order holds for the plain sprite below.
            highlighted->updateFromDrawCommand(command, texture);
            sprite = place(parent, current, std::move(highlighted));
        }
    } else if (currentKind == IQSGScenegraphDrawCommandNode::KindSprite) {
        sprite = static_cast<TQSGSpriteNode*>(current);
        retainTextureOf(*sprite);
        sprite->updateFromDrawCommand(command, texture);
    } else {
        auto plain = m_spritePool.take();
        plain->updateFromDrawCommand(command, texture);
        sprite = place(parent, current, std::move(plain));
    }
    // A provisional texture is shown for now, and another frame is requested so that the provider
    // is asked again.
    if (texture->isProvisional())
        m_result.needsAnotherFrame = true;
    return sprite;
}

std::shared_ptr<TSpriteTexture> TQSGScenegraphDrawCommandsNode::textureForSprite(
    const TSpriteScenegraphDrawCommand& command)
{
    std::shared_ptr<TSpriteTexture> texture;
    const int highlight = command.getHighlight();
    // A highlight outside 1 to 3, or another renderer, takes the plain texture.
    if (highlight >= 1 && highlight <= 3 && config::activeRenderer() == softwareRendererValue) {
        // The software scene graph draws no custom material: the tint is baked into the texture.
        const sprites::TEffectWrapperSpritesheetIdentifier tinted(command.getSpriteIdentifier().clone(),
            sprites::TEffectWrapperSpritesheetIdentifier::ModeTint, highlightColor(highlight));
        texture = m_textureProvider->getTexture(tinted);
    } else {
        texture = m_textureProvider->getTexture(command.getSpriteIdentifier());
    }
    // Provisional textures stay out of the retained list, here as in retainTextureOf; the node
    // that draws one holds its own reference.
    if (texture && !texture->isProvisional())
        m_currentTextures.push_back(texture);
    return texture;
}

void TQSGScenegraphDrawCommandsNode::retainTextureOf(const TQSGSpriteNode& sprite)
{
    const std::shared_ptr<TSpriteTexture>& held = sprite.getSpriteTexture();
    if (held && !held->isProvisional())
        m_currentTextures.push_back(held);
}

// Releases `from` and all siblings after it; null is allowed and does nothing.
void TQSGScenegraphDrawCommandsNode::releaseChildren(QSGNode* parent, QSGNode* from)
{
    while (from) {
        // Read before the removal, which clears the sibling link.
        QSGNode* next = from->nextSibling();
        parent->removeChildNode(from);
        releaseNode(from);
        from = next;
    }
}

// Takes ownership of a node that is already detached from its parent: it ends up in a pool or
// deleted, and callers must not use it afterwards.
void TQSGScenegraphDrawCommandsNode::releaseNode(QSGNode* node)
{
    // Children go first, so that pooled nodes are childless and deleting a foreign node does not
    // take reusable nodes with it.
    releaseChildren(node, node->firstChild());
    auto* drawCommandNode = dynamic_cast<IQSGScenegraphDrawCommandNode*>(node);
    if (!drawCommandNode) {
        delete node;
        return;
    }
    const int kind = drawCommandNode->kind();
    // Has to happen before prepareForReuse, which makes a sprite node drop its texture.
    if (kind == IQSGScenegraphDrawCommandNode::KindSprite
        || kind == IQSGScenegraphDrawCommandNode::KindHighlightedSprite)
        retainTextureOf(*static_cast<TQSGSpriteNode*>(node));
    drawCommandNode->prepareForReuse();
    // Each pool takes its own class, so kind() must agree with the real class of the node for
    // these casts to hold.
    switch (kind) {
    case IQSGScenegraphDrawCommandNode::KindWithChildren:
        m_withChildrenPool.put(std::unique_ptr<TQSGNodeWithChildren>(static_cast<TQSGNodeWithChildren*>(node)));
        break;
    case IQSGScenegraphDrawCommandNode::KindTransform:
        m_transformPool.put(std::unique_ptr<TQSGTransformNode>(static_cast<TQSGTransformNode*>(node)));
        break;
    case IQSGScenegraphDrawCommandNode::KindOpacity:
        m_opacityPool.put(std::unique_ptr<TQSGOpacityNode>(static_cast<TQSGOpacityNode*>(node)));
        break;
    case IQSGScenegraphDrawCommandNode::KindSprite:
        m_spritePool.put(std::unique_ptr<TQSGSpriteNode>(static_cast<TQSGSpriteNode*>(node)));
        break;
    case IQSGScenegraphDrawCommandNode::KindHighlightedSprite:
        m_highlightedSpritePool.put(
            std::unique_ptr<TQSGHighlightedSpriteNode>(static_cast<TQSGHighlightedSpriteNode*>(node)));
        break;
    case IQSGScenegraphDrawCommandNode::KindColoredRectangle:
        m_coloredRectanglePool.put(
            std::unique_ptr<TQSGColoredRectangleNode>(static_cast<TQSGColoredRectangleNode*>(node)));
        break;
    default:
        delete node;
        break;
    }
}

} // namespace quarn::renderer
