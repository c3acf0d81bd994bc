#pragma once
// Second base of every scene-graph node that stands for a draw command: tells the node's kind
// (so the node tree reuses a node only for a command of its own class) and readies a node for
// its pool.

namespace quarn::renderer {

class IQSGScenegraphDrawCommandNode {
public:
    // Node kinds; any node without this interface is a foreign node, kind 0.
    static constexpr int KindForeign = 0;
    static constexpr int KindWithChildren = 1;
    static constexpr int KindTransform = 2;
    static constexpr int KindOpacity = 3;
    static constexpr int KindSprite = 4;
    static constexpr int KindHighlightedSprite = 5;
    static constexpr int KindColoredRectangle = 6;

    virtual ~IQSGScenegraphDrawCommandNode() = default;
    virtual int kind() const = 0;
    virtual void prepareForReuse() = 0;
};

} // namespace quarn::renderer
