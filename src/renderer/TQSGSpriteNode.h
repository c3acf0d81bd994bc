#pragma once
// Draws the texture of one sprite command at the sprite's own logical size, with its top-left
// at the command's target; remembers what it drew so an unchanged sprite touches nothing.
// It stands in the tree only with a texture: the scene graph cannot draw one without.

#include "renderer/IQSGScenegraphDrawCommandNode.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "sprites/ISpriteIdentifier.h"

#include <QRect>
#include <QSGSimpleTextureNode>

#include <memory>

namespace quarn::renderer {

class TSpriteTexture;

class TQSGSpriteNode : public QSGSimpleTextureNode, public IQSGScenegraphDrawCommandNode {
public:
    TQSGSpriteNode();
    ~TQSGSpriteNode() override;

    int kind() const override { return KindSprite; }
    void prepareForReuse() override;

    virtual void updateFromDrawCommand(
        const TSpriteScenegraphDrawCommand& command, const std::shared_ptr<TSpriteTexture>& texture);
    // Whether the identifier is the one of the command this node last drew (mostly that very object). Inline, as
    // updatePlacement: an unchanged frame asks both of every sprite node.
    bool drewSprite(const sprites::ISpriteIdentifier& identifier) const
    {
        return m_drawnIdentifier
            && (m_drawnIdentifier.get() == &identifier || sprites::isSameSprite(*m_drawnIdentifier, identifier));
    }
    // For a command of the picture this node draws, with the texture it holds: only the place and the filtering
    // may have changed.
    void updatePlacement(const TSpriteScenegraphDrawCommand& command)
    {
        if (command.getTargetRect() != m_targetRect || filteringOf(command) != m_filtering)
            applyPlacement(command);
    }

    const QRect& getTargetRect() const { return m_targetRect; }
    const std::shared_ptr<TSpriteTexture>& getSpriteTexture() const { return m_texture; }

private:
    static QSGTexture::Filtering filteringOf(const TSpriteScenegraphDrawCommand& command)
    {
        return command.getSmoothTextureFiltering() ? QSGTexture::Linear : QSGTexture::Nearest;
    }
    // The place and filtering of a command whose picture this node draws already.
    void applyPlacement(const TSpriteScenegraphDrawCommand& command);
    void placeTexture();
    void applyFiltering(const TSpriteScenegraphDrawCommand& command);

    QRect m_targetRect;
    // The filtering last set, beside the other fields an unchanged frame reads (the material's lies elsewhere).
    QSGTexture::Filtering m_filtering = QSGTexture::Nearest;
    std::shared_ptr<TSpriteTexture> m_texture;
    // Shared with the command that drew it: identifiers never change once made.
    std::shared_ptr<const sprites::ISpriteIdentifier> m_drawnIdentifier;
};

} // namespace quarn::renderer
