#pragma once
// A group drawn under a view matrix: how a camera's position and zoom reach the picture.

#include "renderer/TScenegraphDrawCommandWithChilds.h"

#include <QMatrix4x4>

namespace quarn::renderer {

class TCameraScenegraphDrawCommand : public TScenegraphDrawCommandWithChilds {
public:
    explicit TCameraScenegraphDrawCommand(const QMatrix4x4& matrix);

    int32_t getKind() const override { return KindCamera; }
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;
    const QMatrix4x4& getMatrix() const { return m_matrix; }
    void setMatrix(const QMatrix4x4& matrix) { m_matrix = matrix; }

private:
    TCameraScenegraphDrawCommand(const TCameraScenegraphDrawCommand& other) = default;

    QMatrix4x4 m_matrix;
};

std::unique_ptr<TCameraScenegraphDrawCommand> makeCameraScenegraphDrawCommand(const QMatrix4x4& matrix);

} // namespace quarn::renderer
