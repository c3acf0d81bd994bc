#pragma once
// Moves an object (or some of a stack) from one place to another; the destination is
// empty while a provider offers the move.

#include "input/IGameAction.h"
#include "input/IGameActionContext.h"

namespace quarn::input {

class TGameActionMoveObject : public IGameAction {
public:
    TGameActionMoveObject(const std::shared_ptr<IGameActionContext>& sourceLocationContext,
        const std::shared_ptr<IGameActionContext>& objectContext, uint8_t count,
        const std::shared_ptr<IGameActionContext>& destinationLocationContext = nullptr, uint8_t flag = 0)
        : m_sourceLocationContext(sourceLocationContext)
        , m_objectContext(objectContext)
        , m_count(count)
        , m_destinationLocationContext(destinationLocationContext)
        , m_flag(flag)
    {
    }
    int32_t getType() const override { return 39; }
    const std::shared_ptr<IGameActionContext>& getSourceLocationContext() const { return m_sourceLocationContext; }
    const std::shared_ptr<IGameActionContext>& getObjectContext() const { return m_objectContext; }
    uint8_t getCount() const { return m_count; }
    // The amount the player chose after the move was offered.
    void setCount(uint8_t count) { m_count = count; }
    const std::shared_ptr<IGameActionContext>& getDestinationLocationContext() const
    {
        return m_destinationLocationContext;
    }
    uint8_t getFlag() const { return m_flag; }
    // Set once the player agreed to a move that asks first; a confirmed move is not asked about again.
    bool isConfirmed() const { return m_confirmed; }
    void setConfirmed(bool confirmed) { m_confirmed = confirmed; }

private:
    std::shared_ptr<IGameActionContext> m_sourceLocationContext;
    std::shared_ptr<IGameActionContext> m_objectContext;
    uint8_t m_count;
    std::shared_ptr<IGameActionContext> m_destinationLocationContext;
    uint8_t m_flag;
    bool m_confirmed = false;
};

} // namespace quarn::input
