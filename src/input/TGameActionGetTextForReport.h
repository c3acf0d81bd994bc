#pragma once
// Starts reporting a text of an object: where the written object lies and which object it is.

#include "input/IGameAction.h"
#include "input/IGameActionContext.h"

namespace quarn::input {

class TGameActionGetTextForReport : public IGameAction {
public:
    TGameActionGetTextForReport(const std::shared_ptr<IGameActionContext>& locationContext,
        const std::shared_ptr<IGameActionContext>& objectContext)
        : m_locationContext(locationContext)
        , m_objectContext(objectContext)
    {
    }
    int32_t getType() const override { return 153; }
    const std::shared_ptr<IGameActionContext>& getLocationContext() const { return m_locationContext; }
    const std::shared_ptr<IGameActionContext>& getObjectContext() const { return m_objectContext; }

private:
    std::shared_ptr<IGameActionContext> m_locationContext;
    std::shared_ptr<IGameActionContext> m_objectContext;
};

} // namespace quarn::input
