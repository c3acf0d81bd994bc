#pragma once
// One step of a frame's picture as a plain value (a group, a transformation, an opacity, a
// sprite, a coloured rectangle): the items that draw build a tree of them every frame and
// the scene-graph node tree turns it into nodes.

#include <cstdint>
#include <memory>

namespace quarn::renderer {

class IScenegraphDrawCommand {
public:
    static constexpr int32_t KindBase = 0;
    static constexpr int32_t KindWithChilds = 1;
    static constexpr int32_t KindCamera = 2;
    static constexpr int32_t KindOpacity = 3;
    static constexpr int32_t KindSprite = 4;
    static constexpr int32_t KindColoredRectangle = 5;

    virtual ~IScenegraphDrawCommand() = default;
    virtual int32_t getKind() const = 0;
    virtual bool isEqual(const IScenegraphDrawCommand& other) const = 0;
    virtual int32_t getId() const = 0;
    virtual bool hasChildren() const = 0;
    // A deep copy that keeps the id of its source.
    virtual std::unique_ptr<IScenegraphDrawCommand> clone() const = 0;
    // Set on a command that is not complete yet: the renderer then asks for another frame.
    virtual bool getNeedsAnotherUpdate() const = 0;
};

} // namespace quarn::renderer
