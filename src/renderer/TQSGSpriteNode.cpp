/*
 * Keeps a textured rectangle in step with a sprite command by comparing the command with what was
 * last set and passing on the differences. A full update may swap the texture, while
 * applyPlacement handles a moved or refiltered sprite; both finish in placeTexture, which needs a
 * texture.
 */
#include "renderer/TQSGSpriteNode.h"

#include "renderer/NodeRectangles.h"
#include "renderer/TSpriteTexture.h"

namespace quarn::renderer {

TQSGSpriteNode::TQSGSpriteNode() = default;

TQSGSpriteNode::~TQSGSpriteNode() = default;

void TQSGSpriteNode::prepareForReuse()
{
    // The base node still has the raw pointer of this texture afterwards, which is why
    // updateFromDrawCommand compares addresses. m_filtering stays, as it mirrors what the base
    // node keeps.
    m_texture.reset();
    m_targetRect = QRect();
}

void TQSGSpriteNode::updateFromDrawCommand(
    const TSpriteScenegraphDrawCommand& command, const std::shared_ptr<TSpriteTexture>& texture)
{
    bool changed = false;
    if (command.getTargetRect() != m_targetRect) {
        m_targetRect = command.getTargetRect();
        changed = true;
    }
    if (texture != m_texture) {
        m_texture = texture;
        if (m_texture && m_texture->getTexture()) {
            // A new texture at the address of one deleted since is not taken as a change by
            // Qt: drop the rectangle so that setting it again recomputes the coordinates.
            if (this->texture() == m_texture->getTexture())
                setRect(QRectF());
            setTexture(m_texture->getTexture());
        }
        changed = true;
    }
    if (!drewSprite(command.getSpriteIdentifier()))
        m_drawnIdentifier = command.getSharedSpriteIdentifier();
    applyFiltering(command);
    // A texture of another size moves the drawn area even if the target is the same.
    if (changed && m_texture)
        placeTexture();
}

void TQSGSpriteNode::applyPlacement(const TSpriteScenegraphDrawCommand& command)
{
    applyFiltering(command);
    if (command.getTargetRect() != m_targetRect) {
        m_targetRect = command.getTargetRect();
        placeTexture();
    }
}

void TQSGSpriteNode::applyFiltering(const TSpriteScenegraphDrawCommand& command)
{
    const QSGTexture::Filtering filtering = filteringOf(command);
    if (filtering != m_filtering) {
        m_filtering = filtering;
        setFiltering(filtering);
    }
}

void TQSGSpriteNode::placeTexture()
{
    // Only the target's top-left counts. With the target at (100, 50) and a covered area of 10 by
    // 8 at (2, 3), the corners are (102, 53) and (111, 60). QRect counts its right and bottom as
    // inside, so the size stays 10 by 8.
    const QRect& covered = m_texture->getScaledRect();
    const QRectF drawn(QRect(QPoint(m_targetRect.left() + covered.left(), m_targetRect.top() + covered.top()),
        QPoint(m_targetRect.left() + covered.right(), m_targetRect.top() + covered.bottom())));
    if (!fuzzyEqualRects(drawn, rect()))
        setRect(drawn);
}

} // namespace quarn::renderer
