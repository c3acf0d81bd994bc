/*
 * Routes an action by its numeric type to one handler, which updates the creature storage, emits a
 * protobuf request, publishes a different action, or combines these. Attack and follow state lives
 * in the storage, so a use-on-target action picks up the id that an earlier attack action left
 * there. A failed cast arrives at a handler as a null pointer and is dropped there, so a code
 * paired with the wrong action class has no effect. Requests leave as Qt signals, and no handler
 * waits for an answer.
 */
#include "worldmap/actions/TCreaturesGameActionHandler.h"

#include "chat/TFixedChatChannelIdentifier.h"
#include "chat/TGameActionChatChannel.h"
#include "config/TClientOptions.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreatureStorage.h"
#include "input/TGameActionAddGUITutorialMarker.h"
#include "input/TGameActionCreatureWithName.h"
#include "input/TGameActionSetSharedExperience.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TGameActionStartTalkingToNPC.h"
#include "input/TGameActionUseOnCreature.h"
#include "input/TGameActionUseOnTarget.h"
#include "input/TGameActionUseOnYourself.h"
#include "input/TGameActionUseWith.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TObjectCreatureGameActionContext.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "shared/TQuarnClipboardHelper.h"

#include <cstdlib>

namespace quarn::creatures {

namespace {

// How far an NPC may stand, along either axis, to be greeted.
constexpr int32_t greetingDistance = 3;
// Goes out in a published action; handleGameAction has no case for 43 and would ignore it.
constexpr int32_t openChatChannelAction = 43;
const QColor creatureActionStatusLineColour(240, 240, 240);

using protobuf::protocol::EInspectPlayerCommand;

// Translates the codes 13 to 17 that handleGameAction sends to the inspect handler. Code 17 has no
// case of its own and takes the default branch, so a new inspect code needs a case here as well as
// in the dispatcher, or it would go out as a revoke.
EInspectPlayerCommand inspectCommandOfAction(int32_t type)
{
    switch (type) {
    case 13:
        return protobuf::protocol::INSPECT_PLAYER_COMMAND_INVITE_TO_INSPECT;
    case 14:
        return protobuf::protocol::INSPECT_PLAYER_COMMAND_ASK_TO_INSPECT;
    case 15:
        return protobuf::protocol::INSPECT_PLAYER_COMMAND_ALLOW_TO_INSPECT;
    case 16:
        return protobuf::protocol::INSPECT_PLAYER_COMMAND_INSPECT;
    default:
        return protobuf::protocol::INSPECT_PLAYER_COMMAND_REVOKE_INVITATION;
    }
}

// Fills the one creature-id field that most creature requests carry and emits it.
template <class TMessage, class TSignal>
void emitCreatureRequest(TCreaturesGameActionHandler* handler, TSignal signal,
    const std::shared_ptr<input::TGameActionCreatureWithName>& pAction)
{
    // Null means the action was not a TGameActionCreatureWithName, because the caller passes on
    // the result of a dynamic cast.
    if (!pAction)
        return;
    TMessage message;
    message.set_creature_id(pAction->getCreatureId());
    // The signal comes in as a pointer to member, which lets one template serve the invite, join,
    // revoke, leadership and aggression requests. TMessage has to fit the parameter of that
    // signal, otherwise the call does not compile.
    emit(handler->*signal)(message);
}

} // namespace

// The creature storage must not be null, since the handlers dereference it unchecked. The
// clipboard helper, render provider and options may be null; the features that need them are then
// skipped.
TCreaturesGameActionHandler::TCreaturesGameActionHandler(std::shared_ptr<TCreatureStorage> creatureStorage,
    std::shared_ptr<shared::TQuarnClipboardHelper> clipboardHelper,
    std::shared_ptr<renderer::TWorldMapRenderProvider> worldMapRenderProvider,
    std::shared_ptr<config::TClientOptions> clientOptions)
    : m_creatureStorage(std::move(creatureStorage))
    , m_clipboardHelper(std::move(clipboardHelper))
    , m_worldMapRenderProvider(std::move(worldMapRenderProvider))
    , m_clientOptions(std::move(clientOptions))
{
}

// The type code alone selects the handler, and the class is checked separately by the cast. For
// example, an action with code 33 that is not a TGameActionCreature reaches handleAttackGameAction
// as null and neither changes the target nor sends anything.
void TCreaturesGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    using namespace input;
    // Wrapped in lambdas so that the cast runs just in the cases that ask for it. The resulting
    // pointer shares ownership with pGameAction.
    const auto creatureAction = [&pGameAction] { return std::dynamic_pointer_cast<TGameActionCreature>(pGameAction); };
    const auto namedAction
        = [&pGameAction] { return std::dynamic_pointer_cast<TGameActionCreatureWithName>(pGameAction); };
    switch (pGameAction->getType()) {
    case 6:
        handleUseOnTargetGameAction(std::dynamic_pointer_cast<TGameActionUseOnTarget>(pGameAction));
        break;
    case 7:
        handleUseOnYourselfGameAction(std::dynamic_pointer_cast<TGameActionUseOnYourself>(pGameAction));
        break;
    case 10:
        handleLookAtCreatureGameAction(creatureAction());
        break;
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
        handleInspectPlayerGameAction(namedAction());
        break;
    case 33:
        handleAttackGameAction(creatureAction());
        break;
    // Stopping needs no creature id, so the action is not cast here and its class does not matter.
    case 34:
        handleStopAttackingGameAction();
        break;
    case 35:
        handleFollowGameAction(creatureAction());
        break;
    case 36:
        handleStopFollowingGameAction();
        break;
    case 37:
        handleHighlightCreatureGameAction(creatureAction());
        break;
    case 38:
        handleCopyCreatureNameGameAction(creatureAction());
        break;
    case 70:
        handleStartTalkingToNpcGameAction(std::dynamic_pointer_cast<TGameActionStartTalkingToNPC>(pGameAction));
        break;
    case 109:
        handleJoinAggressionGameAction(namedAction());
        break;
    case 110:
        handleInviteToPartyGameAction(namedAction());
        break;
    case 111:
        handleJoinPartyGameAction(namedAction());
        break;
    case 112:
        handleRevokeInvitationGameAction(namedAction());
        break;
    case 113:
        handlePassLeadershipGameAction(namedAction());
        break;
    case 114:
        handleLeavePartyGameAction(std::dynamic_pointer_cast<TGameActionSimple>(pGameAction));
        break;
    case 115:
        handleShareExperienceGameAction(std::dynamic_pointer_cast<TGameActionSetSharedExperience>(pGameAction));
        break;
    // Ends attack and follow together. Each handler tests its own id first: with creature 500
    // attacked and nobody followed, one attack message with id 0 goes out and no follow message.
    case 192:
        handleStopAttackingGameAction();
        handleStopFollowingGameAction();
        break;
    case 215:
        handleAddGuiTutorialMarkerGameAction(std::dynamic_pointer_cast<TGameActionAddGUITutorialMarker>(pGameAction));
        break;
    default:
        break;
    }
}

// Keeps two highlights in step: the id in the creature storage and the appearance instance marked
// on the map. The map part additionally depends on a client option.
void TCreaturesGameActionHandler::handleHighlightCreatureGameAction(
    const std::shared_ptr<input::TGameActionCreature>& pAction)
{
    if (!pAction)
        return;
    const uint32_t creatureId = pAction->getCreatureId();
    // Stored before the lookup and regardless of the option, so users of the storage learn the id
    // even when the map shows no highlight.
    m_creatureStorage->setHighlightedCreature(creatureId);
    const std::shared_ptr<TCreature> creature = m_creatureStorage->getCreature(creatureId);
    const bool highlightOnMap
        = creature && m_clientOptions && m_clientOptions->getBoolOption(config::EClientOption::MouseHighlightTarget);
    // Passing null in the other cases matters: it takes away the previous creature's highlight
    // when the new id is unknown or the option is off.
    if (m_worldMapRenderProvider)
        m_worldMapRenderProvider->setHighlightedAppearanceInstance(
            highlightOnMap ? creature->getPlaceholder().get() : nullptr);
}

// Does not compare with the creature already followed, so a repeated action for the same id sends
// the request again. The id is not looked up in the storage either.
void TCreaturesGameActionHandler::handleFollowGameAction(const std::shared_ptr<input::TGameActionCreature>& pAction)
{
    if (!pAction)
        return;
    const uint32_t creatureId = pAction->getCreatureId();
    m_creatureStorage->setFollowedCreature(creatureId);
    protobuf::protocol::GameclientMessageFollow message;
    message.set_creature_id(creatureId);
    // Both id fields carry the same value, here and in the stop and attack messages; change them
    // together.
    message.set_second_creature_id(creatureId);
    emit sendFollow(message);
}

void TCreaturesGameActionHandler::handleStopFollowingGameAction()
{
    // An id of 0 stands for nobody followed. Returning here avoids a needless message when code
    // 192 arrives without a followed creature.
    if (m_creatureStorage->getFollowId() == 0)
        return;
    m_creatureStorage->setFollowedCreature(0);
    protobuf::protocol::GameclientMessageFollow message;
    message.set_creature_id(0);
    message.set_second_creature_id(0);
    emit sendFollow(message);
}

// Mirrors handleFollowGameAction for the attack target. The id stored here is what
// handleUseOnTargetGameAction later reads to choose its creature.
void TCreaturesGameActionHandler::handleAttackGameAction(const std::shared_ptr<input::TGameActionCreature>& pAction)
{
    if (!pAction)
        return;
    const uint32_t creatureId = pAction->getCreatureId();
    // Set before the signal is emitted, so a directly connected slot that asks the storage already
    // finds the new target.
    m_creatureStorage->setAttackedCreature(creatureId);
    protobuf::protocol::GameclientMessageAttack message;
    message.set_creature_id(creatureId);
    message.set_second_creature_id(creatureId);
    emit sendAttack(message);
}

void TCreaturesGameActionHandler::handleStopAttackingGameAction()
{
    if (m_creatureStorage->getAttackId() == 0)
        return;
    // The reset has to come after the check above, which relies on the old id to tell whether
    // there is anything to stop.
    m_creatureStorage->setAttackedCreature(0);
    protobuf::protocol::GameclientMessageAttack message;
    message.set_creature_id(0);
    message.set_second_creature_id(0);
    emit sendAttack(message);
}

void TCreaturesGameActionHandler::handleCopyCreatureNameGameAction(
    const std::shared_ptr<input::TGameActionCreature>& pAction)
{
    if (!pAction || !m_clipboardHelper)
        return;
    // A creature that has left the storage leaves the clipboard as it was, instead of replacing
    // its text with an empty one.
    if (const std::shared_ptr<TCreature> creature = m_creatureStorage->getCreature(pAction->getCreatureId()))
        m_clipboardHelper->copyText(creature->getDisplayName());
}

// Passes the id on without a storage lookup, so the request goes out even for a creature the
// storage does not know.
void TCreaturesGameActionHandler::handleLookAtCreatureGameAction(
    const std::shared_ptr<input::TGameActionCreature>& pAction)
{
    if (!pAction)
        return;
    protobuf::protocol::GameclientMessageLookAtCreature message;
    message.set_creature_id(pAction->getCreatureId());
    emit sendLookAtCreature(message);
}

void TCreaturesGameActionHandler::handleInspectPlayerGameAction(
    const std::shared_ptr<input::TGameActionCreatureWithName>& pAction)
{
    if (!pAction)
        return;
    protobuf::protocol::GameclientMessageInspectPlayer message;
    message.set_creature_id(pAction->getCreatureId());
    // The command follows from the action's own code, which is why one handler can serve all five
    // inspect codes: 14 becomes the ask command, 17 the revoke command.
    message.set_command(inspectCommandOfAction(pAction->getType()));
    emit sendInspectPlayer(message);
}

// Performs no use itself but republishes the action in a more specific form, keeping its location
// and object contexts.
void TCreaturesGameActionHandler::handleUseOnTargetGameAction(
    const std::shared_ptr<input::TGameActionUseOnTarget>& pAction)
{
    if (!pAction)
        return;
    const uint32_t attackId = m_creatureStorage->getAttackId();
    // With target 500 the result is a use on creature 500. With no target, id 0, the use-with
    // action is published instead, which names no creature.
    if (attackId != 0)
        emit publishGameAction(std::make_shared<input::TGameActionUseOnCreature>(
            pAction->getLocationContext(), pAction->getObjectContext(), attackId));
    else
        emit publishGameAction(
            std::make_shared<input::TGameActionUseWith>(pAction->getLocationContext(), pAction->getObjectContext()));
}

void TCreaturesGameActionHandler::handleUseOnYourselfGameAction(
    const std::shared_ptr<input::TGameActionUseOnYourself>& pAction)
{
    // The id is 0 while the player is unknown. Unlike use-on-target there is no fallback then, and
    // the action is dropped.
    const uint32_t playerId = m_creatureStorage->getPlayerId();
    if (!pAction || playerId == 0)
        return;
    emit publishGameAction(std::make_shared<input::TGameActionUseOnCreature>(
        pAction->getLocationContext(), pAction->getObjectContext(), playerId));
}

// This handler and the other creature-related party handlers send the id without checking party
// state; TPartyGameActionProvider uses that state to decide which entries to offer.
void TCreaturesGameActionHandler::handleInviteToPartyGameAction(
    const std::shared_ptr<input::TGameActionCreatureWithName>& pAction)
{
    emitCreatureRequest<protobuf::protocol::GameclientMessageInviteToParty>(
        this, &TCreaturesGameActionHandler::sendInviteToParty, pAction);
}

void TCreaturesGameActionHandler::handleJoinPartyGameAction(
    const std::shared_ptr<input::TGameActionCreatureWithName>& pAction)
{
    emitCreatureRequest<protobuf::protocol::GameclientMessageJoinParty>(
        this, &TCreaturesGameActionHandler::sendJoinParty, pAction);
}

void TCreaturesGameActionHandler::handleRevokeInvitationGameAction(
    const std::shared_ptr<input::TGameActionCreatureWithName>& pAction)
{
    emitCreatureRequest<protobuf::protocol::GameclientMessageRevokeInvitation>(
        this, &TCreaturesGameActionHandler::sendRevokeInvitation, pAction);
}

void TCreaturesGameActionHandler::handlePassLeadershipGameAction(
    const std::shared_ptr<input::TGameActionCreatureWithName>& pAction)
{
    emitCreatureRequest<protobuf::protocol::GameclientMessagePassLeadership>(
        this, &TCreaturesGameActionHandler::sendPassLeadership, pAction);
}

// The message has no fields to fill; the action serves just as proof that the cast succeeded.
void TCreaturesGameActionHandler::handleLeavePartyGameAction(const std::shared_ptr<input::TGameActionSimple>& pAction)
{
    if (!pAction)
        return;
    emit sendLeaveParty(protobuf::protocol::GameclientMessageLeaveParty());
}

void TCreaturesGameActionHandler::handleShareExperienceGameAction(
    const std::shared_ptr<input::TGameActionSetSharedExperience>& pAction)
{
    if (!pAction)
        return;
    protobuf::protocol::GameclientMessageShareExperience message;
    // Sends the wanted state, not a toggle. TPartyGameActionProvider has already inverted the
    // current state when it built the action.
    message.set_enabled(pAction->getEnabled());
    emit sendShareExperience(message);
}

// Greets an NPC that stands near enough, after asking for the local chat channel. Out of range the
// player gets a status line and neither the channel action nor the greeting goes out.
void TCreaturesGameActionHandler::handleStartTalkingToNpcGameAction(
    const std::shared_ptr<input::TGameActionStartTalkingToNPC>& pAction)
{
    if (!pAction)
        return;
    const uint32_t npcId = pAction->getCreatureId();
    const std::shared_ptr<TCreature> player = m_creatureStorage->getPlayerCreature();
    const std::shared_ptr<TCreature> npc = m_creatureStorage->getCreature(npcId);
    // Without either creature there is no distance to measure.
    if (!player || !npc)
        return;
    const worldmap::TWorldMapCoordinate from = player->getPosition();
    const worldmap::TWorldMapCoordinate to = npc->getPosition();
    // The axes are tested separately, so the reach is a square of 7 by 7 fields around the player:
    // offsets of 3 and 3 pass, 4 and 0 fail. Another floor fails at any distance.
    if (std::abs(to.x - from.x) > greetingDistance || std::abs(to.y - from.y) > greetingDistance || to.z != from.z) {
        emit publishGameAction(std::make_shared<input::TGameActionSetStatusLine>(
            qtTrId("you_are_too_far_away"), creatureActionStatusLineColour));
        return;
    }
    // Published ahead of the greeting, so that directly connected receivers handle the channel
    // before the greet request is emitted.
    emit publishGameAction(std::make_shared<input::TGameActionChatChannel>(
        openChatChannelAction, chat::makeSharedLocalChatChannelIdentifier()));
    protobuf::protocol::GameclientMessageGreet message;
    message.set_creature_id(npcId);
    emit sendGreet(message);
}

void TCreaturesGameActionHandler::handleJoinAggressionGameAction(
    const std::shared_ptr<input::TGameActionCreatureWithName>& pAction)
{
    emitCreatureRequest<protobuf::protocol::GameclientMessageJoinAggression>(
        this, &TCreaturesGameActionHandler::sendJoinAggression, pAction);
}

// Moves a tutorial marker that refers to a creature to that creature's current position. Markers
// outside the world map or without a creature context are left alone and not published again.
void TCreaturesGameActionHandler::handleAddGuiTutorialMarkerGameAction(
    const std::shared_ptr<input::TGameActionAddGUITutorialMarker>& pAction)
{
    if (!pAction || !pAction->getLocationContext() || !pAction->getObjectContext())
        return;
    if (pAction->getLocationContext()->getKind() != input::GAME_ACTION_CONTEXT_WORLD_MAP)
        return;
    const auto creatureContext
        = std::dynamic_pointer_cast<const input::TObjectCreatureGameActionContext>(pAction->getObjectContext());
    // The object context may describe something other than a creature; the cast is what tells them
    // apart.
    if (!creatureContext)
        return;
    const std::shared_ptr<TCreature> creature = m_creatureStorage->getCreature(creatureContext->getCreatureId());
    if (!creature)
        return;
    // The map storage keeps a creature's placeholder on the field of the creature's position.
    pAction->setLocationContext(std::make_shared<input::TLocationWorldMapCoordinateContext>(creature->getPosition()));
    // The same action object is published again, now changed in place, so other holders of the
    // pointer see the new location too. The position is read once: the marker's location does not
    // follow later movement of the creature.
    emit publishGameAction(pAction);
}

} // namespace quarn::creatures
