/*
 * Carries two shared contexts under code 268 and has no setters. Unlike TGameActionStashStowStack
 * it holds no count, because the request covers the whole type.
 */
#pragma once
// Stows every object of a type into the supply stash.

#include "input/IGameActionContext.h"
#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionStashStowType : public TGameActionSimple {
public:
    TGameActionStashStowType(const std::shared_ptr<IGameActionContext>& locationContext,
        const std::shared_ptr<IGameActionContext>& objectContext)
        : TGameActionSimple(268)
        , m_locationContext(locationContext)
        , m_objectContext(objectContext)
    {
    }
    const std::shared_ptr<IGameActionContext>& getLocationContext() const { return m_locationContext; }
    const std::shared_ptr<IGameActionContext>& getObjectContext() const { return m_objectContext; }

private:
    // Shared ownership keeps the context alive at least as long as this action.
    std::shared_ptr<IGameActionContext> m_locationContext;
    std::shared_ptr<IGameActionContext> m_objectContext;
};

} // namespace quarn::input
