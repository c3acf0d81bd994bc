/*
 * Carries a container's two contexts and a confirmation flag under code 269. The flag can change
 * after construction while the contexts cannot, so one action can be held during a question and
 * then marked as confirmed.
 */
#pragma once
// Stows a container's content into the supply stash, once the player confirmed it.

#include "input/IGameActionContext.h"
#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionStashStowContainerContent : public TGameActionSimple {
public:
    TGameActionStashStowContainerContent(const std::shared_ptr<IGameActionContext>& locationContext,
        const std::shared_ptr<IGameActionContext>& objectContext, bool confirmed)
        : TGameActionSimple(269)
        , m_locationContext(locationContext)
        , m_objectContext(objectContext)
        , m_confirmed(confirmed)
    {
    }
    const std::shared_ptr<IGameActionContext>& getLocationContext() const { return m_locationContext; }
    const std::shared_ptr<IGameActionContext>& getObjectContext() const { return m_objectContext; }
    bool getConfirmed() const { return m_confirmed; }
    // Only records the answer; it publishes nothing itself, so the action still has to be passed
    // on afterwards.
    void setConfirmed(bool confirmed) { m_confirmed = confirmed; }

private:
    std::shared_ptr<IGameActionContext> m_locationContext;
    std::shared_ptr<IGameActionContext> m_objectContext;
    bool m_confirmed;
};

} // namespace quarn::input
