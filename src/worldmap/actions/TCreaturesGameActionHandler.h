/*
 * One public entry point receives an action and passes it to a protected virtual handler, and the
 * outcome leaves through signals: publishGameAction hands on actions for other receivers, the send
 * signals carry filled protocol messages. The attacked, followed and highlighted ids are kept in
 * the shared creature storage, so this class has no changing state of its own. Receivers must be
 * connected before actions arrive, because a Qt signal emitted without a connection is lost.
 */
#pragma once
// Carries out the game actions aimed at a creature: attack and follow, looking and inspecting,
// the party commands, greeting an NPC, copying a name, the mouse highlight, and turning the
// use-on-target and use-on-yourself hotkeys into a use on a creature.

#include "input/IGameAction.h"
#include "protobuf/client_combat.pb.h"
#include "protobuf/client_social.pb.h"

#include <QObject>

#include <memory>

namespace quarn::config {
class TClientOptions;
}
namespace quarn::renderer {
class TWorldMapRenderProvider;
}
namespace quarn::shared {
class TQuarnClipboardHelper;
}
namespace quarn::input {
// Forward declarations are enough here because the handlers take references to shared pointers.
// The dynamic casts in the implementation need the full classes.
class TGameActionAddGUITutorialMarker;
class TGameActionCreature;
class TGameActionCreatureWithName;
class TGameActionSetSharedExperience;
class TGameActionSimple;
class TGameActionStartTalkingToNPC;
class TGameActionUseOnTarget;
class TGameActionUseOnYourself;
} // namespace quarn::input

namespace quarn::creatures {

class TCreatureStorage;

// A subclass can override a single handler and keep the dispatch, or override handleGameAction to
// add codes of its own.
class TCreaturesGameActionHandler : public QObject {
    Q_OBJECT

public:
    // Takes no QObject parent, so Qt's parent ownership will not delete the handler; its creator
    // has to manage the lifetime.
    TCreaturesGameActionHandler(std::shared_ptr<TCreatureStorage> creatureStorage,
        std::shared_ptr<shared::TQuarnClipboardHelper> clipboardHelper,
        std::shared_ptr<renderer::TWorldMapRenderProvider> worldMapRenderProvider,
        std::shared_ptr<config::TClientOptions> clientOptions);

    // Codes it does not know are ignored.
    virtual void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

signals:
    // Carries use-on-creature, use-with, status line and chat channel actions made by the
    // handlers, and also the tutorial marker action that came in, with its location replaced.
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    // A creature id of 0 in this message or in the follow message means stop.
    void sendAttack(const quarn::protobuf::protocol::GameclientMessageAttack& AttackMessage);
    void sendFollow(const quarn::protobuf::protocol::GameclientMessageFollow& FollowMessage);
    void sendLookAtCreature(const quarn::protobuf::protocol::GameclientMessageLookAtCreature& LookAtCreatureMessage);
    void sendInspectPlayer(const quarn::protobuf::protocol::GameclientMessageInspectPlayer& InspectPlayerMessage);
    void sendInviteToParty(const quarn::protobuf::protocol::GameclientMessageInviteToParty& InviteToPartyMessage);
    void sendJoinParty(const quarn::protobuf::protocol::GameclientMessageJoinParty& JoinPartyMessage);
    void sendRevokeInvitation(
        const quarn::protobuf::protocol::GameclientMessageRevokeInvitation& RevokeInvitationMessage);
    void sendPassLeadership(const quarn::protobuf::protocol::GameclientMessagePassLeadership& PassLeadershipMessage);
    void sendLeaveParty(const quarn::protobuf::protocol::GameclientMessageLeaveParty& LeavePartyMessage);
    // Carries the desired on or off state rather than a creature id.
    void sendShareExperience(const quarn::protobuf::protocol::GameclientMessageShareExperience& ShareExperienceMessage);
    void sendGreet(const quarn::protobuf::protocol::GameclientMessageGreet& GreetMessage);
    void sendJoinAggression(const quarn::protobuf::protocol::GameclientMessageJoinAggression& JoinAggressionMessage);

protected:
    // The handlers that take an action accept null and then do nothing; an override has to keep
    // this, since a failed cast is passed on unchecked.
    virtual void handleHighlightCreatureGameAction(const std::shared_ptr<input::TGameActionCreature>& pAction);
    virtual void handleFollowGameAction(const std::shared_ptr<input::TGameActionCreature>& pAction);
    // Silent when nobody is followed, as its attack counterpart is when nothing is attacked.
    virtual void handleStopFollowingGameAction();
    virtual void handleAttackGameAction(const std::shared_ptr<input::TGameActionCreature>& pAction);
    virtual void handleStopAttackingGameAction();
    virtual void handleCopyCreatureNameGameAction(const std::shared_ptr<input::TGameActionCreature>& pAction);
    virtual void handleLookAtCreatureGameAction(const std::shared_ptr<input::TGameActionCreature>& pAction);
    virtual void handleInspectPlayerGameAction(const std::shared_ptr<input::TGameActionCreatureWithName>& pAction);
    virtual void handleUseOnTargetGameAction(const std::shared_ptr<input::TGameActionUseOnTarget>& pAction);
    // Needs a known player id in the storage, not the player's creature object.
    virtual void handleUseOnYourselfGameAction(const std::shared_ptr<input::TGameActionUseOnYourself>& pAction);
    virtual void handleInviteToPartyGameAction(const std::shared_ptr<input::TGameActionCreatureWithName>& pAction);
    virtual void handleJoinPartyGameAction(const std::shared_ptr<input::TGameActionCreatureWithName>& pAction);
    virtual void handleRevokeInvitationGameAction(const std::shared_ptr<input::TGameActionCreatureWithName>& pAction);
    virtual void handlePassLeadershipGameAction(const std::shared_ptr<input::TGameActionCreatureWithName>& pAction);
    virtual void handleLeavePartyGameAction(const std::shared_ptr<input::TGameActionSimple>& pAction);
    virtual void handleShareExperienceGameAction(const std::shared_ptr<input::TGameActionSetSharedExperience>& pAction);
    virtual void handleStartTalkingToNpcGameAction(const std::shared_ptr<input::TGameActionStartTalkingToNPC>& pAction);
    virtual void handleJoinAggressionGameAction(const std::shared_ptr<input::TGameActionCreatureWithName>& pAction);
    // Modifies the action it is given, although the pointer itself is passed as const.
    virtual void handleAddGuiTutorialMarkerGameAction(
        const std::shared_ptr<input::TGameActionAddGUITutorialMarker>& pAction);

private:
    // Shared with the other users of the creature state; the pointer is const, but the handlers do
    // change the storage through it.
    const std::shared_ptr<TCreatureStorage> m_creatureStorage;
    const std::shared_ptr<shared::TQuarnClipboardHelper> m_clipboardHelper;
    const std::shared_ptr<renderer::TWorldMapRenderProvider> m_worldMapRenderProvider;
    // Read at each highlight action, so a changed option takes effect from the next one on.
    const std::shared_ptr<config::TClientOptions> m_clientOptions;
};

} // namespace quarn::creatures
