/*
 * Carries a loot category and two shared contexts to whoever handles code 255. The category goes
 * to the base class, and the contexts stay here, unchanged after construction.
 */
#pragma once
// Makes a container the loot container of a category.

#include "input/IGameActionContext.h"
#include "input/TGameActionLootContainer.h"

namespace quarn::input {

class TGameActionSelectLootContainer : public TGameActionLootContainer {
public:
    // Both contexts have the same type, so swapped arguments still compile; location comes first.
    TGameActionSelectLootContainer(int32_t category, const std::shared_ptr<IGameActionContext>& locationContext,
        const std::shared_ptr<IGameActionContext>& objectContext)
        : TGameActionLootContainer(255, category)
        , m_locationContext(locationContext)
        , m_objectContext(objectContext)
    {
    }
    const std::shared_ptr<IGameActionContext>& getLocationContext() const { return m_locationContext; }
    const std::shared_ptr<IGameActionContext>& getObjectContext() const { return m_objectContext; }

private:
    std::shared_ptr<IGameActionContext> m_locationContext;
    std::shared_ptr<IGameActionContext> m_objectContext;
};

} // namespace quarn::input
