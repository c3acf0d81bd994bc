#pragma once
// A draw command that groups other commands, drawn in order (later ones over earlier ones).

#include "renderer/TScenegraphDrawCommandBase.h"

#include <vector>

namespace quarn::renderer {

class TScenegraphDrawCommandWithChilds : public TScenegraphDrawCommandBase {
public:
    using TChildren = std::vector<std::unique_ptr<IScenegraphDrawCommand>>;

    TScenegraphDrawCommandWithChilds() = default;

    int32_t getKind() const override { return KindWithChilds; }
    // Same kind and pairwise equal children; the ids of the groups themselves do not count.
    bool isEqual(const IScenegraphDrawCommand& other) const override;
    bool hasChildren() const override { return !m_children.empty(); }
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;

    virtual const TChildren& getChildren() const { return m_children; }
    virtual void addChild(std::unique_ptr<IScenegraphDrawCommand> child);
    // Room for a frame's known number of children, added without reallocating.
    void reserveChildren(std::size_t count) { m_children.reserve(count); }
    // Hands the children (and their storage) over to the caller, which may reuse them for the next frame.
    TChildren takeChildren() { return std::move(m_children); }
    // Replaces the children.
    void setChildren(TChildren children) { m_children = std::move(children); }

protected:
    // Copies the id and flag and clones every child.
    TScenegraphDrawCommandWithChilds(const TScenegraphDrawCommandWithChilds& other);

private:
    TChildren m_children;
};

} // namespace quarn::renderer
