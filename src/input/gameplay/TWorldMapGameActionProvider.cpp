/*
 * Builds the ordered action list for a map point from what the picker finds there. The picked
 * field supplies separate stack entries for looking, using, moving, looting and targeting; the
 * object action provider lists the actions of each, and these are filtered by type into one list
 * per purpose. From the creature, use and look lists one smart click is then chosen, sometimes
 * replaced by a walk, and placed ahead of the lists. A dark field, a failed pick and a field with
 * nothing to look at each take a shorter path.
 */
#include "input/gameplay/TWorldMapGameActionProvider.h"

#include "appearances/TAppearanceInstance.h"
#include "creatures/TCreature.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "input/TGameActionAddTextMessage.h"
#include "input/TGameActionBrowseField.h"
#include "input/TGameActionContextMenu.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TGameActionReportMapBug.h"
#include "input/TGameActionSmartClick.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/TMovementIntentTargetCoordinate.h"
#include "input/gameplay/TGenericObjectGameActionProvider.h"
#include "renderer/TWorldMapPicker.h"

#include <algorithm>

namespace quarn::worldmap {

namespace {

using input::TGameActionList;

constexpr int32_t lookAction = 9;
constexpr int32_t lookAtCreatureAction = 10;
constexpr int32_t walkAction = 41;
constexpr int32_t smartClickAction = 198;
constexpr int32_t belowMiddleTextMessage = 158;
constexpr uint8_t hirelingSpeechCategory = 7;
// The walk state of a field that nothing stands in the way on.
constexpr uint8_t freeWalkState = 0;
// Default actions under which a free field is walked to rather than looked at.
constexpr int32_t noDefaultAction = 0;
constexpr int32_t autowalkHighlightDefaultAction = 4;

// The object kinds a click looks at, and what of each one's actions the map keeps, in order.
const std::vector<int32_t> lookListTypes { 9, 11, 246, 195, 198, 153 };
const std::vector<int32_t> lootListToggleTypes { 259, 260 };
const std::vector<int32_t> useListTypes { 3, 4, 27, 12, 304, 20, 21, 22, 23, 144, 198, 153 };
const std::vector<int32_t> lootListTypes { 12 };
const std::vector<int32_t> targetListTypes { 78 };
const std::vector<int32_t> moveListTypes { 39 };

// Accepts null and smart clicks of another class, giving null for both, so callers can pass a
// smart click that has not been chosen yet.
std::shared_ptr<input::IGameAction> wrappedAction(const std::shared_ptr<input::IGameAction>& smartClick)
{
    const auto wrapper = std::dynamic_pointer_cast<input::TGameActionSmartClick>(smartClick);
    return wrapper ? wrapper->getDefaultAction() : nullptr;
}

std::shared_ptr<input::IGameAction> walkSmartClick(const TWorldMapCoordinate& destination)
{
    return std::make_shared<input::TGameActionSmartClick>(input::makeWalkToCoordinateAction(destination, true));
}

// Keeps the order of the remaining actions, which the final list depends on.
void removeSmartClicks(TGameActionList& actions)
{
    actions.erase(std::remove_if(actions.begin(), actions.end(),
                      [](const auto& action) { return action->getType() == smartClickAction; }),
        actions.end());
}

// A type without a default action counts as having none.
bool walksWhenFree(const std::shared_ptr<appearances::TAppearanceInstance>& instance)
{
    const int32_t defaultAction = instance->getAppearanceType().defaultAction.value_or(noDefaultAction);
    return defaultAction == noDefaultAction || defaultAction == autowalkHighlightDefaultAction;
}

// The destination of a walk to a field, if the action is one.
std::optional<TWorldMapCoordinate> walkDestination(const std::shared_ptr<input::IGameAction>& action)
{
    const auto walk = std::dynamic_pointer_cast<input::TGameActionPlayerMovementIntent>(action);
    if (!walk)
        return std::nullopt;
    // A movement intent can have a goal other than a coordinate; that gives no destination, just
    // as a null action does.
    const auto target = std::dynamic_pointer_cast<input::TMovementIntentTargetCoordinate>(walk->getIntent());
    return target ? std::optional<TWorldMapCoordinate>(target->getDestination()) : std::nullopt;
}

} // namespace

TWorldMapGameActionProvider::TWorldMapGameActionProvider(std::shared_ptr<renderer::TWorldMapPicker> picker,
    std::shared_ptr<input::TGenericObjectGameActionProvider> objectActionProvider)
    : m_picker(std::move(picker))
    , m_objectActionProvider(std::move(objectActionProvider))
{
}

void TWorldMapGameActionProvider::setCanReportBugs(bool canReportBugs)
{
    // Takes effect with the next list that is built; lists already handed out keep their entries.
    m_canReportBugs = canReportBugs;
}

// On a lit field the result runs: walk, browse field, report map bug if allowed, context menu,
// smart click if there is one, then the per-purpose lists. The walk comes first on each path where
// the pick succeeds, even when the function returns early.
TGameActionList TWorldMapGameActionProvider::getGameActionsAtPoint(const QPoint& point) const
{
    TGameActionList result;
    const renderer::TWorldMapPickResult picked = m_picker->pick(point.x(), point.y());
    if (!picked) {
        m_objectActionProvider->addCreatureActions(result, 0);
        return result;
    }
    const renderer::TWorldMapPickResultValue& r = *picked;
    // Uses the field on the player's floor, which can differ from r.field, the field whose objects
    // are listed below.
    result.push_back(input::makeWalkToCoordinateAction(r.playerFloorField, true));

    std::shared_ptr<input::IGameAction> smartClick;
    TGameActionList lookList;
    TGameActionList lootListToggles;
    TGameActionList useList;
    TGameActionList lootList;
    TGameActionList targetList;
    TGameActionList moveList;
    TGameActionList creatureList;
    bool creatureFound = false;

    // With no light the field's content is not revealed: the message is listed and also wrapped as
    // the smart click, the object lists stay empty, and the actions of creature 0 are added at the
    // end.
    if (r.lightness == 0) {
        const auto nothingSeen = std::make_shared<input::TGameActionAddTextMessage>(
            belowMiddleTextMessage, qtTrId("you_see_nothing"), QColor(Qt::green));
        result.push_back(nothingSeen);
        smartClick = std::make_shared<input::TGameActionSmartClick>(nothingSeen);
    } else {
        // Leaves just the walk in the result. The check also guarantees the look instance that the
        // code below falls back to and dereferences.
        if (!r.lookInstance.second)
            return result;

        TWorldMapField::TStackEntry use = r.useInstance;
        bool ownCreatureOnField = false;
        const auto& [creatureStackPosition, placeholder] = r.creaturePlaceholder;
        if (const std::shared_ptr<creatures::TCreature> creature = placeholder ? placeholder->getCreature() : nullptr) {
            // Remembered for the smart click: a look at a creature on the player's own field must
            // not hide what lies there.
            ownCreatureOnField = creature->isPlayer();
            // A hireling is used like an object.
            if (creature->getCreatureType() == creatures::TCreature::CreatureTypeNpc
                && creature->getNpcSpeechCategory() == hirelingSpeechCategory)
                use = { creatureStackPosition, placeholder };
        }
        // The order of preference is hireling, then the picked use instance, then the look
        // instance. After this line use.second is not null, which walksWhenFree relies on.
        if (!use.second)
            use = r.lookInstance;

        // The location pairs the picked field with the entry's own stack position, so each action
        // refers to the stack entry it was made for.
        const auto objectActions = [this, &r](const TWorldMapField::TStackEntry& object) {
            TGameActionList actions;
            m_objectActionProvider->addObjectActions(actions, object.second,
                std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(r.field, object.first),
                false, false);
            return actions;
        };
        // Built once and filtered twice, for the look actions and for the loot list toggles.
        const TGameActionList lookCandidates = objectActions(r.lookInstance);
        lookList = input::selectGameActionsByType(lookCandidates, lookListTypes);
        lootListToggles = input::selectGameActionsByType(lookCandidates, lootListToggleTypes);
        useList = input::selectGameActionsByType(objectActions(use), useListTypes);
        // Type 12 is also among the use list types, so a corpse that is already the use object
        // would otherwise be offered twice.
        if (r.corpseContainer.second && r.corpseContainer.second != use.second)
            lootList = input::selectGameActionsByType(objectActions(r.corpseContainer), lootListTypes);
        targetList = input::selectGameActionsByType(objectActions(r.useWithInstance), targetListTypes);
        if (r.moveableInstance.second)
            moveList = input::selectGameActionsByType(objectActions(r.moveableInstance), moveListTypes);

        result.push_back(std::make_shared<input::TGameActionBrowseField>(
            std::make_shared<input::TLocationWorldMapCoordinateContext>(r.field)));
        if (m_canReportBugs)
            result.push_back(std::make_shared<input::TGameActionReportMapBug>(r.field));

        const std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> pointed
            = m_picker->pickCreature(point);
        const std::shared_ptr<creatures::TCreature> pointedCreature = pointed ? pointed->getCreature() : nullptr;
        // A placeholder without a creature still counts as found and gets the actions of id 0;
        // creatureFound keeps those from being added a second time at the end.
        if (pointed) {
            creatureFound = true;
            m_objectActionProvider->addCreatureActions(creatureList, pointedCreature ? pointedCreature->getId() : 0);
        }
        result.push_back(std::make_shared<input::TGameActionContextMenu>());
        // When the picked field is on another floor, the click walks to the matching field on the
        // player's floor, and the choice among creature and object clicks below is skipped.
        if (r.field.z != r.playerFloorField.z)
            smartClick = walkSmartClick(r.playerFloorField);

        if (!smartClick) {
            std::shared_ptr<input::IGameAction> selfClick;
            // The candidates are tried in the order creature, use, look, and the first smart click
            // found wins.
            smartClick = input::findGameActionByType(creatureList, smartClickAction);
            const std::shared_ptr<input::IGameAction> creatureDefault = wrappedAction(smartClick);
            // A look at a creature on the player's own field is set aside so that a use or look
            // click from the objects there can win. It may be restored further down.
            if (creatureDefault && creatureDefault->getType() == lookAtCreatureAction && ownCreatureOnField) {
                selfClick = smartClick;
                smartClick = nullptr;
            }
            if (!smartClick)
                smartClick = input::findGameActionByType(useList, smartClickAction);
            if (!smartClick)
                smartClick = input::findGameActionByType(lookList, smartClickAction);

            const std::shared_ptr<input::IGameAction> chosen = wrappedAction(smartClick);
            // A plain click on a field the player can walk onto walks there; one on a wall looks at it.
            if (chosen && chosen->getType() == lookAction && walksWhenFree(use.second)
                && walksWhenFree(r.lookInstance.second) && r.walkState == freeWalkState)
                smartClick = walkSmartClick(r.field);

            // Worked out after the replacement above, so it covers a walk made there as well as
            // one that came from the lists.
            const std::optional<TWorldMapCoordinate> walkTo = walkDestination(wrappedAction(smartClick));
            // A walk to the coordinate where the player already stands would lead nowhere, so the
            // look set aside earlier returns. For a player at 100, 100, 7 this happens when the
            // click would walk to exactly 100, 100, 7. Testing walkTo first also ensures that a
            // wrapped action exists before its type is read.
            if (selfClick && pointedCreature && pointedCreature->isPlayer() && walkTo
                && wrappedAction(smartClick)->getType() == walkAction && *walkTo == pointedCreature->getPosition())
                smartClick = selfClick;
        }
        // The smart click travels once, ahead of the lists.
        removeSmartClicks(creatureList);
        // The move, target, loot and toggle lists need no such pass, because their type lists do
        // not include the smart click type.
        removeSmartClicks(useList);
        removeSmartClicks(lookList);
    }

    if (smartClick)
        result.push_back(smartClick);
    // Reached without a creature on dark fields and on lit ones where none is pointed at; the
    // actions of creature 0 then stand in.
    if (!creatureFound)
        m_objectActionProvider->addCreatureActions(creatureList, 0);
    // This order is the order in the result, so moving a list here changes what callers see first.
    for (const TGameActionList* list :
        { &lookList, &useList, &moveList, &targetList, &creatureList, &lootListToggles, &lootList })
        result.insert(result.end(), list->begin(), list->end());
    return result;
}

} // namespace quarn::worldmap
