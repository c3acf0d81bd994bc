#pragma once
// The type numbers of a list of game actions, in its order, for tests that compare offered menus with a table.

#include "input/ContextMenuTemplates.h"
#include "input/IGameAction.h"

#include <cstdint>
#include <vector>

namespace quarn::testsupport {

inline std::vector<int32_t> typesOf(const input::TGameActionList& actions)
{
    std::vector<int32_t> types;
    for (const auto& action : actions)
        types.push_back(action->getType());
    return types;
}

} // namespace quarn::testsupport
