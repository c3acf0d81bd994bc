#pragma once
// Draws its children under a camera command's matrix.

#include "renderer/IQSGScenegraphDrawCommandNode.h"

#include <QSGNode>

namespace quarn::renderer {

class TQSGTransformNode : public QSGTransformNode, public IQSGScenegraphDrawCommandNode {
public:
    int kind() const override { return KindTransform; }
    void prepareForReuse() override { }
};

} // namespace quarn::renderer
