#pragma once
// Something that builds a tree of draw commands for an item to draw: the item asks for the root
// during scene-graph synchronisation, while the GUI thread that builds the tree is blocked.

#include <memory>

namespace quarn::renderer {

class IScenegraphDrawCommand;

class IScenegraphDrawCommandProvider {
public:
    virtual ~IScenegraphDrawCommandProvider() = default;
    // The tree of the last update, owned by the provider; empty before the first one.
    virtual std::unique_ptr<IScenegraphDrawCommand>& getRootDrawCommand() = 0;
};

} // namespace quarn::renderer
