/*
 * Appends possible actions to a list the caller owns, so entries appear in the order of the checks
 * below. An object instance is first turned into a type context, which goes into the object
 * actions together with the caller's location context; a creature is named by its id and looked up
 * in the creature storage. A creature shown as an object needs both paths: the object path leaves
 * out its smart click unless the type names a default action, and the creature path adds it.
 * Labels such as attack or stop depend on the storages at the moment of the call, so a list kept
 * for later can go stale.
 */
#include "input/gameplay/TGenericObjectGameActionProvider.h"

#include "appearances/TAppearanceInstance.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TLiquidObjectAppearanceInstance.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "appearances/TUpgradeableObjectAppearanceInstance.h"
#include "creatures/TCreature.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreatureStorage.h"
#include "input/TGameActionConfigureShowOffSocket.h"
#include "input/TGameActionCreature.h"
#include "input/TGameActionGatherAll.h"
#include "input/TGameActionGetTextForReport.h"
#include "input/TGameActionInspectObject.h"
#include "input/TGameActionLook.h"
#include "input/TGameActionMarketBrowse.h"
#include "input/TGameActionMountPlayer.h"
#include "input/TGameActionMoveObject.h"
#include "input/TGameActionOpen.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "input/TGameActionOpenInNewWindow.h"
#include "input/TGameActionOpenPreyDialog.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TGameActionPlayerTradeItem.h"
#include "input/TGameActionQuickLoot.h"
#include "input/TGameActionReportCharacter.h"
#include "input/TGameActionReportHireling.h"
#include "input/TGameActionRequestOutfitsFromServer.h"
#include "input/TGameActionRotate.h"
#include "input/TGameActionShowLenshelp.h"
#include "input/TGameActionSmartClick.h"
#include "input/TGameActionStartTalkingToNPC.h"
#include "input/TGameActionStashOpenStowStackDialog.h"
#include "input/TGameActionStashStowContainerContent.h"
#include "input/TGameActionStashStowStack.h"
#include "input/TGameActionStashStowType.h"
#include "input/TGameActionTargetSelected.h"
#include "input/TGameActionToggleBlackWhitelistStatus.h"
#include "input/TGameActionUnmountPlayer.h"
#include "input/TGameActionUnwrap.h"
#include "input/TGameActionUse.h"
#include "input/TGameActionUseWith.h"
#include "input/TGameActionWrap.h"
#include "input/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/TLocationBattleListGameActionContext.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "input/TObjectCreatureGameActionContext.h"
#include "input/TUpgradeableObjectApperanceTypeGameActionContext.h"
#include "input/gameplay/TGenericChatGameActionProvider.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "worldmap/actions/TInspectPlayerGameActionProvider.h"
#include "worldmap/actions/TPartyGameActionProvider.h"

#include <QDebug>

namespace quarn::input {

namespace {

// The default actions an appearance type may name.
enum EObjectDefaultAction : int32_t {
    // The first and last enumerators are the bounds of the range check in knownDefaultAction, so a
    // new action added at the end must also move the upper bound there.
    ObjectDefaultActionNone = 0,
    ObjectDefaultActionLook = 1,
    ObjectDefaultActionUse = 2,
    ObjectDefaultActionOpen = 3,
    ObjectDefaultActionAutowalkHighlight = 4,
};

// Compared only after the creature is known to be an NPC, so the same category on another creature
// type has no effect.
constexpr uint8_t hirelingSpeechCategory = 7;
// The three lenshelp ids serve objects on a map field. A container gets 1002 only if its type has
// no lenshelp id of its own.
constexpr int32_t ownCharacterLenshelp = 1001;
constexpr int32_t creatureLenshelp = 1000;
constexpr int32_t containerLenshelp = 1002;
constexpr int32_t cyclopediaItemsPage = 0;
// The pair works as a toggle: a type already in the loot list is offered 260, one that is not is
// offered 259.
constexpr int32_t lootListAdd = 259;
constexpr int32_t lootListRemove = 260;
// The own outfit request goes out with creature id 0, the hireling request with the hireling's id.
constexpr int32_t ownOutfitRequest = 0;
constexpr int32_t hirelingOutfitRequest = 2;
constexpr int32_t preyCreaturesPage = 0;
constexpr int32_t buyHirelingNameOrSexChangeType = 225;
constexpr int32_t reportBotType = 150;
// Both ends belong to the range: flags 3 and 10 make a smart click look at the creature, while 2
// and 11 leave it to the attack case.
constexpr int32_t firstSharingPartyFlag = 3;
constexpr int32_t lastSharingPartyFlag = 10;

// The container type that never opens in a new window: the supply stash. The type whose
// co-op loot can be gathered at once: the reward chest.
bool isNoNewWindowContainer(uint16_t typeId)
{
    // While the configured id is 0 nothing matches. Without that test a type with id 0 would be
    // taken for the stash.
    const uint16_t supplyStash = appearances::specialMeaningAppearanceIds.supplyStashId;
    return supplyStash != 0 && typeId == supplyStash;
}

bool isGatherAllObject(uint16_t typeId)
{
    const uint16_t rewardChest = appearances::specialMeaningAppearanceIds.standardRewardChestId;
    // The same zero rule as for the supply stash: an id of 0 turns gathering off for all types.
    return rewardChest != 0 && typeId == rewardChest;
}

// Null for an instance that is no creature placeholder, which makes the callers treat it as a
// plain object.
std::shared_ptr<creatures::TCreature> creatureOfInstance(const appearances::TAppearanceInstance& instance)
{
    const auto* placeholder = dynamic_cast<const appearances::TCreaturePlaceholderAppearanceInstance*>(&instance);
    return placeholder ? placeholder->getCreature() : nullptr;
}

// A lootable corpse: a container corpse of an object, not a player's.
bool isLootableCorpse(const appearances::TAppearanceType& type)
{
    return type.container && type.corpse && !type.playerCorpse && type.kind == appearances::EAppearanceKind::OBJECT;
}

// The type's default action; a value the client does not know counts as none.
std::optional<int32_t> knownDefaultAction(const appearances::TAppearanceType& type)
{
    // No value and the value 0 lead to different smart clicks. Without a value addObjectActions
    // falls back to the usable flag, so a usable type is used; with 0 it looks, usable or not.
    if (!type.defaultAction)
        return std::nullopt;
    const int32_t value = *type.defaultAction;
    // A value of 5 is logged and returned as no value, so it takes the usable fallback and never
    // reaches the switch in addObjectActions.
    if (value < ObjectDefaultActionNone || value > ObjectDefaultActionAutowalkHighlight) {
        qWarning().noquote() << QStringLiteral("Object type %1 names the unknown default action %2; it has none.")
                                    .arg(type.id)
                                    .arg(value);
        return std::nullopt;
    }
    return value;
}

} // namespace

// The creature storage and the loot list storage may be null, which drops what depends on them.
// The chat, party and inspect providers are called without a check as soon as a creature of player
// type is listed, so they must be set.
TGenericObjectGameActionProvider::TGenericObjectGameActionProvider(
    std::shared_ptr<creatures::TCreatureStorage> creatureStorage,
    std::shared_ptr<TGenericChatGameActionProvider> chatProvider,
    std::shared_ptr<creatures::TPartyGameActionProvider> partyProvider,
    std::shared_ptr<creatures::TInspectPlayerGameActionProvider> inspectPlayerProvider,
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> lootListStorage)
    : m_creatureStorage(std::move(creatureStorage))
    , m_chatProvider(std::move(chatProvider))
    , m_partyProvider(std::move(partyProvider))
    , m_inspectPlayerProvider(std::move(inspectPlayerProvider))
    , m_lootListStorage(std::move(lootListStorage))
{
}

// Replaces the earlier test; passing an empty function brings back the state in which no container
// counts.
void TGenericObjectGameActionProvider::setLootContainerOptions(TLootContainerOptions options)
{
    m_lootContainerOptions = std::move(options);
}

std::shared_ptr<creatures::TCreature> TGenericObjectGameActionProvider::findCreature(uint32_t creatureId) const
{
    // A missing storage looks the same to callers as an unknown creature.
    return m_creatureStorage ? m_creatureStorage->getCreature(creatureId) : nullptr;
}

// A player id of 0 in the storage matches nobody, so until it is set no creature gets the
// own-character entries, not even one with id 0.
bool TGenericObjectGameActionProvider::isOwnCharacter(const creatures::TCreature& creature) const
{
    return m_creatureStorage && m_creatureStorage->getPlayerId() != 0
        && m_creatureStorage->getPlayerId() == creature.getId();
}

void TGenericObjectGameActionProvider::addCreatureActions(TGameActionList& actions, uint32_t creatureId) const
{
    const std::shared_ptr<creatures::TCreature> creature = findCreature(creatureId);
    if (creature) {
        // A found creature implies a storage, because findCreature returns null without one. An
        // override of findCreature has to keep this, as the storage is dereferenced unchecked
        // here.
        const creatures::TCreatureStorage& storage = *m_creatureStorage;
        const bool own = isOwnCharacter(*creature);
        const bool npc = creature->getCreatureType() == creatures::TCreature::CreatureTypeNpc;
        const bool hireling = npc && creature->getNpcSpeechCategory() == hirelingSpeechCategory;
        // The own character is tested before the NPC type, and attacking is offered only when
        // neither applies.
        if (own) {
            actions.push_back(std::make_shared<TGameActionRequestOutfitsFromServer>(ownOutfitRequest, 0, 0));
            if (creature->isMounted())
                actions.push_back(std::make_shared<TGameActionUnmountPlayer>());
            else
                actions.push_back(std::make_shared<TGameActionMountPlayer>());
            actions.push_back(std::make_shared<TGameActionOpenPreyDialog>(preyCreaturesPage));
        } else if (npc) {
            actions.push_back(std::make_shared<TGameActionStartTalkingToNPC>(creatureId));
            if (hireling) {
                actions.push_back(
                    std::make_shared<TGameActionRequestOutfitsFromServer>(hirelingOutfitRequest, 0, creatureId));
                actions.push_back(std::make_shared<TGameActionReportHireling>(creature->getName(), creatureId));
                actions.push_back(std::make_shared<TGameActionSimple>(buyHirelingNameOrSexChangeType));
            }
        } else {
            // Code 34 replaces 33 when this creature is the current attack target: with attack id
            // 500, creature 500 gets 34 and creature 501 gets 33. Codes 36 and 35 follow the same
            // pattern for the follow target.
            actions.push_back(
                std::make_shared<TGameActionCreature>(storage.getAttackId() == creatureId ? 34 : 33, creatureId));
        }
        // Nobody follows a hireling or themselves.
        if (!hireling && !own)
            actions.push_back(
                std::make_shared<TGameActionCreature>(storage.getFollowId() == creatureId ? 36 : 35, creatureId));
        if (creature->isOfPlayerType() && !own) {
            m_chatProvider->addPlayerNameActions(actions, creature->getName());
            actions.push_back(std::make_shared<TGameActionReportCharacter>(reportBotType, creature->getName()));
        }
        // Unlike the name and report entries above, these two providers are also asked about the
        // own character, so they decide themselves what applies to it.
        if (creature->isOfPlayerType()) {
            m_partyProvider->getPartyGameActions(actions, creatureId);
            m_inspectPlayerProvider->getInspectPlayerGameActions(actions, creatureId);
        }
        actions.push_back(std::make_shared<TGameActionCreature>(38, creatureId));
        // Only the creature's id is known here, not its place on the map, so the target is given
        // with the battle list as its location.
        actions.push_back(
            std::make_shared<TGameActionTargetSelected>(std::make_shared<TLocationBattleListGameActionContext>(),
                std::make_shared<TObjectCreatureGameActionContext>(creatureId)));
        actions.push_back(std::make_shared<TGameActionCreature>(10, creatureId));
        addCreatureDefaultAction(actions, *creature);
    }
    actions.push_back(std::make_shared<TGameActionCreature>(37, creature ? creatureId : 0));
}

// The first matching case wins, so the party flag is not looked at for the own character or an
// NPC. The wrapped action is a new object, separate from the similar entry addCreatureActions has
// already put in the list.
void TGenericObjectGameActionProvider::addCreatureDefaultAction(
    TGameActionList& actions, const creatures::TCreature& creature) const
{
    const uint32_t id = creature.getId();
    std::shared_ptr<IGameAction> defaultAction;
    if (isOwnCharacter(creature)) {
        defaultAction = std::make_shared<TGameActionCreature>(10, id);
    } else if (creature.getCreatureType() == creatures::TCreature::CreatureTypeNpc) {
        defaultAction = std::make_shared<TGameActionStartTalkingToNPC>(id);
    } else if (creature.getPartyFlag() >= firstSharingPartyFlag && creature.getPartyFlag() <= lastSharingPartyFlag) {
        // Members of the own party are looked at, never attacked, by a smart click.
        defaultAction = std::make_shared<TGameActionCreature>(10, id);
    } else {
        // This method can be called directly with a creature from elsewhere, so the storage is
        // checked again; without one the creature counts as not attacked and gets 33.
        const bool attacked = m_creatureStorage && m_creatureStorage->getAttackId() == id;
        defaultAction = std::make_shared<TGameActionCreature>(attacked ? 34 : 33, id);
    }
    actions.push_back(std::make_shared<TGameActionSmartClick>(defaultAction));
}

std::shared_ptr<IGameActionContext> TGenericObjectGameActionProvider::makeObjectContext(
    const std::shared_ptr<appearances::TAppearanceInstance>& instance) const
{
    // The instance must not be null; addObjectActions checks this before it calls here.
    const appearances::TAppearanceType& type = instance->getAppearanceType();
    // Liquid is tested first, so a type that is both a liquid container and upgradeable gets the
    // liquid context and its tier is left out.
    if (type.liquidContainer) {
        // The type's flag and the instance's class are separate facts. If the flag is set but the
        // instance is of another class, the cast gives null and the liquid is reported as 0; the
        // tier below is handled the same way.
        const auto* liquid = dynamic_cast<const appearances::TLiquidObjectAppearanceInstance*>(instance.get());
        return std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(
            type.id, liquid ? static_cast<uint8_t>(liquid->getLiquid()) : 0);
    }
    if (type.upgradeClassification) {
        const auto* upgradeable
            = dynamic_cast<const appearances::TUpgradeableObjectAppearanceInstance*>(instance.get());
        return std::make_shared<TUpgradeableObjectApperanceTypeGameActionContext>(
            type.id, upgradeable ? upgradeable->getTier() : 0);
    }
    return std::make_shared<TObjectApperanceTypeGameActionContext>(type.id);
}

// Builds one object context and shares it among the entries, so they all describe the same type,
// liquid or tier. Several entries are kept in variables because the smart click at the end wraps
// one of them instead of creating its own.
void TGenericObjectGameActionProvider::addObjectActions(TGameActionList& actions,
    const std::shared_ptr<appearances::TAppearanceInstance>& instance,
    const std::shared_ptr<IGameActionContext>& locationContext, bool stashActionsWanted, bool marketActionsWanted) const
{
    if (!instance)
        return;
    const appearances::TAppearanceType& type = instance->getAppearanceType();
    const std::shared_ptr<IGameActionContext> objectContext = makeObjectContext(instance);
    // A null location is accepted: the kind becomes unknown, and both casts below give null, which
    // leaves out the entries that need a field or a slot.
    const int32_t locationKind = locationContext ? locationContext->getKind() : GAME_ACTION_CONTEXT_UNKNOWN_LOCATION;
    const auto field
        = std::dynamic_pointer_cast<const TLocationWorldMapCoordinateWithStackPositionContext>(locationContext);
    const auto containerSlot
        = std::dynamic_pointer_cast<const TLocationContainerWithSlotGameActionContext>(locationContext);
    const std::shared_ptr<creatures::TCreature> creature = creatureOfInstance(*instance);
    const auto* cumulative = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(instance.get());
    // The count is taken only if the type is cumulative and the instance carries a count;
    // otherwise it is 1. A stack of 40 is moved or stowed as 40, a single item as 1.
    const uint8_t stackCount = type.cumulative && cumulative ? cumulative->getCount() : 1;

    const auto look = std::make_shared<TGameActionLook>(locationContext, objectContext);
    actions.push_back(look);
    if (type.takeable && !type.ignoreLook)
        actions.push_back(std::make_shared<TGameActionInspectObject>(locationContext));

    // The main action of the object. Both branches below set it, so it is not null when the
    // default action is chosen.
    std::shared_ptr<IGameAction> useAction;
    if (type.container) {
        const auto open = std::make_shared<TGameActionOpen>(locationContext, objectContext);
        actions.push_back(open);
        useAction = open;
        if (!isNoNewWindowContainer(type.id)) {
            const auto openInNewWindow = std::make_shared<TGameActionOpenInNewWindow>(locationContext, objectContext);
            actions.push_back(openInNewWindow);
            // Decides what a smart click does with a container. A bag inside another container
            // opens with the plain open action, a bag on the map or elsewhere opens in a new
            // window, and the supply stash keeps the plain open everywhere.
            if (locationKind != GAME_ACTION_CONTEXT_CONTAINER_WITH_SLOT)
                useAction = openInNewWindow;
        }
        actions.push_back(std::make_shared<TGameActionSimple>(253));
    } else {
        if (type.multiUse)
            useAction = std::make_shared<TGameActionUseWith>(locationContext, objectContext);
        else
            useAction = std::make_shared<TGameActionUse>(locationContext, objectContext);
        actions.push_back(useAction);
    }

    if (isGatherAllObject(type.id))
        actions.push_back(std::make_shared<TGameActionGatherAll>(locationContext, objectContext));
    // Wrapping and unwrapping exclude each other; a type with both flags is offered wrapping only.
    if (type.wrappable)
        actions.push_back(std::make_shared<TGameActionWrap>(locationContext, objectContext));
    else if (type.unwrappable)
        actions.push_back(std::make_shared<TGameActionUnwrap>(locationContext, objectContext));
    if (type.showOffSocket)
        actions.push_back(std::make_shared<TGameActionConfigureShowOffSocket>(locationContext, objectContext));
    // A show-off socket can be rotated even if its type lacks the rotatable flag.
    if (type.rotatable || type.showOffSocket)
        actions.push_back(std::make_shared<TGameActionRotate>(locationContext, objectContext));
    if (type.reportable)
        actions.push_back(std::make_shared<TGameActionGetTextForReport>(locationContext, objectContext));
    if (type.takeable && !type.unmovable)
        actions.push_back(std::make_shared<TGameActionPlayerTradeItem>(locationContext, objectContext, 0));
    // Corpses are kept out of the loot list, as are objects that cannot be taken or moved.
    if (m_lootListStorage && type.takeable && !type.unmovable && !type.corpse && !type.playerCorpse)
        actions.push_back(std::make_shared<TGameActionToggleBlackWhitelistStatus>(
            m_lootListStorage->isObjectTypeInLootList(type.id) ? lootListRemove : lootListAdd, type.id));
    // The page is opened with the type's cyclopedia id, which need not equal its own id.
    if (type.cyclopediaTypeId)
        actions.push_back(std::make_shared<TGameActionOpenCyclopedia>(cyclopediaItemsPage, 0, *type.cyclopediaTypeId));
    actions.push_back(std::make_shared<TGameActionMoveObject>(locationContext, objectContext, stackCount));

    // Another creature is targeted by its id. The own character falls back to the object context,
    // like an ordinary object.
    const bool otherCreature = creature && !isOwnCharacter(*creature);
    actions.push_back(std::make_shared<TGameActionTargetSelected>(locationContext,
        otherCreature ? std::make_shared<TObjectCreatureGameActionContext>(creature->getId()) : objectContext));

    // Lenshelp is tied to a map coordinate, so objects in containers or other places get none.
    if (field) {
        int32_t lenshelp = 0;
        // A creature comes before the type's own help id, and that before the container default. A
        // container whose type names help 50 shows 50, not 1002; a plain object without an id
        // stays at 0 and gets no entry.
        if (creature)
            lenshelp = isOwnCharacter(*creature) ? ownCharacterLenshelp : creatureLenshelp;
        else if (type.lensHelpId != 0)
            lenshelp = type.lensHelpId;
        else if (type.container)
            lenshelp = containerLenshelp;
        if (lenshelp != 0)
            actions.push_back(std::make_shared<TGameActionShowLenshelp>(lenshelp, field->getCoordinate()));
    }

    // There are two ways to qualify. A lootable corpse does on a map field or in a slot whose
    // second flag is set. Otherwise the object, corpse or not, needs a slot whose first flag is
    // set, in a container the installed test accepts; with no test installed this second way is
    // closed.
    const bool quickLoot = (isLootableCorpse(type) && (field || (containerSlot && containerSlot->getSecondFlag() != 0)))
        || (containerSlot && containerSlot->getFirstFlag() != 0 && m_lootContainerOptions
            && m_lootContainerOptions(containerSlot->getContainerId()));
    if (quickLoot)
        actions.push_back(std::make_shared<TGameActionQuickLoot>(locationContext, objectContext));

    std::shared_ptr<IGameAction> defaultAction;
    if (const std::optional<int32_t> named = knownDefaultAction(type)) {
        switch (*named) {
        case ObjectDefaultActionNone:
        case ObjectDefaultActionLook:
            defaultAction = look;
            break;
        // Use and open share the main action, so a container named with use still opens, and a
        // non-container named with open is used.
        case ObjectDefaultActionUse:
        case ObjectDefaultActionOpen:
            defaultAction = useAction;
            break;
        // Only the autowalk value gets here, since knownDefaultAction drops values outside the
        // range. Walking needs a coordinate, so an object that is not on a field is looked at
        // instead.
        default:
            if (field)
                defaultAction = makeWalkToCoordinateAction(field->getCoordinate(), true);
            else
                defaultAction = look;
            break;
        }
    } else if (!creature) {
        // A creature's own default comes with its creature actions.
        defaultAction = type.usable ? useAction : look;
    }
    // Empty only for a creature whose type names no default action.
    if (defaultAction)
        actions.push_back(std::make_shared<TGameActionSmartClick>(defaultAction));

    if (stashActionsWanted) {
        // Stowing by type or by stack needs both a stackable type and market properties; a single
        // item with market properties gets neither.
        if (type.cumulative && type.marketProperties) {
            actions.push_back(std::make_shared<TGameActionStashStowType>(locationContext, objectContext));
            // The same action object goes into the list and into the dialog entry, so both carry
            // the same place and count.
            const auto stowStack
                = std::make_shared<TGameActionStashStowStack>(locationContext, objectContext, stackCount);
            actions.push_back(stowStack);
            actions.push_back(std::make_shared<TGameActionStashOpenStowStackDialog>(stowStack));
        }
        // The supply stash is left out, so it is not offered to have its own content stowed.
        if (type.container && !isNoNewWindowContainer(type.id))
            actions.push_back(
                std::make_shared<TGameActionStashStowContainerContent>(locationContext, objectContext, false));
    }
    if (marketActionsWanted && type.marketProperties) {
        const auto* upgradeable
            = dynamic_cast<const appearances::TUpgradeableObjectAppearanceInstance*>(instance.get());
        // The tier starts at its default value and is filled in only from an upgradeable instance,
        // so the market opens at the tier of the very item clicked.
        market::TMarketItemKey key { type.id, {} };
        if (upgradeable)
            key.tier = upgradeable->getTier();
        actions.push_back(std::make_shared<TGameActionMarketBrowse>(key));
    }
}

} // namespace quarn::input
