#pragma once
// The actions of one battle-list row: the creature's own actions followed by the context menu.

#include "input/ContextMenuTemplates.h"

#include <cstdint>
#include <memory>

namespace quarn::input {
class TGenericObjectGameActionProvider;
}

namespace quarn::creatures {

class TBattleListGameActionProvider {
public:
    explicit TBattleListGameActionProvider(
        std::shared_ptr<input::TGenericObjectGameActionProvider> objectActionProvider);
    virtual ~TBattleListGameActionProvider() = default;

    virtual input::TGameActionList getBattleListGameActions(uint32_t creatureId) const;

private:
    const std::shared_ptr<input::TGenericObjectGameActionProvider> m_objectActionProvider;
};

} // namespace quarn::creatures
