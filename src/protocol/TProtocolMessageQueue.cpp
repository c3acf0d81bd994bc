/*
 * Holds game messages in two first-in, first-out queues, one for each direction, and announces
 * them as Qt signals either at once or after a lag. An enqueue call appends to its queue and then
 * either dispatches directly or starts the single-shot timer of that direction, whose timeout runs
 * the same dispatch method. A dispatch drains its whole queue, so messages gathered during one lag
 * come out together in their order of arrival. Typed client requests come in through
 * macro-generated slots, which wrap the payload in an envelope and join the client queue. The lags
 * are read from the configuration once, in the constructor.
 */
#include "protocol/TProtocolMessageQueue.h"

#include "protocol/ServerMessageSignalChain.h"
#include "shared/TReentrancyGuard.h"

#include <algorithm>
#include <limits>

namespace quarn::protocol {

using protobuf::protocol::GameclientMessage;
using protobuf::protocol::GameserverMessage;

namespace {

    // A timer's interval is a signed 32-bit number of milliseconds.
    int timerInterval(std::chrono::milliseconds lag)
    {
        // A negative lag becomes 0, which the enqueue methods take as no lag, and one beyond
        // 2147483647 ms is held at that value instead of wrapping in the cast.
        return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(
            lag.count(), 0, std::numeric_limits<int>::max()));
    }

    void setUpLagTimer(QTimer& timer, std::chrono::milliseconds lag)
    {
        // A coarse timer may fire a few percent early; the lag is a lower bound.
        timer.setTimerType(Qt::PreciseTimer);
        // One timeout drains the queue, so the timer then rests until an enqueue starts it again.
        timer.setSingleShot(true);
        timer.setInterval(timerInterval(lag));
    }

    // A new envelope holding a copy of the request's payload under the payload's own extension.
    template <class Payload> std::shared_ptr<GameclientMessage> envelopeOf(const Payload& payload)
    {
        auto message = std::make_shared<GameclientMessage>();
        Payload* extension = message->MutableExtension(Payload::payload);
        extension->Clear();
        // The payload is copied because the queue may hold the message for the whole lag, after
        // the caller's reference has gone.
        extension->MergeFrom(payload);
        return message;
    }

} // namespace

TProtocolMessageQueue::TProtocolMessageQueue(std::shared_ptr<TProtocolMessageQueueConfiguration> configuration)
{
    // Without a configuration both lags are 0.
    if (!configuration)
        configuration = std::make_shared<TProtocolMessageQueueConfiguration>();
    setUpLagTimer(m_gameserverTimer, configuration->gameserverMessageLag);
    connect(&m_gameserverTimer, &QTimer::timeout, this, &TProtocolMessageQueue::fireEmitSignalForNewProtocolMessage);
    setUpLagTimer(m_gameclientTimer, configuration->gameclientMessageLag);
    connect(&m_gameclientTimer, &QTimer::timeout, this,
        &TProtocolMessageQueue::fireEmitSignalForNewClientProtocolMessage);

    // A queued connection copies its arguments by meta type, so the types are registered before
    // this queue emits anything.
    protobuf::registerProtocolMetaTypes();
    qRegisterMetaType<GameserverMessage>();
    qRegisterMetaType<GameclientMessage>();
    qRegisterMetaType<std::shared_ptr<GameserverMessage>>();
    qRegisterMetaType<std::shared_ptr<GameclientMessage>>();
}

TProtocolMessageQueue::~TProtocolMessageQueue() = default;

void TProtocolMessageQueue::enqueueGameserverMessage(std::shared_ptr<GameserverMessage> message)
{
    // A running timer is not restarted, so the lag counts from the first waiting message. With a
    // lag of 100 ms, messages queued at 0 and 60 ms both go out at about 100 ms.
    m_gameserverMessages.push_back(std::move(message));
    if (m_gameserverTimer.interval() == 0)
        fireEmitSignalForNewProtocolMessage();
    else if (!m_gameserverTimer.isActive())
        m_gameserverTimer.start();
}

void TProtocolMessageQueue::enqueueGameclientMessage(std::shared_ptr<GameclientMessage> message)
{
    // The message is queued before sendMessage is emitted, so anything a directly connected slot
    // enqueues lands behind it. The lag delays only clientMessageReadyToProcess; sendMessage goes
    // out at once.
    m_gameclientMessages.push_back(message);
    emit sendMessage(std::move(message));
    if (m_gameclientTimer.interval() == 0)
        fireEmitSignalForNewClientProtocolMessage();
    else if (!m_gameclientTimer.isActive())
        m_gameclientTimer.start();
}

void TProtocolMessageQueue::prepareAndEnqueueGameclientMessage(
    std::shared_ptr<GameclientMessage> message, protobuf::protocol::EGameclientMessageType type)
{
    message->set_message_type(type);
    enqueueGameclientMessage(std::move(message));
}

void TProtocolMessageQueue::handleGameAction(std::shared_ptr<input::IGameAction> action)
{
    // Like every handler on the bus the queue looks at the action's type; no type is its business.
    if (action)
        action->getType();
}

#define QUARN_DEFINE_REQUEST_SLOT(Payload, slot, parameter, type)                                                      \
    void TProtocolMessageQueue::slot(const protobuf::protocol::Payload& parameter)                                     \
    {                                                                                                                  \
        prepareAndEnqueueGameclientMessage(envelopeOf(parameter), protobuf::protocol::type);                           \
    }
// Payload and message type come from the same list entry, which keeps the envelope's extension and
// its type in step.
QUARN_CLIENT_REQUEST_SLOTS(QUARN_DEFINE_REQUEST_SLOT)
#undef QUARN_DEFINE_REQUEST_SLOT

void TProtocolMessageQueue::fireEmitSignalForNewProtocolMessage()
{
    ::shared::TReentrancyGuard guard(m_dispatchingGameserverMessages);
    if (!guard.isAcquired()) {
        // The running dispatch announces the new message once the slot that queued it returns;
        // the timer only makes sure nothing is left behind should that slot never return here.
        if (!m_gameserverTimer.isActive())
            m_gameserverTimer.start();
        return;
    }
    while (!m_gameserverMessages.empty()) {
        // The message leaves the queue before it is announced, since a slot may enqueue more or
        // start a nested event loop. The local pointer keeps it alive until both signals are done.
        const std::shared_ptr<GameserverMessage> message = m_gameserverMessages.front();
        m_gameserverMessages.pop_front();
        emit receivedMessage(message);
        emitTypedSignal(*message);
    }
}

void TProtocolMessageQueue::fireEmitSignalForNewClientProtocolMessage()
{
    ::shared::TReentrancyGuard guard(m_dispatchingGameclientMessages);
    // Each direction has its own flag, so a slot handling a server message can still get a client
    // message dispatched at once.
    if (!guard.isAcquired()) {
        if (!m_gameclientTimer.isActive())
            m_gameclientTimer.start();
        return;
    }
    while (!m_gameclientMessages.empty()) {
        const std::shared_ptr<GameclientMessage> message = m_gameclientMessages.front();
        m_gameclientMessages.pop_front();
        emit clientMessageReadyToProcess(message);
    }
}

void TProtocolMessageQueue::emitTypedSignal(const GameserverMessage& message)
{
#define QUARN_EMIT_IF_PRESENT(Payload, signal)                                                                         \
    if (message.HasExtension(protobuf::protocol::Payload::payload)) {                                                  \
        emit signal(message.GetExtension(protobuf::protocol::Payload::payload));                                      \
        return;                                                                                                        \
    }
    // The first listed payload that is present wins and ends the method; a message with none of
    // them is announced by receivedMessage alone.
    QUARN_SERVER_MESSAGE_SIGNALS(QUARN_EMIT_IF_PRESENT)
#undef QUARN_EMIT_IF_PRESENT
}

} // namespace quarn::protocol
