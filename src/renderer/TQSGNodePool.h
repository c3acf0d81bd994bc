#pragma once
// Released scene-graph nodes of one class waiting to be used again, so a picture that changes
// shape does not allocate nodes anew. The node released last is taken first.

#include <memory>
#include <vector>

namespace quarn::renderer {

template<typename T>
class TQSGNodePool {
public:
    TQSGNodePool() = default;
    TQSGNodePool(const TQSGNodePool&) = delete;
    TQSGNodePool& operator=(const TQSGNodePool&) = delete;
    ~TQSGNodePool()
    {
        while (!m_nodes.empty())
            m_nodes.pop_back();
    }

    // A pooled node, or a new one when the pool is empty.
    std::unique_ptr<T> take()
    {
        if (m_nodes.empty())
            return std::make_unique<T>();
        std::unique_ptr<T> node = std::move(m_nodes.back());
        m_nodes.pop_back();
        return node;
    }
    // Takes a node that has no parent and no children.
    void put(std::unique_ptr<T> node) { m_nodes.push_back(std::move(node)); }

private:
    std::vector<std::unique_ptr<T>> m_nodes;
};

} // namespace quarn::renderer
