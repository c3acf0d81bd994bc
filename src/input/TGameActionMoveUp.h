/*
 * Holds two shared contexts, one for the place and one for the object, and answers getType with 29
 * so that a receiver can tell the action apart.
 */
#pragma once
// Moves an object into its parent container.

#include "input/IGameAction.h"
#include "input/IGameActionContext.h"

namespace quarn::input {

class TGameActionMoveUp : public IGameAction {
public:
    // Copies both shared pointers, so the contexts live at least as long as the action.
    TGameActionMoveUp(const std::shared_ptr<IGameActionContext>& locationContext,
        const std::shared_ptr<IGameActionContext>& objectContext, uint8_t unusedByte = 0)
        : m_locationContext(locationContext)
        , m_objectContext(objectContext)
        , m_unusedByte(unusedByte)
    {
    }
    int32_t getType() const override { return 29; }
    const std::shared_ptr<IGameActionContext>& getLocationContext() const { return m_locationContext; }
    const std::shared_ptr<IGameActionContext>& getObjectContext() const { return m_objectContext; }
    uint8_t getUnusedByte() const { return m_unusedByte; }

private:
    std::shared_ptr<IGameActionContext> m_locationContext;
    std::shared_ptr<IGameActionContext> m_objectContext;
    // Stays 0 unless the caller passes a value; the class only hands it back through its getter.
    uint8_t m_unusedByte;
};

} // namespace quarn::input
