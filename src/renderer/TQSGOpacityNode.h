#pragma once
// Draws its children with an opacity command's opacity.

#include "renderer/IQSGScenegraphDrawCommandNode.h"

#include <QSGNode>

namespace quarn::renderer {

class TQSGOpacityNode : public QSGOpacityNode, public IQSGScenegraphDrawCommandNode {
public:
    int kind() const override { return KindOpacity; }
    void prepareForReuse() override { }
};

} // namespace quarn::renderer
