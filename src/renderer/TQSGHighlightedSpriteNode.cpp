/*
 * Extends the plain sprite node with a material of its own, whose state is refilled from the draw
 * command at each update.
 */
#include "renderer/TQSGHighlightedSpriteNode.h"

#include "renderer/HighlightPulse.h"
#include "renderer/TSpriteDrawCommandHighlightShader.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "renderer/TSpriteTexture.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace quarn::renderer {

namespace {

QSGMaterialShader* createHighlightShader()
{
    return new TSpriteDrawCommandHighlightShader();
}

} // namespace

TQSGHighlightedSpriteNode::TQSGHighlightedSpriteNode()
    : m_material(std::make_unique<TMaterial>(TSpriteDrawCommandHighlightShaderState(), &createHighlightShader))
{
    // The pulse colour has an alpha, so the material must blend although it sits in the opaque
    // slot.
    m_material->setFlag(QSGMaterial::Blending);
    setOpaqueMaterial(m_material.get());
}

TQSGHighlightedSpriteNode::~TQSGHighlightedSpriteNode()
{
    // The material is freed before the base class is destroyed, so the node must let go of its
    // pointer first.
    setOpaqueMaterial(nullptr);
}

void TQSGHighlightedSpriteNode::prepareForReuse()
{
    // A pooled node must not keep a raw pointer to a texture that may be gone by its next use.
    m_material->state()->texture = nullptr;
}

void TQSGHighlightedSpriteNode::updateFromDrawCommand(
    const TSpriteScenegraphDrawCommand& command, const std::shared_ptr<TSpriteTexture>& texture)
{
    // Runs first, because rect() below reads the geometry it sets.
    TQSGSpriteNode::updateFromDrawCommand(command, texture);
    TSpriteDrawCommandHighlightShaderState& state = *m_material->state();
    state.texture = texture ? texture->getTexture() : nullptr;
    state.positionAndSize = rect();
    QColor color = highlightColor(command.getHighlight());
    color.setAlphaF(highlightPulseAlpha());
    state.color = color;
    // The state was changed in place, which Qt cannot notice by itself.
    markDirty(DirtyMaterial);
}

} // namespace quarn::renderer

#pragma GCC diagnostic pop
