#pragma once
// Uses an object: where it is and what it is. Also the base of the actions that
// open, wrap and unwrap an object.

#include "input/IGameAction.h"
#include "input/IGameActionContext.h"

namespace quarn::input {

class TGameActionUse : public IGameAction {
public:
    TGameActionUse(const std::shared_ptr<IGameActionContext>& locationContext,
        const std::shared_ptr<IGameActionContext>& objectContext)
        : m_locationContext(locationContext)
        , m_objectContext(objectContext)
    {
    }
    int32_t getType() const override { return 3; }
    const std::shared_ptr<IGameActionContext>& getLocationContext() const { return m_locationContext; }
    const std::shared_ptr<IGameActionContext>& getObjectContext() const { return m_objectContext; }

private:
    std::shared_ptr<IGameActionContext> m_locationContext;
    std::shared_ptr<IGameActionContext> m_objectContext;
};

} // namespace quarn::input
