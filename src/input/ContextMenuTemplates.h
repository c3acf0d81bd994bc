#pragma once
// Picking actions out of a provider's candidate list: by type, by a list of types in order
// of preference, and as the entries of a context menu laid out by a panel's template.

#include "input/IGameAction.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace quarn::input {

class TGameActionTargetSelected;

using TGameActionList = std::vector<std::shared_ptr<IGameAction>>;

// The first candidate of the type, or an empty pointer.
std::shared_ptr<IGameAction> findGameActionByType(const TGameActionList& candidates, int32_t type);
// The first candidate of the type that carries a chosen target, or an empty pointer.
std::shared_ptr<TGameActionTargetSelected> findTargetSelectedGameActionOfType(
    const TGameActionList& candidates, int32_t type);
// For each type in order the first candidate of that type; types without a candidate are skipped.
TGameActionList selectGameActionsByType(const TGameActionList& candidates, const std::vector<int32_t>& types);
// The template's codes in order, 1 standing for a separator between groups; a menu never
// starts or ends with a separator and never shows two in a row.
TGameActionList buildContextMenuActionsFromTemplate(
    const TGameActionList& candidates, const std::vector<int32_t>& menuTemplate);

} // namespace quarn::input
