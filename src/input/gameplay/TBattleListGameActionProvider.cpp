/*
 * Builds a fresh list per call: the shared object provider appends the creature's actions, then
 * the context menu action goes last, so the list is never empty. The provider is used unchecked
 * and must not be null.
 */
#include "input/gameplay/TBattleListGameActionProvider.h"

#include "input/TGameActionContextMenu.h"
#include "input/gameplay/TGenericObjectGameActionProvider.h"

namespace quarn::creatures {

TBattleListGameActionProvider::TBattleListGameActionProvider(
    std::shared_ptr<input::TGenericObjectGameActionProvider> objectActionProvider)
    : m_objectActionProvider(std::move(objectActionProvider))
{
}

input::TGameActionList TBattleListGameActionProvider::getBattleListGameActions(uint32_t creatureId) const
{
    input::TGameActionList actions;
    m_objectActionProvider->addCreatureActions(actions, creatureId);
    actions.push_back(std::make_shared<input::TGameActionContextMenu>());
    return actions;
}

} // namespace quarn::creatures
