/*
 * Translates game actions into protobuf client messages and hands them out through Qt signals.
 * handleGameAction looks up the action's type code in a static table, whose entry casts the action
 * to its concrete class and calls the matching handler. The request handlers fill a local message
 * and emit it as their last step, so an exception on the way leaves nothing sent. Two handlers
 * reach beyond that: toggling the mount reads the player creature and publishes a further action
 * instead of a message, and setting tactics also writes the shared player data.
 */
#include "gamesession/TPlayerGameActionHandler.h"

#include "creatures/TCreatureStorage.h"
#include "game/TPlayerData.h"
#include "gamesession/PlayerEnumRanges.h"
#include "input/TGameActionMountPlayer.h"
#include "input/TGameActionRequestOutfitsFromServer.h"
#include "input/TGameActionSetBossConfiguration.h"
#include "input/TGameActionSetHirelingName.h"
#include "input/TGameActionSetHirelingOutfit.h"
#include "input/TGameActionSetPlayerOutfit.h"
#include "input/TGameActionSetShowOffSocketConfiguration.h"
#include "input/TGameActionSetTactics.h"
#include "input/TGameActionSimple.h"
#include "input/TGameActionToggleMounted.h"
#include "input/TGameActionUnmountPlayer.h"

#include <map>

namespace quarn::game {

namespace {

using namespace protobuf::protocol;

// Both codes arrive as a plain TGameActionSimple, so the type code alone tells them apart.
// TPlayerProtocolMessageHandler publishes the same two numbers when the world is entered; the
// values there and here have to stay equal.
constexpr int32_t allowInspectionByAllType = 18;
constexpr int32_t disallowInspectionByAllType = 19;

// Takes the four colours as separate bytes, the form in which the player and hireling outfit
// actions deliver them. The overload below unpacks a packed word and ends up here.
void setOutfitColors(OutfitColor& color, uint8_t head, uint8_t torso, uint8_t legs, uint8_t detail)
{
    color.set_head(head);
    color.set_torso(torso);
    color.set_legs(legs);
    color.set_detail(detail);
}

// A colour word holds head, torso, legs and detail from its lowest byte up.
void setOutfitColors(OutfitColor& color, uint32_t word)
{
    // Each cast keeps the lowest eight bits of the shifted word. For 0x04030201 this gives head 1,
    // torso 2, legs 3 and detail 4.
    setOutfitColors(color, uint8_t(word), uint8_t(word >> 8), uint8_t(word >> 16), uint8_t(word >> 24));
}

// Names the map object that a podium request is about: its coordinate, its place in the stack
// there and its type. The show-off socket and the boss podium requests share it, so a change here
// alters both messages.
void setSocketTarget(
    ShowOffSocketTarget& target, const worldmap::TWorldMapCoordinate& position, uint8_t stackPosition, uint16_t typeId)
{
    // mutable_coordinate creates the nested message inside the target on first use, so the target
    // owns it and nothing has to be assigned back.
    Coordinate& coordinate = *target.mutable_coordinate();
    coordinate.set_x(static_cast<uint32_t>(position.x));
    coordinate.set_y(static_cast<uint32_t>(position.y));
    coordinate.set_z(static_cast<uint32_t>(position.z));
    target.set_stack_position(stackPosition);
    target.set_type_id(typeId);
}

ECreatureDirection lookDirection(uint8_t direction)
{
    // A number that the protocol's enum does not declare must not reach the cast. Callers run this
    // before their emit, so the exception drops the half-filled message.
    if (!ECreatureDirection_IsValid(direction))
        throw std::runtime_error("unhandled enum value");
    return static_cast<ECreatureDirection>(direction);
}

// Calls `handle` with the action as `Action`; an action of another class is ignored.
template <typename Action>
void dispatchAs(TPlayerGameActionHandler& handler, void (TPlayerGameActionHandler::*handle)(std::shared_ptr<Action>),
    const std::shared_ptr<input::IGameAction>& action)
{
    // The cast yields null when the class does not match, so a handler reached through the table
    // gets a non-null action. The calls go through a pointer to a virtual method, so an override
    // in a subclass is the one that runs.
    if (auto concrete = std::dynamic_pointer_cast<Action>(action))
        (handler.*handle)(std::move(concrete));
}

using TPlayerActionDispatch = void (*)(TPlayerGameActionHandler&, const std::shared_ptr<input::IGameAction>&);

// Keys are the numbers that getType returns. A new action needs an entry here as well as a
// handler, otherwise handleGameAction drops it silently. The lambdas capture nothing, which lets
// them convert to the plain function pointers the map stores.
const std::map<int32_t, TPlayerActionDispatch> playerActionDispatch {
    { 64, [](auto& h, const auto& a) { dispatchAs(h, &TPlayerGameActionHandler::handleMountPlayer, a); } },
    { 65, [](auto& h, const auto& a) { dispatchAs(h, &TPlayerGameActionHandler::handleUnmountPlayer, a); } },
    { 66, [](auto& h, const auto& a) { dispatchAs(h, &TPlayerGameActionHandler::handleToggleMounted, a); } },
    { 102, [](auto& h, const auto& a) { dispatchAs(h, &TPlayerGameActionHandler::handleRequestOutfitsFromServer, a); } },
    { 103, [](auto& h, const auto& a) { dispatchAs(h, &TPlayerGameActionHandler::handleSetPlayerOutfit, a); } },
    { 104, [](auto& h, const auto& a) { dispatchAs(h, &TPlayerGameActionHandler::handleSetHirelingOutfit, a); } },
    { 105, [](auto& h, const auto& a) { dispatchAs(h, &TPlayerGameActionHandler::handleSetHirelingName, a); } },
    { 106,
        [](auto& h, const auto& a) {
            dispatchAs(h, &TPlayerGameActionHandler::handleSetShowOffSocketConfiguration, a);
        } },
    { 229, [](auto& h, const auto& a) { dispatchAs(h, &TPlayerGameActionHandler::handleSetTactics, a); } },
    { 300, [](auto& h, const auto& a) { dispatchAs(h, &TPlayerGameActionHandler::handleSetBossConfiguration, a); } },
    { allowInspectionByAllType,
        [](auto& h, const auto& a) {
            // These handlers take no argument, so the cast result is used purely as a test that
            // the class fits the code.
            if (std::dynamic_pointer_cast<input::TGameActionSimple>(a))
                h.handleAllowInspectionByAll();
        } },
    { disallowInspectionByAllType,
        [](auto& h, const auto& a) {
            if (std::dynamic_pointer_cast<input::TGameActionSimple>(a))
                h.handleDisallowInspectionByAll();
        } },
};

} // namespace

// The object has no Qt parent, so its lifetime is up to its creator. Both storages are shared and
// are dereferenced later without a null check, so they must be given.
TPlayerGameActionHandler::TPlayerGameActionHandler(
    std::shared_ptr<creatures::TCreatureStorage> creatureStorage, std::shared_ptr<TPlayerData> playerData)
    : QObject(nullptr)
    , m_creatureStorage(std::move(creatureStorage))
    , m_playerData(std::move(playerData))
{
}

TPlayerGameActionHandler::~TPlayerGameActionHandler() = default;

void TPlayerGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> action)
{
    if (!action)
        return;
    // find lets an unknown code fall through quietly, where at() would throw. The table entry gets
    // the action still typed as the interface and narrows it itself.
    const auto dispatch = playerActionDispatch.find(action->getType());
    if (dispatch != playerActionDispatch.end())
        dispatch->second(*this, action);
}

// Mounting and unmounting use one message type and differ in this flag alone.
void TPlayerGameActionHandler::sendMounted(bool mounted)
{
    GameclientMessageMount message;
    message.set_mounted(mounted);
    emit sendMount(message);
}

// The parameter is unnamed because the class of the action already says everything; there is no
// payload to read.
void TPlayerGameActionHandler::handleMountPlayer(std::shared_ptr<input::TGameActionMountPlayer>)
{
    sendMounted(true);
}

void TPlayerGameActionHandler::handleUnmountPlayer(std::shared_ptr<input::TGameActionUnmountPlayer>)
{
    sendMounted(false);
}

void TPlayerGameActionHandler::handleToggleMounted(std::shared_ptr<input::TGameActionToggleMounted>)
{
    // The creature is fetched anew on every call, since the storage may not have one yet.
    const std::shared_ptr<creatures::TCreature> player = m_creatureStorage->getPlayerCreature();
    if (!player)
        return;
    // The choice follows the creature's state at this moment, and nothing here changes that state.
    // A mounted player leads to an unmount action, which reaches handleUnmountPlayer when it comes
    // back with code 65, and otherwise to a mount action with code 64.
    if (player->isMounted())
        emit publishGameAction(std::make_shared<input::TGameActionUnmountPlayer>());
    else
        emit publishGameAction(std::make_shared<input::TGameActionMountPlayer>());
}

void TPlayerGameActionHandler::handleRequestOutfitsFromServer(
    std::shared_ptr<input::TGameActionRequestOutfitsFromServer> action)
{
    // The request kinds keep the protocol's numbers.
    const int32_t kind = checkedPlayerEnumValue(action->getRequestKind(), GETOUTFIT_SELECT_FOR_PLAYER,
        GETOUTFIT_TRY_HIRELING_OUTFIT);
    // The message is built after the kind has passed its range check, which makes the enum cast
    // below valid. The hireling id is copied as the request value whatever the kind is.
    GameclientMessageGetOutfit message;
    message.set_mode(static_cast<EGetOutfitMode>(kind));
    message.set_object_type(action->getLookType());
    message.set_request_value(action->getHirelingCreatureId());
    emit sendGetOutfit(message);
}

void TPlayerGameActionHandler::handleSetPlayerOutfit(std::shared_ptr<input::TGameActionSetPlayerOutfit> action)
{
    GameclientMessageSetOutfit message;
    // The target tells the server which of the three uses of the outfit message this is: player,
    // hireling or show-off socket. Each use fills its own extra part.
    message.set_target(SETOUTFIT_PLAYER);
    Outfit& outfit = *message.mutable_outfit();
    outfit.set_outfit_id(action->getOutfitId());
    setOutfitColors(
        *outfit.mutable_colors(), action->getHead(), action->getTorso(), action->getLegs(), action->getDetail());
    outfit.set_addons(action->getAddOns());
    // Mount, summon and random mount choice travel in their own nested message, which the other
    // two outfit requests leave unset.
    MountAndSummonOutfitData& mount = *message.mutable_mount_and_summon();
    mount.set_mount_id(action->getMountId());
    setOutfitColors(*mount.mutable_mount_colors(), action->getMountHead(), action->getMountTorso(),
        action->getMountLegs(), action->getMountDetail());
    mount.set_summon_id(action->getSummonSkinId());
    mount.set_random_mount(action->getRandomMount());
    emit sendSetOutfit(message);
}

void TPlayerGameActionHandler::handleSetHirelingOutfit(std::shared_ptr<input::TGameActionSetHirelingOutfit> action)
{
    GameclientMessageSetOutfit message;
    message.set_target(SETOUTFIT_HIRELING);
    Outfit& outfit = *message.mutable_outfit();
    outfit.set_outfit_id(action->getOutfitId());
    setOutfitColors(
        *outfit.mutable_colors(), action->getHead(), action->getTorso(), action->getLegs(), action->getDetail());
    // Packs the two choices into a bit mask: the first add-on is bit 1, the second bit 2. Both
    // together give 3, the second alone gives 2.
    outfit.set_addons((action->getFirstAddOn() ? 1u : 0u) | (action->getSecondAddOn() ? 2u : 0u));
    message.set_hireling_id(static_cast<uint32_t>(action->getHirelingValue()));
    emit sendSetOutfit(message);
}

void TPlayerGameActionHandler::handleSetShowOffSocketConfiguration(
    std::shared_ptr<input::TGameActionSetShowOffSocketConfiguration> action)
{
    GameclientMessageSetOutfit message;
    message.set_target(SETOUTFIT_SHOW_OFF_SOCKET);
    Outfit& outfit = *message.mutable_outfit();
    outfit.set_outfit_id(action->getOutfitId());
    // This action carries its colours as packed words, for the outfit here and for the mount
    // below, so the unpacking overload is chosen.
    setOutfitColors(*outfit.mutable_colors(), action->getOutfitColours());
    outfit.set_addons(action->getAddOns());
    ShowOffSocketData& socket = *message.mutable_show_off_socket();
    setSocketTarget(
        *socket.mutable_target(), action->getCoordinate(), action->getStackPosition(), action->getTypeId());
    socket.set_mount_id(action->getMountId());
    setOutfitColors(*socket.mutable_mount_colors(), action->getMountColours());
    // Throws for an undeclared direction. The message is still local at this point, so no request
    // goes out.
    socket.set_direction(lookDirection(action->getLookDirection()));
    socket.set_show_socket(action->getShowSocket());
    emit sendSetOutfit(message);
}

void TPlayerGameActionHandler::handleSetBossConfiguration(std::shared_ptr<input::TGameActionSetBossConfiguration> action)
{
    GameclientMessageSetBossConfiguration message;
    message.set_boss_race_id(action->getRaceId());
    ShowOffSocketConfiguration& podium = *message.mutable_podium_configuration();
    // The podium is addressed with the same target layout as a show-off socket, but the whole
    // configuration is nested in a message of its own next to the boss race id.
    setSocketTarget(
        *podium.mutable_target(), action->getCoordinate(), action->getStackPosition(), action->getTypeId());
    podium.set_show_socket(action->getShowSocket());
    // The podium's generic outfit flag carries the choice whether the boss is shown.
    podium.set_show_outfit(action->getShowBoss());
    podium.set_direction(lookDirection(action->getLookDirection()));
    emit sendSetBossConfiguration(message);
}

void TPlayerGameActionHandler::handleSetHirelingName(std::shared_ptr<input::TGameActionSetHirelingName> action)
{
    GameclientMessageSetHirelingName message;
    // toStdString encodes the name as UTF-8, the encoding that protobuf requires of string fields.
    message.set_name(action->getName().toStdString());
    message.set_object_instance_id(action->getOfferingObjectId());
    message.set_creature_id(action->getHirelingCreatureId());
    emit sendSetHirelingName(message);
}

void TPlayerGameActionHandler::handleSetTactics(std::shared_ptr<input::TGameActionSetTactics> action)
{
    // The checked results, not the raw action values, are used both for the player data and for
    // the casts into the protocol's enums further down.
    const int32_t attackMode = checkedPlayerEnumValue(action->getAttackMode(), lowestAttackMode, highestAttackMode);
    const int32_t pvpMode = checkedPlayerEnumValue(action->getPvpMode(), lowestPvpMode, highestPvpMode);
    // The player data takes the tactics at once, without waiting for an answer. A tactics message
    // from the server later writes the same four settings in
    // TPlayerProtocolMessageHandler::handleSetTacticsMessage.
    m_playerData->setAttackMode(attackMode);
    m_playerData->setChaseModeEnabled(action->getChaseMode());
    m_playerData->setSecureModeEnabled(action->getSecureMode());
    m_playerData->setPvpMode(pvpMode);
    GameclientMessageSetTactics message;
    message.set_attack_mode(static_cast<EAttackMode>(attackMode));
    message.set_chase(action->getChaseMode());
    message.set_secure_mode(action->getSecureMode());
    message.set_pvp_mode(static_cast<ETacticsPvpMode>(pvpMode));
    emit sendSetTactics(message);
}

// Reached through a bare type code, so it can also be called directly. Allowing and disallowing
// are two commands of one inspection message rather than a flag.
void TPlayerGameActionHandler::handleAllowInspectionByAll()
{
    GameclientMessageInspectPlayer message;
    message.set_command(INSPECT_PLAYER_COMMAND_SET_ALLOW_ALL);
    emit sendInspectPlayer(message);
}

void TPlayerGameActionHandler::handleDisallowInspectionByAll()
{
    GameclientMessageInspectPlayer message;
    message.set_command(INSPECT_PLAYER_COMMAND_UNSET_ALLOW_ALL);
    emit sendInspectPlayer(message);
}

} // namespace quarn::game
