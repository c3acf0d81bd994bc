#pragma once
// Puts a tutorial marker on a place of the interface (and on an object there); every marker
// gets the next number of one counter for the whole program, starting at 1.

#include "input/IGameActionContext.h"
#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionAddGUITutorialMarker : public TGameActionSimple {
public:
    // The object context may be empty.
    TGameActionAddGUITutorialMarker(const std::shared_ptr<IGameActionContext>& locationContext,
        const std::shared_ptr<IGameActionContext>& objectContext);
    const std::shared_ptr<IGameActionContext>& getLocationContext() const { return m_locationContext; }
    // A panel that knows the place better replaces the location before the marker is drawn.
    void setLocationContext(const std::shared_ptr<IGameActionContext>& locationContext)
    {
        m_locationContext = locationContext;
    }
    const std::shared_ptr<IGameActionContext>& getObjectContext() const { return m_objectContext; }
    int32_t getMarkerId() const { return m_markerId; }

private:
    std::shared_ptr<IGameActionContext> m_locationContext;
    std::shared_ptr<IGameActionContext> m_objectContext;
    int32_t m_markerId;
};

} // namespace quarn::input
