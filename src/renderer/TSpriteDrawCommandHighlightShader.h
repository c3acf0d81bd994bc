#pragma once
// The shader program of highlighted sprites: draws the sprite's texture mixed with the
// highlight colour, from the shader sources of the graphics resource pack.

#include "renderer/TSpriteDrawCommandHighlightShaderState.h"

// The simple-material classes are deprecated in Qt 5.15 but are the one custom-material
// interface that works with both the OpenGL and the software scene graph here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <QSGSimpleMaterialShader>

namespace quarn::renderer {

class TSpriteDrawCommandHighlightShader : public QSGSimpleMaterialShader<TSpriteDrawCommandHighlightShaderState> {
public:
    TSpriteDrawCommandHighlightShader();

    QList<QByteArray> attributes() const override;
    void updateState(
        const TSpriteDrawCommandHighlightShaderState* newState, const TSpriteDrawCommandHighlightShaderState* oldState) override;
    void resolveUniforms() override;

private:
    int m_highlightColorLocation = -1;
    int m_positionAndSizeLocation = -1;
};

} // namespace quarn::renderer

#pragma GCC diagnostic pop
