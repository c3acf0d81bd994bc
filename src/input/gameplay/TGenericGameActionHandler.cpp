/*
 * Receives game actions of many classes, selects by their numeric code and runs the matching typed
 * handler. Handlers that concern the server build a protobuf message and emit it through a signal
 * of their own, while view toggles write to the shared client options. Some actions are not
 * finished here but turned into other actions and published again, such as a move up that becomes
 * an object move. Saving to a file goes through one common routine that reports success or failure
 * as a further action.
 */
#include "input/gameplay/TGenericGameActionHandler.h"

#include "chat/MessageColors.h"
#include "config/TClientOptions.h"
#include "container/TContainerStorage.h"
#include "input/GameActionFactories.h"
#include "input/TGameActionAddTextMessage.h"
#include "input/TGameActionBrowseField.h"
#include "input/TGameActionChangeCharacter.h"
#include "input/TGameActionConfigureShowOffSocket.h"
#include "input/TGameActionLook.h"
#include "input/TGameActionMoveObject.h"
#include "input/TGameActionMoveUp.h"
#include "input/TGameActionQuitGame.h"
#include "input/TGameActionRequestResourceBalance.h"
#include "input/TGameActionRotate.h"
#include "input/TGameActionSaveJsonDocumentToFile.h"
#include "input/TGameActionSaveTextToFile.h"
#include "input/TGameActionSmartClick.h"
#include "input/TGameActionTeleportToCoordinate.h"
#include "input/TGameActionThankYou.h"
#include "input/TGameActionUse.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "protocol/ProtocolEnumConversion.h"
#include "protocol/TGameActionContextHelper.h"
#include "shared/TQuarnFileSystemHelper.h"

#include <QDebug>

#include <stdexcept>

namespace quarn::input {

namespace {

using config::EClientOption;

// A plain use opens no container window.
constexpr uint32_t noContainerWindow = 255;
// The largest count the move takes: the whole stack.
constexpr uint8_t wholeStackCount = 255;

// The messages that name one object by its place and identity.
template <typename TMessage>
TMessage makeGenericObjectMessage(const protocol::TGameActionContextHelper& contextHelper,
    const std::shared_ptr<IGameActionContext>& locationContext,
    const std::shared_ptr<IGameActionContext>& objectContext)
{
    // Works for a message type that has both a position and an object field; the mutable accessors
    // create the two parts, and the helper fills them from the contexts. Messages with other field
    // names, such as the gather-all request, cannot use this template.
    TMessage message;
    contextHelper.fillObjectPosition(locationContext, *message.mutable_position());
    contextHelper.fillObjectIdentifier(objectContext, *message.mutable_object());
    return message;
}

void fillGenericCoordinate(protobuf::protocol::Coordinate& target, const worldmap::TWorldMapCoordinate& coordinate)
{
    target.set_x(static_cast<uint32_t>(coordinate.x));
    target.set_y(static_cast<uint32_t>(coordinate.y));
    target.set_z(static_cast<uint32_t>(coordinate.z));
}

template <typename TAction> std::shared_ptr<TAction> castGenericAction(const std::shared_ptr<IGameAction>& action)
{
    return std::dynamic_pointer_cast<TAction>(action);
}

// Stops at the first option that is on, and gives false when none is.
bool anyHudPartShown(const config::TClientOptions& options, std::initializer_list<EClientOption> ids)
{
    for (const EClientOption id : ids)
        if (options.getBoolOption(id))
            return true;
    return false;
}

// Goes through the options' own setter, so a toggle takes the same path as any other change of the
// option.
void invertBoolOption(config::TClientOptions& options, EClientOption id)
{
    options.setBoolOption(id, !options.getBoolOption(id));
}

} // namespace

// The file system helper may be empty, and saving then does nothing. The other three are
// dereferenced unchecked by the handlers that need them.
TGenericGameActionHandler::TGenericGameActionHandler(std::shared_ptr<protocol::TGameActionContextHelper> contextHelper,
    std::shared_ptr<config::TClientOptions> clientOptions,
    std::shared_ptr<container::TContainerStorage> containerStorage,
    std::shared_ptr<shared::TQuarnFileSystemHelper> fileSystemHelper)
    : m_contextHelper(std::move(contextHelper))
    , m_clientOptions(std::move(clientOptions))
    , m_containerStorage(std::move(containerStorage))
    , m_fileSystemHelper(std::move(fileSystemHelper))
{
}

// Null and unlisted codes are ignored without a message, so this slot can sit on a stream that
// also carries actions meant for other handlers. To add a code, add a case that casts to the
// expected class before calling its handler, because the typed handlers do not check for null.
void TGenericGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> action)
{
    if (!action)
        return;
    // A failed cast ignores the action: another class may carry one of these codes.
    switch (action->getType()) {
    // Three codes share one class and one handler; the handler reads the code again to choose the
    // container index.
    case 3:
    case 26:
    case 27:
        if (auto use = castGenericAction<TGameActionUse>(action))
            handleUseAction(std::move(use));
        break;
    case 9:
        if (auto look = castGenericAction<TGameActionLook>(action))
            handleLookAction(std::move(look));
        break;
    case 20:
    case 21:
        if (auto wrap = castGenericAction<TGameActionUse>(action))
            handleWrapAndUnwrapAction(std::move(wrap));
        break;
    case 22:
        if (auto rotate = castGenericAction<TGameActionRotate>(action))
            handleRotateAction(std::move(rotate));
        break;
    case 23:
        if (auto socket = castGenericAction<TGameActionConfigureShowOffSocket>(action))
            handleConfigureShowOffSocketAction(std::move(socket));
        break;
    case 24:
        if (auto teleport = castGenericAction<TGameActionTeleportToCoordinate>(action))
            handleTeleportToCoordinateAction(std::move(teleport));
        break;
    case 25:
        if (auto browse = castGenericAction<TGameActionBrowseField>(action))
            handleBrowseFieldAction(std::move(browse));
        break;
    case 29:
        if (auto moveUp = castGenericAction<TGameActionMoveUp>(action))
            handleMoveUpAction(std::move(moveUp));
        break;
    case 68:
        if (auto quit = castGenericAction<TGameActionQuitGame>(action))
            handleQuitGameAction(std::move(quit));
        break;
    // The toggles and the hunting session reset take no data from the action, so their codes are
    // enough and no cast is made.
    case 101:
        handleToggleCreatureHudsVisibleGameAction();
        break;
    case 145:
        if (auto change = castGenericAction<TGameActionChangeCharacter>(action))
            handleChangeCharacterAction(std::move(change));
        break;
    case 156:
        if (auto thanks = castGenericAction<TGameActionThankYou>(action))
            handleThankYouAction(std::move(thanks));
        break;
    case 165:
        handleToggleDailyRemainingTournamentPlaytimeIndicator();
        break;
    case 193:
        handleToggleFullscreenAction();
        break;
    case 198:
        // The wrapped action goes out as it is, to whichever handler serves it.
        if (const auto smartClick = castGenericAction<TGameActionSmartClick>(action))
            emit publishGameAction(smartClick->getDefaultAction());
        break;
    case 231:
        if (auto balance = castGenericAction<TGameActionRequestResourceBalance>(action))
            handleRequestResourceBalanceAction(std::move(balance));
        break;
    case 252:
        handleResetHuntingSessionAction();
        break;
    case 287:
        if (auto save = castGenericAction<TGameActionSaveTextToFile>(action))
            handleSaveTextToFile(std::move(save));
        break;
    case 288:
        if (auto save = castGenericAction<TGameActionSaveJsonDocumentToFile>(action))
            handleSaveJsonDocumentToFile(std::move(save));
        break;
    case 303:
        handleToggleSoundGameAction();
        break;
    default:
        break;
    }
}

void TGenericGameActionHandler::handleLookAction(std::shared_ptr<TGameActionLook> action)
{
    emit sendLook(makeGenericObjectMessage<protobuf::protocol::GameclientMessageLook>(
        *m_contextHelper, action->getLocationContext(), action->getObjectContext()));
}

// The code decides which container index travels with the request. Code 3 sends 255, and code 27
// sends a free container id from the storage. The remaining code, 26, reuses the id of the
// container the object lies in: an object inside container 4 is used with index 4.
void TGenericGameActionHandler::handleUseAction(std::shared_ptr<TGameActionUse> action)
{
    auto message = makeGenericObjectMessage<protobuf::protocol::GameclientMessageUseObject>(
        *m_contextHelper, action->getLocationContext(), action->getObjectContext());
    // These branches must come after the message is built, since the last one reads the position
    // just filled in. With code 26 and an object outside a container, the index stays unset.
    if (action->getType() == 3)
        message.set_container_index(noContainerWindow);
    else if (action->getType() == 27)
        message.set_container_index(m_containerStorage->getFreeContainerId());
    else if (message.position().has_container())
        message.set_container_index(message.position().container().container_id());
    emit sendUseObject(message);
}

void TGenericGameActionHandler::handleBrowseFieldAction(std::shared_ptr<TGameActionBrowseField> action)
{
    // Only a map position can be browsed; a location of another kind, or none at all, fails this
    // cast and nothing is sent.
    const auto field
        = std::dynamic_pointer_cast<const TLocationWorldMapCoordinateContext>(action->getLocationContext());
    if (!field)
        return;
    protobuf::protocol::GameclientMessageBrowseField message;
    fillGenericCoordinate(*message.mutable_coordinate(), field->getCoordinate());
    emit sendBrowseField(message);
}

// Sends no message itself. It publishes a move of the object from its present place to the special
// parent slot of the same container, so the handler for object moves does the work.
void TGenericGameActionHandler::handleMoveUpAction(std::shared_ptr<TGameActionMoveUp> action)
{
    const auto container
        = std::dynamic_pointer_cast<const TLocationContainerWithSlotGameActionContext>(action->getLocationContext());
    if (!container)
        return;
    // The target keeps the container's own id; it is the slot constant that says "the parent of
    // this container". An object in container 2 is thus moved to container 2, parent slot.
    const auto parent = std::make_shared<TLocationContainerWithSlotGameActionContext>(
        container->getContainerId(), TLocationContainerWithSlotGameActionContext::parentContainerSlot, 0, 0);
    emit publishGameAction(std::make_shared<TGameActionMoveObject>(
        action->getLocationContext(), action->getObjectContext(), wholeStackCount, parent, 0));
}

void TGenericGameActionHandler::handleWrapAndUnwrapAction(std::shared_ptr<TGameActionUse> action)
{
    // One message for both: the server decides by the object's state.
    emit sendToggleWrapState(makeGenericObjectMessage<protobuf::protocol::GameclientMessageToggleWrapState>(
        *m_contextHelper, action->getLocationContext(), action->getObjectContext()));
}

void TGenericGameActionHandler::handleConfigureShowOffSocketAction(
    std::shared_ptr<TGameActionConfigureShowOffSocket> action)
{
    emit sendConfigureShowOffSocket(
        makeGenericObjectMessage<protobuf::protocol::GameclientMessageConfigureShowOffSocket>(
            *m_contextHelper, action->getLocationContext(), action->getObjectContext()));
}

void TGenericGameActionHandler::handleRotateAction(std::shared_ptr<TGameActionRotate> action)
{
    emit sendTurnObject(makeGenericObjectMessage<protobuf::protocol::GameclientMessageTurnObject>(
        *m_contextHelper, action->getLocationContext(), action->getObjectContext()));
}

void TGenericGameActionHandler::handleQuitGameAction(std::shared_ptr<TGameActionQuitGame>)
{
    emit sendQuitGame(protobuf::protocol::GameclientMessageQuitGame());
}

// Only raises the signal; the action's content is not needed, which is why the parameter has no
// name.
void TGenericGameActionHandler::handleChangeCharacterAction(std::shared_ptr<TGameActionChangeCharacter>)
{
    emit showCharacterSelectionDialog();
}

// Sends the statement id to the server, then confirms to the player at once without waiting for an
// answer. The same text and colour are published under two codes, 157 and 158, as two separate
// actions.
void TGenericGameActionHandler::handleThankYouAction(std::shared_ptr<TGameActionThankYou> action)
{
    protobuf::protocol::GameclientMessageThankYou message;
    message.set_statement_id(action->getStatementId());
    emit sendThankYou(message);
    const QString text = qtTrId("thank_you_for_your_feedback");
    const QColor colour = chat::getChatChannelColorForMessageMode(chat::CHATMESSAGE_MODE_STATUS);
    emit publishGameAction(std::make_shared<TGameActionAddTextMessage>(157, text, colour));
    emit publishGameAction(std::make_shared<TGameActionAddTextMessage>(158, text, colour));
}

// Works on a local copy of the window options, so the change counts only once the whole set is
// written back. The other window settings pass through unchanged.
void TGenericGameActionHandler::handleToggleFullscreenAction()
{
    config::TClientWindowOptions windowOptions = m_clientOptions->getClientWindowOptions();
    windowOptions.borderless = !windowOptions.borderless;
    m_clientOptions->setClientWindowOptions(windowOptions);
}

// The action carries the client's own number for the resource, which has to be converted to the
// protocol's number before it can go into the message.
void TGenericGameActionHandler::handleRequestResourceBalanceAction(
    std::shared_ptr<TGameActionRequestResourceBalance> action)
{
    int32_t resourceType = 0;
    // The conversion throws for a kind it cannot map. Catching it here drops the single request
    // with a warning and keeps the exception from leaving the slot.
    try {
        resourceType = protocol::convertClientValue(protocol::EProtocolEnumMap::Resource, action->getResourceKind());
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("The balance of resource kind %1 cannot be requested (%2); dropped.")
                                    .arg(action->getResourceKind())
                                    .arg(QString::fromUtf8(error.what()));
        return;
    }
    protobuf::protocol::GameclientMessageRequestResourceBalance message;
    message.set_resource_type(static_cast<protobuf::protocol::EResource>(resourceType));
    emit sendRequestResourceBalance(message);
}

void TGenericGameActionHandler::handleTeleportToCoordinateAction(
    std::shared_ptr<TGameActionTeleportToCoordinate> action)
{
    protobuf::protocol::GameclientMessageTeleport message;
    fillGenericCoordinate(*message.mutable_coordinate(), action->getCoordinate());
    emit sendTeleport(message);
}

// Flips whole HUD groups, but only those with at least one part switched on, since toggling a
// group without visible parts would change nothing on screen. With one such group its switch
// simply flips; with none, nothing is written.
void TGenericGameActionHandler::handleToggleCreatureHudsVisibleGameAction()
{
    config::TClientOptions& options = *m_clientOptions;
    const bool playerParts = anyHudPartShown(options,
        { EClientOption::PlayerShowName, EClientOption::PlayerShowHealth, EClientOption::PlayerShowMana,
            EClientOption::PlayerShowMarks });
    const bool creatureParts = anyHudPartShown(options,
        { EClientOption::CreatureShowName, EClientOption::CreatureShowHealth, EClientOption::CreatureShowMarks,
            EClientOption::CreatureShowNpcIcon });
    // The two switches work like a two-digit binary counter running down, with the player as the
    // low digit and the creature as the high one: 3, 2, 1, 0 and back to 3. The creature switch
    // therefore changes only when the player switch goes from off to on.
    if (playerParts && creatureParts) {
        // From both on: (player off, creature on), (player on, creature off), (both off), (both on).
        if (options.getBoolOption(EClientOption::PlayerHudEnabled)) {
            options.setBoolOption(EClientOption::PlayerHudEnabled, false);
        } else {
            options.setBoolOption(EClientOption::PlayerHudEnabled, true);
            invertBoolOption(options, EClientOption::CreatureHudEnabled);
        }
    } else if (playerParts) {
        invertBoolOption(options, EClientOption::PlayerHudEnabled);
    } else if (creatureParts) {
        invertBoolOption(options, EClientOption::CreatureHudEnabled);
    }
}

void TGenericGameActionHandler::handleToggleDailyRemainingTournamentPlaytimeIndicator()
{
    invertBoolOption(*m_clientOptions, EClientOption::ShowDailyRemainingTournamentPlaytimeIndicator);
}

// Mutes by setting the master volume to 0 and restores it from a second option. From 70, the first
// call stores 70 as the old volume and sets 0; the next call finds 0 and sets 70 again.
void TGenericGameActionHandler::handleToggleSoundGameAction()
{
    const int volume = m_clientOptions->getIntOption(EClientOption::SoundMasterVolume);
    if (volume != 0) {
        // The old volume is saved only when the current one is not 0, so a stored value is never
        // overwritten by the muted state.
        m_clientOptions->setIntOption(EClientOption::SoundMasterVolumeOld, volume);
        m_clientOptions->setIntOption(EClientOption::SoundMasterVolume, 0);
    } else {
        m_clientOptions->setIntOption(
            EClientOption::SoundMasterVolume, m_clientOptions->getIntOption(EClientOption::SoundMasterVolumeOld));
    }
}

// Replaces the callback run for code 252; an empty function switches the reset off, because the
// handler tests it before calling.
void TGenericGameActionHandler::setResetHuntingSession(std::function<void()> resetHuntingSession)
{
    m_resetHuntingSession = std::move(resetHuntingSession);
}

void TGenericGameActionHandler::handleResetHuntingSessionAction()
{
    if (m_resetHuntingSession)
        m_resetHuntingSession();
}

void TGenericGameActionHandler::handleSaveTextToFile(std::shared_ptr<TGameActionSaveTextToFile> action)
{
    // The lambda captures by reference, which holds because it is run before this call returns; it
    // must not be stored for later.
    writeFileAndConfirm([&] { m_fileSystemHelper->writeTextFile(action->getText(), action->getFileName()); },
        action->getConfirmation());
}

void TGenericGameActionHandler::handleSaveJsonDocumentToFile(std::shared_ptr<TGameActionSaveJsonDocumentToFile> action)
{
    writeFileAndConfirm([&] { m_fileSystemHelper->writeJsonFile(action->getFileName(), action->getDocument()); },
        action->getConfirmation());
}

// Runs the given writer and publishes exactly one follow-up: an error text if it threw, otherwise
// the confirmation the caller supplied, if there is one. Keeping this in one place gives text and
// JSON saves the same behaviour.
void TGenericGameActionHandler::writeFileAndConfirm(
    const std::function<void()>& write, const std::shared_ptr<IGameAction>& confirmation)
{
    if (!m_fileSystemHelper)
        return;
    // The writers throw on failure, with the file and the reason; nothing may escape a game-action slot.
    try {
        write();
    } catch (const std::exception& error) {
        // The reason is used twice, in the log and inside the translated message shown to the
        // player. Returning afterwards keeps the confirmation from following a failed save.
        const QString reason = QString::fromUtf8(error.what());
        qWarning().noquote() << reason;
        emit publishGameAction(makeErrorTextMessageAction(qtTrId("file_save_failed").arg(reason)));
        return;
    }
    // Reached only after the writer finished without an exception. A null confirmation means the
    // save ends silently.
    if (confirmation)
        emit publishGameAction(confirmation);
}

} // namespace quarn::input
