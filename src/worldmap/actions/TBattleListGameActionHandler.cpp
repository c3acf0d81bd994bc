/*
 * Picks the creature to attack next from the primary battle list and passes tutorial markers on to
 * the render provider. An attack action fetches the provider's rows, filters and sorts them with
 * the primary list's options, walks them from the current target and publishes an attack action
 * for the first creature that qualifies. The handler keeps no position of its own: the storage's
 * attack id is the only cursor, so each action starts from the target of that moment.
 */
#include "worldmap/actions/TBattleListGameActionHandler.h"

#include "config/TSidebarOptions.h"
#include "creatures/TCreatureStorage.h"
#include "input/TGameActionCreature.h"
#include "input/TObjectCreatureGameActionContext.h"
#include "worldmap/actions/BattleListRules.h"
#include "worldmap/actions/TBattleListRenderProvider.h"

#include <algorithm>
#include <stdexcept>

namespace quarn::gamewindow {

namespace {

// The first four are codes that handleGameAction dispatches on; the last is the type of the action
// that this handler publishes itself.
constexpr int32_t attackNextTargetType = 159;
constexpr int32_t attackPreviousTargetType = 160;
constexpr int32_t addGuiTutorialMarkerType = 215;
constexpr int32_t removeAllTutorialMarkersType = 216;
constexpr int32_t attackCreatureType = 33;

} // namespace

TBattleListGameActionHandler::TBattleListGameActionHandler(
    const std::shared_ptr<config::TSidebarOptions>& sidebarOptions,
    const std::shared_ptr<creatures::TCreatureStorage>& creatureStorage,
    const std::shared_ptr<creatures::TBattleListRenderProvider>& renderProvider)
    : m_sidebarOptions(sidebarOptions)
    , m_creatureStorage(creatureStorage)
    , m_renderProvider(renderProvider)
{
}

void TBattleListGameActionHandler::filterDrawCommands(std::vector<creatures::TBattleListDrawCommand>& DrawCommands,
    const config::TBattleListSettings& BattleListWidgetOptions, const creatures::TCreatureStorage& CreatureStorage)
{
    const auto hidden = [&](const creatures::TBattleListDrawCommand& row) {
        // A row may name a creature that the storage no longer returns. The null test comes first
        // because the filters take the creature by reference.
        const std::shared_ptr<creatures::TCreature> creature = CreatureStorage.getCreature(row.creatureId);
        return !creature || isHiddenByBattleListFilters(*creature, BattleListWidgetOptions.filters);
    };
    // remove_if moves the kept rows forward in their order, and erase then drops the leftover
    // tail.
    DrawCommands.erase(std::remove_if(DrawCommands.begin(), DrawCommands.end(), hidden), DrawCommands.end());
}

void TBattleListGameActionHandler::sortDrawCommands(
    std::vector<creatures::TBattleListDrawCommand>& DrawCommands, const config::TBattleListSettings& BattleListWidgetOptions)
{
    // One sort with the list widgets' own order (every sort order in turn, then the creature id): passes
    // of a plain sort per order would leave rows that tie in the main order wherever the passes put them,
    // and the attack would then not follow the list the player sees.
    std::vector<TBattleListSortKeys> keys;
    // keys[i] belongs to DrawCommands[i], so the rows must stay where they are until the sort of
    // the indices is done.
    keys.reserve(DrawCommands.size());
    for (const creatures::TBattleListDrawCommand& row : DrawCommands)
        keys.push_back(battleListSortKeys(row));
    std::vector<size_t> order(DrawCommands.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const std::vector<int>& sortOrders = BattleListWidgetOptions.sortOrder;
    // Sorts indices instead of whole rows. With ascending distance, rows at distances 5, 2 and 9
    // give the order 1, 0, 2.
    std::sort(order.begin(), order.end(),
        [&](size_t left, size_t right) { return isBattleListRowBefore(keys[left], keys[right], sortOrders); });
    std::vector<creatures::TBattleListDrawCommand> sorted;
    sorted.reserve(DrawCommands.size());
    // Every index occurs exactly once, so no row is read again after it was moved from.
    for (const size_t index : order)
        sorted.push_back(std::move(DrawCommands[index]));
    DrawCommands = std::move(sorted);
}

void TBattleListGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case attackNextTargetType:
        attackNextOrPreviousTarget(false);
        break;
    case attackPreviousTargetType:
        attackNextOrPreviousTarget(true);
        break;
    case addGuiTutorialMarkerType:
        // If the action carries this code but is of another class, the cast gives null, which the
        // handler ignores.
        handleAddGUITutorialMarkerAction(std::dynamic_pointer_cast<input::TGameActionAddGUITutorialMarker>(pGameAction));
        break;
    case removeAllTutorialMarkersType:
        handleRemoveAllTutorialMarkersGameAction();
        break;
    default:
        break;
    }
}

// The argument is unused, so a null action attacks just the same.
void TBattleListGameActionHandler::handleAttackNextTargetGameAction(std::shared_ptr<input::TGameActionAttackNextTarget>)
{
    attackNextOrPreviousTarget(false);
}

void TBattleListGameActionHandler::handleAttackPreviousTargetGameAction(
    std::shared_ptr<input::TGameActionAttackPreviousTarget>)
{
    attackNextOrPreviousTarget(true);
}

void TBattleListGameActionHandler::attackNextOrPreviousTarget(bool Previous)
{
    if (!m_creatureStorage)
        return;
    std::vector<creatures::TBattleListDrawCommand> rows = getPrimaryBattleListDrawCommands();
    if (rows.empty())
        return;
    // Reversing the rows lets one forward walk serve both directions. For rows A, B, C with target
    // B, next starts at C; reversed to C, B, A, previous starts at A.
    if (Previous)
        std::reverse(rows.begin(), rows.end());
    const uint32_t target = m_creatureStorage->getAttackId();
    // Without a target, or with one that the filters hide, the walk starts at the first row, which
    // is the list's last row for previous.
    size_t start = 0;
    if (target != 0) {
        const auto found = std::find_if(rows.begin(), rows.end(),
            [target](const creatures::TBattleListDrawCommand& row) { return row.creatureId == target; });
        // The modulo wraps a target in the last row round to index 0.
        if (found != rows.end())
            start = (static_cast<size_t>(found - rows.begin()) + 1) % rows.size();
    }
    // Visits each row at most once, so the walk ends even when no row qualifies; nothing is
    // published then.
    for (size_t step = 0; step < rows.size(); ++step) {
        const uint32_t id = rows[(start + step) % rows.size()].creatureId;
        const std::shared_ptr<creatures::TCreature> creature = m_creatureStorage->getCreature(id);
        // NPCs are passed over here even when the list's filters show them. A list that holds only
        // the current target leads to no new attack.
        if (!creature || creature->getCreatureType() == creatures::TCreature::CreatureTypeNpc || id == target)
            continue;
        emit publishGameAction(std::make_shared<input::TGameActionCreature>(attackCreatureType, id));
        return;
    }
}

void TBattleListGameActionHandler::handleAddGUITutorialMarkerAction(
    std::shared_ptr<input::TGameActionAddGUITutorialMarker> pGameAction)
{
    // The location context is tested for null before its kind is read; markers meant for other
    // places end here.
    if (!pGameAction || !m_renderProvider || !pGameAction->getLocationContext()
        || pGameAction->getLocationContext()->getKind() != input::GAME_ACTION_CONTEXT_BATTLE_LIST)
        return;
    // A missing object context, or one that is not about a creature, gives null and the marker is
    // dropped.
    const auto creature
        = std::dynamic_pointer_cast<const input::TObjectCreatureGameActionContext>(pGameAction->getObjectContext());
    if (creature)
        m_renderProvider->setTutorialMarker(creature->getCreatureId(), pGameAction->getMarkerId());
}

void TBattleListGameActionHandler::handleRemoveAllTutorialMarkersGameAction()
{
    if (m_renderProvider)
        m_renderProvider->clearTutorialMarkers();
}

std::vector<creatures::TBattleListDrawCommand> TBattleListGameActionHandler::getPrimaryBattleListDrawCommands() const
{
    if (!m_sidebarOptions || !m_renderProvider)
        return {};
    config::TBattleListSettings options;
    try {
        options = m_sidebarOptions->primaryBattleListOptions();
    } catch (const std::runtime_error&) {
        // A list stored without the primary flag leaves no primary list until the next load; the hotkey
        // then has nothing to cycle through rather than ending the program.
        return {};
    }
    // This builds the rows anew, which also updates the provider's record of seen creatures and
    // may renew sequence numbers, just as a build for the widgets does.
    std::vector<creatures::TBattleListDrawCommand> rows = m_renderProvider->getBattleListRows();
    // The storage is dereferenced without a test, so callers must have checked it, as
    // attackNextOrPreviousTarget does. Filtering first leaves fewer rows to sort.
    filterDrawCommands(rows, options, *m_creatureStorage);
    sortDrawCommands(rows, options);
    return rows;
}

} // namespace quarn::gamewindow
