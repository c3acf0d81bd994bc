#pragma once
// A group drawn with one opacity, as the minimap draws its overlays.

#include "renderer/TScenegraphDrawCommandWithChilds.h"

namespace quarn::renderer {

class TOpacityScenegraphDrawCommand : public TScenegraphDrawCommandWithChilds {
public:
    explicit TOpacityScenegraphDrawCommand(float opacity);

    int32_t getKind() const override { return KindOpacity; }
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;
    float getOpacity() const { return m_opacity; }
    void setOpacity(float opacity) { m_opacity = opacity; }

private:
    TOpacityScenegraphDrawCommand(const TOpacityScenegraphDrawCommand& other) = default;

    float m_opacity;
};

} // namespace quarn::renderer
