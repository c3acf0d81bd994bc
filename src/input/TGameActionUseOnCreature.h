/*
 * Joins the location and object contexts of the thing used with the id of the creature it is used
 * on, under code 5. It does not derive from TGameActionUse, so code that handles that class does
 * not cover this action.
 */
#pragma once
// Uses an object on a creature.

#include "input/IGameAction.h"
#include "input/IGameActionContext.h"

namespace quarn::input {

class TGameActionUseOnCreature : public IGameAction {
public:
    TGameActionUseOnCreature(const std::shared_ptr<IGameActionContext>& locationContext,
        const std::shared_ptr<IGameActionContext>& objectContext, uint32_t creatureId)
        : m_locationContext(locationContext)
        , m_objectContext(objectContext)
        , m_creatureId(creatureId)
    {
    }
    int32_t getType() const override { return 5; }
    const std::shared_ptr<IGameActionContext>& getLocationContext() const { return m_locationContext; }
    const std::shared_ptr<IGameActionContext>& getObjectContext() const { return m_objectContext; }
    uint32_t getCreatureId() const { return m_creatureId; }

private:
    // Shared ownership keeps both contexts alive for as long as the action exists.
    std::shared_ptr<IGameActionContext> m_locationContext;
    std::shared_ptr<IGameActionContext> m_objectContext;
    uint32_t m_creatureId;
};

} // namespace quarn::input
