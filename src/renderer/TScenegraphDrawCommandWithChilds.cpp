/*
 * Gives a command with owned children a deep copy and a comparison by content: two groups are
 * equal when their children are equal pair by pair, whatever the ids of the groups themselves.
 */
#include "renderer/TScenegraphDrawCommandWithChilds.h"

namespace quarn::renderer {

TScenegraphDrawCommandWithChilds::TScenegraphDrawCommandWithChilds(const TScenegraphDrawCommandWithChilds& other)
    : TScenegraphDrawCommandBase(other)
{
    // The base copy keeps the id, and the children are cloned in order.
    m_children.reserve(other.m_children.size());
    for (const auto& child : other.m_children)
        m_children.push_back(child->clone());
}

bool TScenegraphDrawCommandWithChilds::isEqual(const IScenegraphDrawCommand& other) const
{
    if (getKind() != other.getKind())
        return false;
    // The cast relies on the kind check above.
    const auto& otherChildren = static_cast<const TScenegraphDrawCommandWithChilds&>(other).getChildren();
    if (otherChildren.size() != m_children.size())
        return false;
    for (size_t i = 0; i < m_children.size(); ++i) {
        if (!m_children[i]->isEqual(*otherChildren[i]))
            return false;
    }
    return true;
}

std::unique_ptr<IScenegraphDrawCommand> TScenegraphDrawCommandWithChilds::clone() const
{
    return std::unique_ptr<IScenegraphDrawCommand>(new TScenegraphDrawCommandWithChilds(*this));
}

// The child must not be null, since copying and comparing dereference each one.
void TScenegraphDrawCommandWithChilds::addChild(std::unique_ptr<IScenegraphDrawCommand> child)
{
    m_children.push_back(std::move(child));
}

} // namespace quarn::renderer
