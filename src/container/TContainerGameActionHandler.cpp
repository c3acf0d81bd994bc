/*
 * Turns game actions about containers, the stash, the depot search and tutorial markers into
 * protocol messages or storage calls. handleGameAction picks a handler by the action's type code;
 * most handlers build one message and emit it through a send signal, while the marker handlers
 * change the container storage directly. Moving an object and stowing a container's content can
 * first need the player's consent. In that case the handler publishes a dialog action that wraps
 * the original action and sends nothing, and an action that arrives already confirmed skips the
 * question.
 */
#include "container/TContainerGameActionHandler.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "config/TClientOptions.h"
#include "container/TContainerStorage.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "input/TGameActionAddGUITutorialMarker.h"
#include "input/TGameActionDepotSearchRetrieve.h"
#include "input/TGameActionMoveObject.h"
#include "input/TGameActionOpenParentContainer.h"
#include "input/TGameActionRemoveAllTutorialMarkers.h"
#include "input/TGameActionRequestSearchTypeInDepot.h"
#include "input/TGameActionShowConfirmMoveObjectToStashDialog.h"
#include "input/TGameActionStashRetrieve.h"
#include "input/TGameActionStashStowContainerContent.h"
#include "input/TGameActionStashStowStack.h"
#include "input/TGameActionStashStowType.h"
#include "input/TGameActionTryToEquip.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "protocol/TGameActionContextHelper.h"

#include <QDebug>

#include <map>

namespace quarn::container {

namespace {

using namespace protobuf::protocol;
using appearances::TObjectAppearanceInstanceTypeID;

// The codes that getType() is compared with. Each code also decides which class handleGameAction
// casts the action to, without a runtime check, so a code must stay paired with its class.
enum EHandledAction : int32_t {
    TryToEquip = 8,
    OpenParentContainer = 28,
    RequestDepotSearch = 30,
    DepotSearchClosed = 31,
    RequestSearchTypeInDepot = 32,
    MoveObject = 39,
    AddGUITutorialMarker = 215,
    RemoveAllTutorialMarkers = 216,
    StashStowType = 268,
    StashStowContainerContent = 269,
    StashStowStack = 270,
    StashRetrieve = 272,
    DepotSearchRetrieve = 274,
};

// The depot search's retrieve sources as the protocol numbers them; nothing else is a source.
const std::map<int32_t, EDepotSearchRetrieveSource> depotSearchRetrieveSources {
    { 1, DEPOT_SEARCH_RETRIEVE_SOURCE_DEPOT },
    { 2, DEPOT_SEARCH_RETRIEVE_SOURCE_INBOX },
};

// A null context is of no kind, so a true result also tells the caller that the pointer may be
// dereferenced and cast to the class of that kind.
bool isKind(const std::shared_ptr<input::IGameActionContext>& context, int32_t kind)
{
    return context && context->getKind() == kind;
}

// The tier is written when hasTier says so, whatever its value: tier 0 with hasTier set is still
// written, and without hasTier the field stays unset.
void fillUpgradeableType(uint16_t typeId, bool hasTier, uint8_t tier, AppearanceTypeUpgradeable& record)
{
    record.set_type_id(typeId);
    if (hasTier)
        record.set_tier(tier);
}

} // namespace

// The handlers use these five objects without checking them, so none may be null.
TContainerGameActionHandler::TContainerGameActionHandler(std::shared_ptr<config::TClientOptions> options,
    std::shared_ptr<TContainerStorage> containerStorage,
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> objectInfoStorage,
    std::shared_ptr<protocol::TGameActionContextHelper> contextHelper,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceTypes)
    : m_options(std::move(options))
    , m_containerStorage(std::move(containerStorage))
    , m_objectInfoStorage(std::move(objectInfoStorage))
    , m_contextHelper(std::move(contextHelper))
    , m_appearanceTypes(std::move(appearanceTypes))
{
}

TContainerGameActionHandler::~TContainerGameActionHandler() = default;

// A null action and a type without a case are ignored. To add an action, give it a code in the
// enum, a case with the matching cast and a handler.
void TContainerGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> GameAction)
{
    if (!GameAction)
        return;
    switch (GameAction->getType()) {
    case TryToEquip:
        handleTryToEquipGameAction(std::static_pointer_cast<input::TGameActionTryToEquip>(GameAction));
        break;
    case OpenParentContainer:
        handleOpenParentContainerGameAction(
            std::static_pointer_cast<input::TGameActionOpenParentContainer>(GameAction));
        break;
    case RequestDepotSearch:
        handleRequestDepotSearchGameAction(std::static_pointer_cast<input::TGameActionSimple>(GameAction));
        break;
    case DepotSearchClosed:
        handleDepotSearchClosedGameAction(std::static_pointer_cast<input::TGameActionSimple>(GameAction));
        break;
    case RequestSearchTypeInDepot:
        handleRequestSearchTypeInDepotGameAction(
            std::static_pointer_cast<input::TGameActionRequestSearchTypeInDepot>(GameAction));
        break;
    case MoveObject:
        handleMoveObjectGameAction(std::static_pointer_cast<input::TGameActionMoveObject>(GameAction));
        break;
    case AddGUITutorialMarker:
        handleAddGUITutorialMarkerGameAction(
            std::static_pointer_cast<input::TGameActionAddGUITutorialMarker>(GameAction));
        break;
    case RemoveAllTutorialMarkers:
        handleRemoveAllTutorialMarkersGameAction(
            std::static_pointer_cast<input::TGameActionRemoveAllTutorialMarkers>(GameAction));
        break;
    case StashStowType:
        handleStashStowTypeGameAction(std::static_pointer_cast<input::TGameActionStashStowType>(GameAction));
        break;
    case StashStowContainerContent:
        handleStowContainerContentGameAction(
            std::static_pointer_cast<input::TGameActionStashStowContainerContent>(GameAction));
        break;
    case StashStowStack:
        handleStashStowStackGameAction(std::static_pointer_cast<input::TGameActionStashStowStack>(GameAction));
        break;
    case StashRetrieve:
        handleStashRetrieveGameAction(std::static_pointer_cast<input::TGameActionStashRetrieve>(GameAction));
        break;
    case DepotSearchRetrieve:
        handleDepotSearchRetrieveGameAction(
            std::static_pointer_cast<input::TGameActionDepotSearchRetrieve>(GameAction));
        break;
    default:
        break;
    }
}

// Reads the option at each call, so a changed setting applies from the next action on.
bool TContainerGameActionHandler::askBeforeStowingContainers() const
{
    return m_options->getBoolOption(config::EClientOption::StashAskBeforeStowContainerContent);
}

// True when the option asks for it, the destination slot of an open container holds the supply
// stash object, and the moved object's type is a container. A bag dropped on the stash thus asks
// first, while a sword dropped there does not.
bool TContainerGameActionHandler::needsStashConfirmation(const std::shared_ptr<input::IGameActionContext>& target,
    const std::shared_ptr<input::IGameActionContext>& objectContext) const
{
    // These kind checks are what makes the two static casts below valid; an inventory destination
    // ends here with no question.
    if (!askBeforeStowingContainers() || !isKind(target, input::GAME_ACTION_CONTEXT_CONTAINER_WITH_SLOT)
        || !isKind(objectContext, input::GAME_ACTION_CONTEXT_OBJECT_APPEARANCE_TYPE))
        return false;
    const auto& slot = static_cast<const input::TLocationContainerWithSlotGameActionContext&>(*target);
    const auto container = m_containerStorage->getContainer(slot.getContainerId());
    // An unknown container and an empty slot both lead to a null object, which means no stash and
    // so no question.
    const TContainerObject targetObject = container ? container->getObjectAt(slot.getSlot()) : nullptr;
    if (!targetObject
        || targetObject->getAppearanceType().id != appearances::specialMeaningAppearanceIds.supplyStashId)
        return false;
    const auto& moved = static_cast<const input::TObjectApperanceTypeGameActionContext&>(*objectContext);
    return m_appearanceTypes->getAppearanceType(appearances::EAppearanceKind::OBJECT, moved.getTypeId()).container;
}

// Sends a move to an inventory or container slot. The steps are ordered: check the destination,
// ask if needed, translate both locations, then drop a move that goes nowhere.
void TContainerGameActionHandler::handleMoveObjectGameAction(std::shared_ptr<input::TGameActionMoveObject> GameAction)
{
    const std::shared_ptr<input::IGameActionContext>& target = GameAction->getDestinationLocationContext();
    const bool toInventory = isKind(target, input::GAME_ACTION_CONTEXT_INVENTORY);
    // Any other kind of destination, a null one included, is left alone without a message.
    if (!toInventory && !isKind(target, input::GAME_ACTION_CONTEXT_CONTAINER_WITH_SLOT))
        return;
    if (!GameAction->isConfirmed() && needsStashConfirmation(target, GameAction->getObjectContext())) {
        // The dialog action carries this very action object, so its source, destination and count
        // are kept while the player decides.
        emit publishGameAction(std::make_shared<input::TGameActionShowConfirmMoveObjectToStashDialog>(GameAction));
        return;
    }
    // Marks the shared action itself, so handling the same object again will not raise the
    // question.
    GameAction->setConfirmed(true);
    GameclientMessageMoveObject message;
    message.set_amount(GameAction->getCount());
    // Both locations are translated first, because the test for an unchanged place compares the
    // protocol positions and not the contexts.
    m_contextHelper->fillObjectPosition(GameAction->getSourceLocationContext(), *message.mutable_source());
    m_contextHelper->fillObjectPosition(target, *message.mutable_destination());
    m_contextHelper->fillObjectIdentifier(GameAction->getObjectContext(), *message.mutable_object());
    // Dropping an object back onto its own slot moves nothing.
    const ObjectPosition& source = message.source();
    const ObjectPosition& destination = message.destination();
    // The has_ checks matter: protobuf returns a default record for an unset field, so two
    // positions without an inventory part would compare as equal. Moving from slot 3 to slot 3
    // ends here, from 3 to 5 goes on.
    if (toInventory && source.has_inventory() && destination.has_inventory()
        && source.inventory().slot() == destination.inventory().slot())
        return;
    // Comparing the serialised bytes covers the whole container record, so a difference in any of
    // its set fields lets the move through.
    if (!toInventory && source.has_container() && destination.has_container()
        && source.container().SerializeAsString() == destination.container().SerializeAsString())
        return;
    emit sendMoveObject(message);
}

// Equips the given object type or, in smart mode, the type it was formerly, depending on which of
// the two is worn or carried. The message is sent only if the object info storage counts at least
// one of the chosen type.
void TContainerGameActionHandler::handleTryToEquipGameAction(std::shared_ptr<input::TGameActionTryToEquip> GameAction)
{
    const TObjectAppearanceInstanceTypeID& given = GameAction->getObjectTypeId();
    const auto& type = m_appearanceTypes->getAppearanceType(appearances::EAppearanceKind::OBJECT, given.typeId);
    TObjectAppearanceInstanceTypeID chosen = given;
    // The test for a former type comes first and guards the dereference of the optional below.
    // Without a former type or smart mode the given type is used as it is.
    if (type.formerObjectTypeId && GameAction->getSmartMode()) {
        const auto& formerType
            = m_appearanceTypes->getAppearanceType(appearances::EAppearanceKind::OBJECT, *type.formerObjectTypeId);
        TObjectAppearanceInstanceTypeID former;
        former.typeId = formerType.id;
        // The former type's own properties decide which detail it takes over from the given one:
        // the liquid, the tier or neither. Liquid is tested first, so it wins if a type has both
        // properties.
        if (formerType.liquidContainer || formerType.liquidPool) {
            former.kind = TObjectAppearanceInstanceTypeID::KindLiquid;
            former.liquid = given.liquid;
        } else if (formerType.upgradeClassification) {
            former.kind = TObjectAppearanceInstanceTypeID::KindUpgradeable;
            former.tier = given.tier;
        }
        const auto inventory = m_containerStorage->getInventoryContainer();
        // The tier counts as part of the match for upgradeable descriptions; the flag tells the
        // inventory whether to look at it.
        const auto equipped = [&](const TObjectAppearanceInstanceTypeID& description) {
            const bool upgradeable = description.kind == TObjectAppearanceInstanceTypeID::KindUpgradeable;
            return inventory->hasObject(description.typeId, upgradeable, description.tier);
        };
        const auto carried
            = [&](const TObjectAppearanceInstanceTypeID& description) { return m_objectInfoStorage->getCount(description) != 0; };
        // Worn beats carried, and the given type beats the former one within each step. If the
        // former type is worn and the given one just carried, the former is chosen; if neither is
        // found, the given type remains.
        if (equipped(given))
            chosen = given;
        else if (equipped(former))
            chosen = former;
        else if (carried(given))
            chosen = given;
        else if (carried(former))
            chosen = former;
    }
    // Also ends the case where neither type was found: the given type is still chosen then, but
    // its count is 0.
    if (m_objectInfoStorage->getCount(chosen) == 0)
        return;
    GameclientMessageEquipObject message;
    message.mutable_object()->set_type_id(chosen.typeId);
    // One field carries either detail: an upgradeable object of tier 2 sends 2, a liquid container
    // sends its liquid, and other objects send 0.
    uint32_t data = 0;
    if (chosen.kind == TObjectAppearanceInstanceTypeID::KindLiquid)
        data = chosen.liquid;
    else if (chosen.kind == TObjectAppearanceInstanceTypeID::KindUpgradeable)
        data = chosen.tier;
    message.mutable_object()->set_subtype(data);
    emit sendEquipObject(message);
}

void TContainerGameActionHandler::handleRemoveAllTutorialMarkersGameAction(
    std::shared_ptr<input::TGameActionRemoveAllTutorialMarkers>)
{
    m_containerStorage->clearAllTutorialMarkers();
}

// Inventory markers need just the slot, container markers the container id as well. A location of
// another kind sets no marker.
void TContainerGameActionHandler::handleAddGUITutorialMarkerGameAction(
    std::shared_ptr<input::TGameActionAddGUITutorialMarker> GameAction)
{
    const std::shared_ptr<input::IGameActionContext>& location = GameAction->getLocationContext();
    const auto markerId = static_cast<uint32_t>(GameAction->getMarkerId());
    if (isKind(location, input::GAME_ACTION_CONTEXT_INVENTORY)) {
        m_containerStorage->setInventoryTutorialMarker(
            markerId, static_cast<const input::TLocationInventoryGameActionContext&>(*location).getSlot());
    } else if (isKind(location, input::GAME_ACTION_CONTEXT_CONTAINER_WITH_SLOT)) {
        const auto& slot = static_cast<const input::TLocationContainerWithSlotGameActionContext&>(*location);
        m_containerStorage->setContainerTutorialMarker(
            markerId, slot.getContainerId(), static_cast<uint32_t>(slot.getSlot()));
    }
}

// Fills in the position and object that the three stow actions have in common. For a location that
// is neither an inventory slot, a container slot nor a depot search entry it returns false before
// touching the message, and the caller must then not send it.
bool TContainerGameActionHandler::fillStowMessage(const std::shared_ptr<input::IGameActionContext>& location,
    const std::shared_ptr<input::IGameActionContext>& object, GameclientMessageStashAction& message) const
{
    if (!isKind(location, input::GAME_ACTION_CONTEXT_INVENTORY)
        && !isKind(location, input::GAME_ACTION_CONTEXT_CONTAINER_WITH_SLOT)
        && !isKind(location, input::GAME_ACTION_CONTEXT_DEPOT_SEARCH_DEPOT_ITEM)
        && !isKind(location, input::GAME_ACTION_CONTEXT_DEPOT_SEARCH_INBOX_ITEM))
        return false;
    m_contextHelper->fillObjectPosition(location, *message.mutable_position());
    m_contextHelper->fillObjectIdentifier(object, *message.mutable_object());
    return true;
}

// Stows without asking: the confirmation option is not consulted here, nor for a single stack.
void TContainerGameActionHandler::handleStashStowTypeGameAction(std::shared_ptr<input::TGameActionStashStowType> GameAction)
{
    GameclientMessageStashAction message;
    message.set_action(STASH_ACTION_STOWALLOFTYPE);
    if (fillStowMessage(GameAction->getLocationContext(), GameAction->getObjectContext(), message))
        emit sendStashAction(message);
}

void TContainerGameActionHandler::handleStowContainerContentGameAction(
    std::shared_ptr<input::TGameActionStashStowContainerContent> GameAction)
{
    GameclientMessageStashAction message;
    message.set_action(STASH_ACTION_STOWCONTAINERCONTENT);
    // Done before the question, so that an unsupported location ends here and never opens a
    // dialog.
    if (!fillStowMessage(GameAction->getLocationContext(), GameAction->getObjectContext(), message))
        return;
    // The message built so far is thrown away when the dialog is shown; a confirmed action builds
    // it afresh.
    if (!GameAction->getConfirmed() && askBeforeStowingContainers()) {
        emit publishGameAction(std::make_shared<input::TGameActionShowConfirmMoveObjectToStashDialog>(GameAction));
        return;
    }
    GameAction->setConfirmed(true);
    emit sendStashAction(message);
}

void TContainerGameActionHandler::handleStashStowStackGameAction(
    std::shared_ptr<input::TGameActionStashStowStack> GameAction)
{
    GameclientMessageStashAction message;
    message.set_action(STASH_ACTION_STOW);
    // Of the three stow actions this is the one that sets an amount; the others take in everything
    // of a type or in a container.
    message.set_amount(GameAction->getCount());
    if (fillStowMessage(GameAction->getLocationContext(), GameAction->getObjectContext(), message))
        emit sendStashAction(message);
}

void TContainerGameActionHandler::handleStashRetrieveGameAction(
    std::shared_ptr<input::TGameActionStashRetrieve> GameAction)
{
    const int32_t source = GameAction->getSource();
    // A bad source must not throw into whoever published the action (often a QML call).
    if (!EProtocolStashRetrieveSource_IsValid(source)) {
        qCritical().noquote() << QStringLiteral("EStashRetrieveSource %1 couldn't be converted").arg(source);
        return;
    }
    GameclientMessageStashAction message;
    message.set_action(STASH_ACTION_RETRIEVE);
    // Names the object by its type alone; unlike the stow actions, a retrieval has no position to
    // fill in.
    message.mutable_object()->set_type_id(GameAction->getObjectTypeId());
    message.set_amount(GameAction->getCount());
    // The cast relies on the validity check above, which has already turned away numbers outside
    // the protocol enum.
    message.set_retrieve_source(static_cast<EProtocolStashRetrieveSource>(source));
    emit sendStashAction(message);
}

void TContainerGameActionHandler::handleRequestDepotSearchGameAction(std::shared_ptr<input::TGameActionSimple>)
{
    emit sendOpenDepotSearch(GameclientMessageOpenDepotSearch {});
}

void TContainerGameActionHandler::handleDepotSearchClosedGameAction(std::shared_ptr<input::TGameActionSimple>)
{
    emit sendCloseDepotSearch(GameclientMessageCloseDepotSearch {});
}

// Asks for one object type in the depot; the tier narrows the request only when the action has
// one.
void TContainerGameActionHandler::handleRequestSearchTypeInDepotGameAction(
    std::shared_ptr<input::TGameActionRequestSearchTypeInDepot> GameAction)
{
    GameclientMessageDepotSearchType message;
    fillUpgradeableType(
        GameAction->getTypeId(), GameAction->getHasTier(), GameAction->getTier(), *message.mutable_object_type());
    emit sendDepotSearchType(message);
}

void TContainerGameActionHandler::handleOpenParentContainerGameAction(
    std::shared_ptr<input::TGameActionOpenParentContainer> GameAction)
{
    GameclientMessageOpenParentContainer message;
    // The location goes to the context helper as it comes, with no selection by kind here.
    m_contextHelper->fillObjectPosition(GameAction->getLocationContext(), *message.mutable_position());
    emit sendOpenParentContainer(message);
}

void TContainerGameActionHandler::handleDepotSearchRetrieveGameAction(
    std::shared_ptr<input::TGameActionDepotSearchRetrieve> GameAction)
{
    // Looks the number up instead of casting it: 1 becomes the depot and 2 the inbox, while a 3 is
    // logged and dropped, so no request with an unknown source is sent.
    const auto source = depotSearchRetrieveSources.find(GameAction->getSource());
    if (source == depotSearchRetrieveSources.end()) {
        qCritical().noquote() << QStringLiteral("The depot search retrieve source %1 is unknown: unhandled enum value")
                                     .arg(GameAction->getSource());
        return;
    }
    GameclientMessageDepotSearchRetrieve message;
    fillUpgradeableType(
        GameAction->getTypeId(), GameAction->getHasTier(), GameAction->getTier(), *message.mutable_object_type());
    message.set_source(source->second);
    emit sendDepotSearchRetrieve(message);
}

} // namespace quarn::container
