#pragma once
// Lists the objects of a map field (the location is a world-map coordinate context).

#include "input/IGameAction.h"
#include "input/IGameActionContext.h"

namespace quarn::input {

class TGameActionBrowseField : public IGameAction {
public:
    explicit TGameActionBrowseField(const std::shared_ptr<IGameActionContext>& locationContext)
        : m_locationContext(locationContext)
    {
    }
    int32_t getType() const override { return 25; }
    const std::shared_ptr<IGameActionContext>& getLocationContext() const { return m_locationContext; }

private:
    std::shared_ptr<IGameActionContext> m_locationContext;
};

} // namespace quarn::input
