/*
 * Sets up a scene-graph shader program that takes a vertex position and a texture coordinate, plus
 * a colour and a rectangle as uniforms. The uniform locations are looked up in the program first,
 * and each state change then writes through them, skipping the upload when neither value changed.
 */
#include "renderer/TSpriteDrawCommandHighlightShader.h"

#include "renderer/NodeRectangles.h"

#include <QOpenGLShaderProgram>
#include <QSGTexture>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace quarn::renderer {

TSpriteDrawCommandHighlightShader::TSpriteDrawCommandHighlightShader()
{
    setShaderSourceFile(QOpenGLShader::Vertex, QStringLiteral(":/shaders/worldmap-highlight.vsh"));
    setShaderSourceFile(QOpenGLShader::Fragment, QStringLiteral(":/shaders/worldmap-highlight.fsh"));
}

QList<QByteArray> TSpriteDrawCommandHighlightShader::attributes() const
{
    // The position in this list is the attribute index, so the order must match the attribute
    // order of the geometry drawn with it.
    return { QByteArrayLiteral("aVertex"), QByteArrayLiteral("aTexCoord") };
}

void TSpriteDrawCommandHighlightShader::resolveUniforms()
{
    m_highlightColorLocation = program()->uniformLocation("highlightColor");
    m_positionAndSizeLocation = program()->uniformLocation("positionAndSize");
}

void TSpriteDrawCommandHighlightShader::updateState(
    const TSpriteDrawCommandHighlightShaderState* newState, const TSpriteDrawCommandHighlightShaderState* oldState)
{
    // No old state means nothing was uploaded yet, so both uniforms are written whatever their
    // values.
    if (!oldState || oldState->color != newState->color
        || !fuzzyEqualRects(oldState->positionAndSize, newState->positionAndSize)) {
        const QColor& color = newState->color;
        program()->setUniformValue(m_highlightColorLocation,
            QVector4D(static_cast<float>(color.redF()), static_cast<float>(color.greenF()),
                static_cast<float>(color.blueF()), static_cast<float>(color.alphaF())));
        const QRectF& rect = newState->positionAndSize;
        program()->setUniformValue(m_positionAndSizeLocation,
            QVector4D(static_cast<float>(rect.x()), static_cast<float>(rect.y()), static_cast<float>(rect.width()),
                static_cast<float>(rect.height())));
    }
    // Bound on each call, outside the comparison, because other materials may have bound their own
    // texture in between.
    if (newState->texture)
        newState->texture->bind();
}

} // namespace quarn::renderer

#pragma GCC diagnostic pop
