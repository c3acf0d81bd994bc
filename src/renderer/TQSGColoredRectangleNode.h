#pragma once
// Fills the rectangle of a coloured-rectangle command.

#include "renderer/IQSGScenegraphDrawCommandNode.h"

#include <QSGSimpleRectNode>

namespace quarn::renderer {

class TQSGColoredRectangleNode : public QSGSimpleRectNode, public IQSGScenegraphDrawCommandNode {
public:
    int kind() const override { return KindColoredRectangle; }
    void prepareForReuse() override { }
};

} // namespace quarn::renderer
