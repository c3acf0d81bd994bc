#pragma once
// Opens the container that holds the object at a place, such as a depot search entry.

#include "input/IGameActionContext.h"
#include "input/TGameActionSimple.h"

#include <memory>

namespace quarn::input {

class TGameActionOpenParentContainer : public TGameActionSimple {
public:
    explicit TGameActionOpenParentContainer(const std::shared_ptr<IGameActionContext>& locationContext)
        : TGameActionSimple(28)
        , m_locationContext(locationContext)
    {
    }
    const std::shared_ptr<IGameActionContext>& getLocationContext() const { return m_locationContext; }

private:
    std::shared_ptr<IGameActionContext> m_locationContext;
};

} // namespace quarn::input
