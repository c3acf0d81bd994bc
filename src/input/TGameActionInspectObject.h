#pragma once
// Inspects an object at a place.

#include "input/IGameActionContext.h"
#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionInspectObject : public TGameActionSimple {
public:
    explicit TGameActionInspectObject(const std::shared_ptr<IGameActionContext>& locationContext)
        : TGameActionSimple(11)
        , m_locationContext(locationContext)
    {
    }
    const std::shared_ptr<IGameActionContext>& getLocationContext() const { return m_locationContext; }

private:
    std::shared_ptr<IGameActionContext> m_locationContext;
};

} // namespace quarn::input
