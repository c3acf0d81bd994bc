/*
 * Decides whether a dropped stack needs a question about its amount, and runs the dialog that asks
 * it. handleGameAction unwraps the action inside a request and open() keeps it as the pending one,
 * next to the slot data that holds the chosen count. The dialog changes that count through
 * setCurrentAmount; okButtonClicked writes it into the pending action and publishes it. close()
 * clears this shared state, so cancelling, a new session or a closed stash drops the request.
 */
#include "gamewindow/draganddrop/TSelectObjectAmountDialogController.h"

#include "container/TContainerProtocolMessageHandler.h"
#include "container/TQMLItemSlotData.h"
#include "game/IGameSession.h"
#include "input/TGameActionMoveObject.h"
#include "input/TGameActionShowSplitStackDialog.h"
#include "input/TGameActionStashOpenRetrieveDialog.h"
#include "input/TGameActionStashOpenStowStackDialog.h"
#include "input/TGameActionStashRetrieve.h"
#include "input/TGameActionStashStowStack.h"
#include "input/TObjectApperanceTypeGameActionContext.h"

#include <QUrl>

#include <algorithm>

namespace quarn::gamewindow {

namespace {

// These numbers are compared with getType() and pick the class for the static casts below, so each
// must stay paired with the class it is cast to.
constexpr int32_t MoveObject = 39;
constexpr int32_t ShowSplitStackDialog = 80;
constexpr int32_t StashStowStack = 270;
constexpr int32_t StashOpenStowStackDialog = 271;
constexpr int32_t StashRetrieve = 272;
constexpr int32_t StashOpenRetrieveDialog = 273;

// Answers 0 for a null context as well as for one of another kind, because dynamic_cast gives null
// in both cases.
uint16_t objectTypeOf(const std::shared_ptr<input::IGameActionContext>& context)
{
    const auto* object = dynamic_cast<const input::TObjectApperanceTypeGameActionContext*>(context.get());
    return object ? object->getTypeId() : 0;
}

} // namespace

std::shared_ptr<input::IGameAction> resolveStackMoveAction(
    const std::shared_ptr<input::TGameActionMoveObject>& move, Qt::KeyboardModifiers modifiers, bool moveAllByDefault)
{
    const auto& source = move->getSourceLocationContext();
    const auto& destination = move->getDestinationLocationContext();
    // A single object or a move onto its own place leaves nothing to ask. If either location is
    // missing, the comparison is skipped and the modifiers decide.
    if (move->getCount() == 1 || (source && destination && source->isEquivalent(*destination)))
        return move;
    // Shift is tested before Control, so it wins when both are held. The count is changed in the
    // caller's own action, not in a copy.
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        move->setCount(1);
        return move;
    }
    // Control inverts the option. With the option off, a plain drop asks and Control moves the
    // whole stack; with it on, a plain drop moves the whole stack (false != true) and Control asks
    // (true != true fails).
    if (modifiers.testFlag(Qt::ControlModifier) != moveAllByDefault)
        return move;
    // The move travels inside the request with its full count, which handleGameAction later uses
    // as the maximum.
    return std::make_shared<input::TGameActionShowSplitStackDialog>(move);
}

TSelectObjectAmountDialogController::TSelectObjectAmountDialogController(
    QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
}

TSelectObjectAmountDialogController::~TSelectObjectAmountDialogController() = default;

void TSelectObjectAmountDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Closing first drops an action that belongs to the old session, so it cannot be published
    // after the change.
    close();
    // Without this, the previous session's handler could still close a dialog opened for the new
    // one.
    m_connections.disconnectAll();
    m_session = std::move(session);
    if (!m_session)
        return;
    if (const auto handler = m_session->getContainerProtocolMessageHandler())
        m_connections.addConnection(
            connect(handler.get(), &container::TContainerProtocolMessageHandler::requestCloseStashDialog, this,
                &TSelectObjectAmountDialogController::onStashNoLongerAvailable));
}

void TSelectObjectAmountDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case ShowSplitStackDialog: {
        // The wrapped action may be of another class; the cast then gives null and the request is
        // ignored.
        const auto move = std::dynamic_pointer_cast<input::TGameActionMoveObject>(
            static_cast<const input::TGameActionShowSplitStackDialog&>(*pGameAction).getGameAction());
        if (move)
            open(move, objectTypeOf(move->getObjectContext()), move->getCount());
        break;
    }
    case StashOpenStowStackDialog: {
        const auto stow = std::dynamic_pointer_cast<input::TGameActionStashStowStack>(
            static_cast<const input::TGameActionStashOpenStowStackDialog&>(*pGameAction).getGameAction());
        if (stow)
            askForStashAmount(stow, objectTypeOf(stow->getObjectContext()), stow->getCount());
        break;
    }
    case StashOpenRetrieveDialog: {
        const auto retrieve = std::dynamic_pointer_cast<input::TGameActionStashRetrieve>(
            static_cast<const input::TGameActionStashOpenRetrieveDialog&>(*pGameAction).getGameAction());
        if (retrieve)
            askForStashAmount(retrieve, retrieve->getObjectTypeId(), retrieve->getCount());
        break;
    }
    default:
        break;
    }
}

void TSelectObjectAmountDialogController::askForStashAmount(
    std::shared_ptr<input::IGameAction> pending, uint16_t typeId, uint32_t count)
{
    // The action goes out unchanged here, as its count is already 1. Split requests for moves do
    // not pass through this shortcut and open the dialog whatever their count.
    if (count == 1)
        emit publishGameAction(pending);
    else if (count > 1)
        open(std::move(pending), typeId, count);
}

void TSelectObjectAmountDialogController::open(
    std::shared_ptr<input::IGameAction> pending, uint16_t typeId, uint32_t maximum)
{
    // These fields are set before the item is created because the QML properties are declared
    // CONSTANT and are not read again on a change. The old item is destroyed directly, since
    // close() would wipe the values just stored.
    m_pendingAction = std::move(pending);
    m_slotData = std::make_shared<container::TQMLItemSlotData>(typeId, typeId, maximum, QString());
    m_maxAmount = maximum;
    // A request while the dialog shows replaces the one before: the new item shows the new values.
    destroyQmlItem();
    createQmlItem();
    show();
}

void TSelectObjectAmountDialogController::setCurrentAmount(uint NewAmount)
{
    // A change that arrives after close() finds no slot data and is dropped.
    if (m_slotData)
        m_slotData->setCount(NewAmount);
}

void TSelectObjectAmountDialogController::okButtonClicked()
{
    // With a stack of 60, a count of 0 becomes 1 and a count of 75 becomes 60. The inner max keeps
    // the upper bound at 1 or more, since std::clamp is undefined when its bounds cross.
    if (m_pendingAction && m_slotData) {
        // The slider keeps to this range, but a move or a stow keeps only 8 bits: never publish
        // an amount the stack does not have.
        const uint32_t amount = std::clamp<uint32_t>(m_slotData->count(), 1, std::max<uint32_t>(m_maxAmount, 1));
        switch (m_pendingAction->getType()) {
        case MoveObject:
            static_cast<input::TGameActionMoveObject&>(*m_pendingAction).setCount(static_cast<uint8_t>(amount));
            break;
        case StashStowStack:
            static_cast<input::TGameActionStashStowStack&>(*m_pendingAction).setCount(static_cast<uint8_t>(amount));
            break;
        case StashRetrieve:
            static_cast<input::TGameActionStashRetrieve&>(*m_pendingAction).setCount(amount);
            break;
        default:
            break;
        }
        // Publishing has to come before close(), which resets the pending action.
        emit publishGameAction(m_pendingAction);
    }
    close();
}

void TSelectObjectAmountDialogController::cancelButtonClicked()
{
    close();
}

void TSelectObjectAmountDialogController::closeDialog()
{
    close();
}

void TSelectObjectAmountDialogController::close()
{
    TDialogControllerBase::close();
    m_pendingAction.reset();
    m_slotData.reset();
    m_maxAmount = 0;
}

void TSelectObjectAmountDialogController::onStashNoLongerAvailable()
{
    // A pending move does not depend on the stash, so its dialog stays open.
    const int32_t type = pendingType();
    if (type == StashStowStack || type == StashRetrieve)
        close();
}

int32_t TSelectObjectAmountDialogController::pendingType() const
{
    // Without a pending action the type is 0, which matches no case, so caption() and message()
    // fall back to the move texts.
    return m_pendingAction ? m_pendingAction->getType() : 0;
}

void TSelectObjectAmountDialogController::createQmlItem()
{
    createQmlItemFromUrl(QUrl(QStringLiteral("qrc:/qml/SelectObjectAmountDialog.qml")));
}

QString TSelectObjectAmountDialogController::caption() const
{
    switch (pendingType()) {
    case StashStowStack:
        return qtTrId("selectamount_stow_caption");
    case StashRetrieve:
        return qtTrId("selectamount_retrieve_caption");
    default:
        return qtTrId("selectamount_move_caption");
    }
}

QString TSelectObjectAmountDialogController::message() const
{
    // QT_TRID_NOOP only marks the ids for the translation tools; qtTrId looks up the chosen one at
    // run time, and arg() puts it into the sentence.
    const char* const kind = pendingType() == StashStowStack ? QT_TRID_NOOP("selectamount_stow")
        : pendingType() == StashRetrieve                     ? QT_TRID_NOOP("selectamount_retrieve")
                                                             : QT_TRID_NOOP("selectamount_move");
    return qtTrId("selectamount_set_desired_number").arg(qtTrId(kind));
}

QObject* TSelectObjectAmountDialogController::slotData() const
{
    // m_slotData keeps ownership; the result is null while nothing is being asked.
    return m_slotData.get();
}

} // namespace quarn::gamewindow
