#pragma once
// Draws a highlighted sprite (the instance under the mouse, the attack or follow target)
// through the highlight material while it is fully opaque; under a translucent group Qt
// draws the plain sprite instead.

#include "renderer/TQSGSpriteNode.h"
#include "renderer/TSpriteDrawCommandHighlightShaderState.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <QSGSimpleMaterial>

namespace quarn::renderer {

class TQSGHighlightedSpriteNode : public TQSGSpriteNode {
public:
    using TMaterial = QSGSimpleMaterial<TSpriteDrawCommandHighlightShaderState>;

    TQSGHighlightedSpriteNode();
    ~TQSGHighlightedSpriteNode() override;

    int kind() const override { return KindHighlightedSprite; }
    void prepareForReuse() override;
    void updateFromDrawCommand(
        const TSpriteScenegraphDrawCommand& command, const std::shared_ptr<TSpriteTexture>& texture) override;

    const TSpriteDrawCommandHighlightShaderState& getHighlightState() const { return *m_material->state(); }

private:
    std::unique_ptr<TMaterial> m_material;
};

} // namespace quarn::renderer

#pragma GCC diagnostic pop
