/*
 * Carries a stack's two contexts and an amount under code 270. The amount stays adjustable, so an
 * action held by TGameActionStashOpenStowStackDialog can receive the chosen number.
 */
#pragma once
// Stows some objects of a stack into the supply stash.

#include "input/IGameActionContext.h"
#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionStashStowStack : public TGameActionSimple {
public:
    TGameActionStashStowStack(const std::shared_ptr<IGameActionContext>& locationContext,
        const std::shared_ptr<IGameActionContext>& objectContext, uint8_t count)
        : TGameActionSimple(270)
        , m_locationContext(locationContext)
        , m_objectContext(objectContext)
        , m_count(count)
    {
    }
    const std::shared_ptr<IGameActionContext>& getLocationContext() const { return m_locationContext; }
    const std::shared_ptr<IGameActionContext>& getObjectContext() const { return m_objectContext; }
    uint8_t getCount() const { return m_count; }
    // The count is one byte, so 255 is the maximum; a larger number wraps, as 300 would become 300
    // - 256 = 44.
    void setCount(uint8_t count) { m_count = count; }

private:
    std::shared_ptr<IGameActionContext> m_locationContext;
    std::shared_ptr<IGameActionContext> m_objectContext;
    uint8_t m_count;
};

} // namespace quarn::input
