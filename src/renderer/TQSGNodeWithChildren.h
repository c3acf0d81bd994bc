#pragma once
// A plain group of nodes, the node of a draw command with children (its matrix stays the identity).

#include "renderer/IQSGScenegraphDrawCommandNode.h"

#include <QSGNode>

namespace quarn::renderer {

class TQSGNodeWithChildren : public QSGTransformNode, public IQSGScenegraphDrawCommandNode {
public:
    int kind() const override { return KindWithChildren; }
    void prepareForReuse() override { }
};

} // namespace quarn::renderer
