/*
 * Filters candidate actions by type code. The list builders look up each wanted type through
 * findGameActionByType, so their results follow the order of the type list, not that of the
 * candidates, and share the candidates' objects.
 */
#include "input/ContextMenuTemplates.h"

#include "input/TGameActionContextMenuSeparator.h"
#include "input/TGameActionTargetSelected.h"

#include <algorithm>

namespace quarn::input {

namespace {
constexpr int32_t contextMenuSeparatorType = 1;
}

std::shared_ptr<IGameAction> findGameActionByType(const TGameActionList& candidates, int32_t type)
{
    // Empty pointers among the candidates are passed over.
    const auto found = std::find_if(candidates.begin(), candidates.end(),
        [type](const std::shared_ptr<IGameAction>& candidate) { return candidate && candidate->getType() == type; });
    return found == candidates.end() ? nullptr : *found;
}

std::shared_ptr<TGameActionTargetSelected> findTargetSelectedGameActionOfType(
    const TGameActionList& candidates, int32_t type)
{
    // A candidate of the right type but another class does not end the search; a later one may
    // still match.
    for (const std::shared_ptr<IGameAction>& candidate : candidates)
        if (candidate && candidate->getType() == type)
            if (auto selected = std::dynamic_pointer_cast<TGameActionTargetSelected>(candidate))
                return selected;
    return nullptr;
}

TGameActionList selectGameActionsByType(const TGameActionList& candidates, const std::vector<int32_t>& types)
{
    TGameActionList selected;
    for (const int32_t type : types)
        if (std::shared_ptr<IGameAction> action = findGameActionByType(candidates, type))
            selected.push_back(std::move(action));
    return selected;
}

TGameActionList buildContextMenuActionsFromTemplate(
    const TGameActionList& candidates, const std::vector<int32_t>& menuTemplate)
{
    TGameActionList entries;
    bool lastWasSeparator = false;
    // With template 10, 1, 11, 1, 12 and candidates of types 10 and 12 only, the result is 10,
    // separator, 12: type 11 adds nothing, so the second 1 finds lastWasSeparator still set.
    for (const int32_t type : menuTemplate) {
        if (type == contextMenuSeparatorType && !entries.empty() && !lastWasSeparator) {
            entries.push_back(std::make_shared<TGameActionContextMenuSeparator>());
            lastWasSeparator = true;
            continue;
        }
        if (std::shared_ptr<IGameAction> action = findGameActionByType(candidates, type)) {
            lastWasSeparator = action->getType() == contextMenuSeparatorType;
            entries.push_back(std::move(action));
        }
    }
    // Removes separators left at the end when the groups after them had no candidates.
    while (!entries.empty() && entries.back()->getType() == contextMenuSeparatorType)
        entries.pop_back();
    return entries;
}

} // namespace quarn::input
