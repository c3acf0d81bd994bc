/*
 * Holds two pairs of contexts under code 4: the thing used, fixed at construction, and the target,
 * which starts as two null pointers and is filled in later through two setters.
 */
#pragma once
// Uses an object on a target still to be chosen; the use-with handler fills in
// the target before it sends the action.

#include "input/IGameAction.h"
#include "input/IGameActionContext.h"

namespace quarn::input {

class TGameActionUseWith : public IGameAction {
public:
    TGameActionUseWith(const std::shared_ptr<IGameActionContext>& locationContext,
        const std::shared_ptr<IGameActionContext>& objectContext)
        : m_locationContext(locationContext)
        , m_objectContext(objectContext)
    {
    }
    int32_t getType() const override { return 4; }
    const std::shared_ptr<IGameActionContext>& getLocationContext() const { return m_locationContext; }
    const std::shared_ptr<IGameActionContext>& getObjectContext() const { return m_objectContext; }
    // Null until setTargetLocationContext has stored one, so a reader that may run before the
    // target is chosen must test the pointer.
    const std::shared_ptr<IGameActionContext>& getTargetLocationContext() const { return m_targetLocationContext; }
    // Leaves the target object as it was. Choosing another target takes both setters, or the place
    // of one target is paired with the object of another.
    void setTargetLocationContext(const std::shared_ptr<IGameActionContext>& targetLocationContext)
    {
        m_targetLocationContext = targetLocationContext;
    }
    const std::shared_ptr<IGameActionContext>& getTargetObjectContext() const { return m_targetObjectContext; }
    void setTargetObjectContext(const std::shared_ptr<IGameActionContext>& targetObjectContext)
    {
        m_targetObjectContext = targetObjectContext;
    }

private:
    std::shared_ptr<IGameActionContext> m_locationContext;
    std::shared_ptr<IGameActionContext> m_objectContext;
    std::shared_ptr<IGameActionContext> m_targetLocationContext;
    std::shared_ptr<IGameActionContext> m_targetObjectContext;
};

} // namespace quarn::input
