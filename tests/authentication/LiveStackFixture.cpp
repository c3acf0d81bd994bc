/*
 * Builds the network stack of a session and joins its parts with signals, so that tests drive it
 * through tick and read the results from public lists and counters. Received packets go from the
 * dual connection through the sequence flow to the server packet processor, which feeds the queue;
 * the queue's typed signals reach the login handler, the network-quality handler and the
 * recorders. Replies enter the same queue and leave through the client processor and the dual
 * connection. Both directions share one raw data processor and one authentication info, so the key
 * of the login applies to both.
 */
#include "LiveStackFixture.h"

#include "appearances/TSpecialAppearancesForProtocolParsing.h"
#include "config/TClientOptions.h"
#include "network/TClientMessageSender.h"
#include "network/TDualConnectionInfo.h"
#include "network/TGameserverNetworkPacketConnection.h"
#include "network/TGameserverNetworkPacketRawDataProcessor.h"
#include "network/TGameserverNetworkPacketSequenceFlowProcessor.h"
#include "network/TGameserverTCPConnection.h"
#include "network/TProtocolClientMessageProcessor.h"
#include "network/TProtocolServerMessageProcessor.h"
#include "network/TServerPacketForwarder.h"
#include "network/TUnencryptedRawMessageStream.h"
#include "protocol/TProtobufClientMessageTranslator.h"
#include "protocol/TProtobufObjectPositionHelper.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TProtocolWriter.h"
#include "shared/TCompressionHelper.h"
#include "shared/THashHelper.h"
#include "shared/TIODeviceReader.h"
#include "shared/TIODeviceWriter.h"
#include "shared/TRsaHelper.h"

#include <QTcpSocket>

namespace quarn::authentication::test {

using namespace quarn::network;
using namespace quarn::protocol;
using namespace quarn::protobuf::protocol;

// Keeps the parts that the stack needs for its whole life but that tests have no reason to reach.
struct TLiveStack::TObjects {
    // Each call makes a new socket with its own connection around it, so two calls give two
    // independent connections.
    std::shared_ptr<TGameserverNetworkPacketConnection> packetConnection()
    {
        auto socket = std::make_shared<QTcpSocket>();
        sockets.push_back(socket);
        return std::make_shared<TGameserverNetworkPacketConnection>(std::make_shared<TGameserverTCPConnection>(socket));
    }

    std::vector<std::shared_ptr<QTcpSocket>> sockets;
    // The signal connections below know the flow by raw pointer only and do not keep it alive, so
    // it has to be owned here.
    std::shared_ptr<TGameserverNetworkPacketSequenceFlowProcessor> flow;
};

// All parts are created first and connected afterwards. Qt calls the slots of a signal in the
// order they were connected, so the order of the blocks below decides which receiver sees a
// message first.
TLiveStack::TLiveStack(std::shared_ptr<quarn::testsupport::TFakeClockService> clockService,
    std::shared_ptr<TAuthenticationAndEncryptionInfo> authenticationInfo)
    : clock(std::move(clockService))
    , info(std::move(authenticationInfo))
    , m_pObjects(std::make_unique<TObjects>())
{
    // Both translators get the same appearances, since reading and writing have to agree on which
    // objects are treated specially.
    const appearances::TSpecialAppearancesForProtocolParsing specialAppearances;
    // The dual connection is given these same objects, so the states a test reads from
    // packetConnections are the live ones.
    packetConnections = { m_pObjects->packetConnection(), m_pObjects->packetConnection() };
    dual = std::make_shared<TGameserverDualConnection>(std::make_shared<TDualConnectionInfo>(packetConnections), clock,
        std::make_shared<quarn::config::TClientOptions>());
    queue = std::make_shared<TProtocolMessageQueue>(nullptr);

    // The packet processor and the translator's reader have to share this one stream, because it
    // is how the bytes of a packet get to the translator. The reader is set to little-endian, and
    // so is the writer of the sending side.
    auto serverStream = std::make_shared<TUnencryptedRawMessageStream>();
    auto serverTranslator = std::make_shared<TProtobufServerMessageTranslator>(
        std::make_shared<TProtocolReader>(
            std::make_shared<quarn::shared::TIODeviceReader>(QDataStream::LittleEndian, serverStream)),
        specialAppearances);
    serverPacketProcessor = std::make_shared<TProtocolServerPacketProcessor>(
        serverStream, std::make_shared<TProtocolServerMessageProcessor>(serverTranslator, queue, true));

    // Sending has a stream of its own, so a message being written cannot mix with a packet being
    // read. The writer and the client processor share it.
    auto clientStream = std::make_shared<TUnencryptedRawMessageStream>();
    auto rsa = std::make_shared<::shared::TRsaHelper>();
    // Set before the translator receives the helper, so that the key is in place by the time a
    // login is written.
    rsa->setPublicKey(::shared::RsaPublicKeyModulus);
    auto clientTranslator = std::make_shared<TProtobufClientMessageTranslator>(
        std::make_shared<TProtobufObjectPositionHelper>(), specialAppearances,
        std::make_shared<TProtocolWriter>(
            std::make_shared<quarn::shared::TIODeviceWriter>(QDataStream::LittleEndian, clientStream)),
        rsa);
    auto clientProcessor = std::make_shared<TProtocolClientMessageProcessor>(clientTranslator, clientStream);

    m_pObjects->flow = std::make_shared<TGameserverNetworkPacketSequenceFlowProcessor>();
    auto* flow = m_pObjects->flow.get();
    // One instance serves the forwarder and the sender below. It takes its XTEA helper from the
    // info that the login handler also holds, which is how a key set for a login takes effect on
    // the packets that follow.
    auto rawData = std::make_shared<TGameserverNetworkPacketRawDataProcessor>(
        info->getXteaHelper(), std::make_shared<::shared::TCompressionHelper>());
    loginHandler = std::make_shared<TLoginProtocolMessageHandler>(info);
    loginProcess
        = std::make_shared<TGameserverLoginProcessController>(dual, info, std::make_shared<::shared::THashHelper>());
    networkQuality = std::make_shared<TNetworkQualityProtocolMessageHandler>(clock);

    // Raw pointers suffice for connecting, because the stack's members own the objects.
    auto* d = dual.get();
    auto* q = queue.get();
    QObject::connect(d, &TGameserverDualConnection::packetReceived, flow,
        &TGameserverNetworkPacketSequenceFlowProcessor::handlePacket);
    QObject::connect(d, &TGameserverDualConnection::connectionsUsedChanged, flow,
        &TGameserverNetworkPacketSequenceFlowProcessor::onConnectionsUsedChanged);
    // The queue is the context object here: Qt drops this connection when the queue is destroyed,
    // so the functor cannot run after that.
    QObject::connect(flow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded, q,
        TServerPacketForwarder(rawData, serverPacketProcessor, dual));
    // Decoded messages go back to the flow, which otherwise sees packets only before they are
    // decoded.
    QObject::connect(q, &TProtocolMessageQueue::receivedMessage, flow,
        &TGameserverNetworkPacketSequenceFlowProcessor::handleAnyMessage);
    // The flow asks for a connection ping answer by itself. That is why a ping sent on both
    // connections is answered on each of them, although its Ping signal is raised once.
    QObject::connect(flow, &TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing, networkQuality.get(),
        &TNetworkQualityProtocolMessageHandler::sendConnectionPingBack);
    QObject::connect(q, &TProtocolMessageQueue::clientMessageReadyToProcess, q,
        TClientMessageSender(clientProcessor, rawData, dual));
    // This lambda and the other recorders capture the stack without a context object, so they stay
    // connected as long as the sender lives. A sender must therefore not be kept alive and
    // emitting after the stack is gone.
    QObject::connect(d, &TGameserverDualConnection::error, [this](const QString& text) { errors.append(text); });
    QObject::connect(d, &TGameserverDualConnection::disconnected, [this] { ++disconnects; });
    QObject::connect(d, &TGameserverDualConnection::connected, [this] { ++connects; });

    auto* nq = networkQuality.get();
    QObject::connect(q, &TProtocolMessageQueue::receivedMessage, nq, &TNetworkQualityProtocolMessageHandler::handleAnyMessage);
    QObject::connect(q, &TProtocolMessageQueue::receivedPingMessage, nq, &TNetworkQualityProtocolMessageHandler::handlePingMessage);
    QObject::connect(
        q, &TProtocolMessageQueue::receivedPingBackMessage, nq, &TNetworkQualityProtocolMessageHandler::handlePingBackMessage);
    // A new login starts with a fresh ping state. This is connected before the login handler, so
    // the reset comes before the handler learns of the success.
    QObject::connect(
        q, &TProtocolMessageQueue::receivedLoginSuccessMessage, nq, &TNetworkQualityProtocolMessageHandler::resetPingState);
    // The handler's pings and answers go through the queue like other client messages, so they are
    // translated, encrypted and numbered the same way.
    QObject::connect(nq, &TNetworkQualityProtocolMessageHandler::sendConnectionPingBackMessage, q,
        &TProtocolMessageQueue::sendConnectionPingBack);
    QObject::connect(nq, &TNetworkQualityProtocolMessageHandler::sendPingBackMessage, q, &TProtocolMessageQueue::sendPingBack);
    QObject::connect(nq, &TNetworkQualityProtocolMessageHandler::sendPingMessage, q, &TProtocolMessageQueue::sendPing);
    QObject::connect(nq, &TNetworkQualityProtocolMessageHandler::pingTimeoutOccurred, [this] { ++pingTimeouts; });
    QObject::connect(nq, &TNetworkQualityProtocolMessageHandler::pingTimeoutRecovered, [this] { ++pingRecoveries; });

    auto* login = loginHandler.get();
    QObject::connect(q, &TProtocolMessageQueue::receivedMessage, login, &TLoginProtocolMessageHandler::handleGameserverMessage);
    QObject::connect(
        q, &TProtocolMessageQueue::receivedLoginErrorMessage, login, &TLoginProtocolMessageHandler::handleLoginErrorMessage);
    QObject::connect(
        q, &TProtocolMessageQueue::receivedLoginWaitMessage, login, &TLoginProtocolMessageHandler::handleLoginWaitMessage);
    QObject::connect(
        q, &TProtocolMessageQueue::receivedLoginAdviceMessage, login, &TLoginProtocolMessageHandler::handleLoginAdviceMessage);
    QObject::connect(
        q, &TProtocolMessageQueue::receivedLoginSuccessMessage, login, &TLoginProtocolMessageHandler::handleLoginSuccessMessage);
    QObject::connect(q, &TProtocolMessageQueue::receivedReadyForSecondaryConnectionMessage, login,
        &TLoginProtocolMessageHandler::handleReadyForSecondaryConnectionMessage);
    QObject::connect(login, &TLoginProtocolMessageHandler::sendLoginMessage, q, &TProtocolMessageQueue::sendLogin);
    QObject::connect(
        login, &TLoginProtocolMessageHandler::sendSecondaryLoginMessage, q, &TProtocolMessageQueue::sendSecondaryLogin);
    // The login handler only reports that the server is ready; opening the second connection is
    // left to the dual connection.
    QObject::connect(login, &TLoginProtocolMessageHandler::gameReadyForSecondaryConnection, d,
        [d] { d->enableSecondaryConnection(); });
    // Counts answers to the challenge of a primary login. The secondary login does not raise it.
    QObject::connect(login, &TLoginProtocolMessageHandler::gameLoginChallengeMessage, [this] { ++challengesAnswered; });
    QObject::connect(login, &TLoginProtocolMessageHandler::gameLoginErrorMessage,
        [this](const QString& text) { loginErrors.append(text); });
    QObject::connect(login, &TLoginProtocolMessageHandler::gameLoginAdviceMessage,
        [this](const QString& text) { loginAdvices.append(text); });
    QObject::connect(login, &TLoginProtocolMessageHandler::gameLoginWaitMessage,
        [this](const QString& text, std::chrono::seconds wait) {
            // Text and seconds joined by a slash: a wait of 5 seconds with the text Busy is
            // recorded as Busy/5.
            loginWaits.append(QString("%1/%2").arg(text).arg(wait.count()));
        });

    // The recorders are connected after the handlers. When LoginSuccess shows up in the events,
    // the login handler has already been called for that message.
    QObject::connect(q, &TProtocolMessageQueue::receivedLoginSuccessMessage, [this](const GameserverMessageLoginSuccess& m) {
        events.append(QString("LoginSuccess:%1").arg(m.player_creature_id()));
    });
    QObject::connect(q, &TProtocolMessageQueue::receivedPendingStateEnteredMessage,
        [this](const GameserverMessagePendingStateEntered&) { events.append("PendingStateEntered"); });
    QObject::connect(q, &TProtocolMessageQueue::receivedWorldEnteredMessage,
        [this](const GameserverMessageWorldEntered&) { events.append("WorldEntered"); });
    QObject::connect(q, &TProtocolMessageQueue::receivedFullMapMessage, [this](const GameserverMessageFullMap& m) {
        QString creature;
        // Looks through every field for objects that carry creature data. The last creature found
        // is the one recorded, so the entry identifies a creature reliably only on a map with a
        // single one. Without any, the entry ends in the colon after the position.
        for (const auto& field : m.map_area().field_data().fields().fields())
            for (const auto& instance : field.objects())
                if (instance.HasExtension(creature_data)) {
                    // The coordinate comes from the field and not from the map's position, so an
                    // error in placing the fields shows up as a difference between the two.
                    const auto& where = field.GetExtension(map_field_extra_data).coordinate();
                    creature = QString("%1@%2,%3,%4")
                                   .arg(QString::fromStdString(instance.GetExtension(creature_data).name()))
                                   .arg(where.x())
                                   .arg(where.y())
                                   .arg(where.z());
                }
        events.append(QString("FullMap:%1,%2,%3:%4")
                          .arg(m.position().x())
                          .arg(m.position().y())
                          .arg(m.position().z())
                          .arg(creature));
    });
    QObject::connect(q, &TProtocolMessageQueue::receivedPlayerDataBasicMessage,
        [this](const GameserverMessagePlayerDataBasic& m) {
            // The premium flag is written as 1 or 0, as in PlayerDataBasic:1,1893456000,2.
            events.append(QString("PlayerDataBasic:%1,%2,%3").arg(m.is_premium()).arg(m.premium_until()).arg(m.vocation()));
        });
    QObject::connect(q, &TProtocolMessageQueue::receivedPlayerDataCurrentMessage,
        [this](const GameserverMessagePlayerDataCurrent& m) {
            events.append(QString("PlayerDataCurrent:%1/%2,%3").arg(m.hitpoints()).arg(m.max_hitpoints()).arg(m.level()));
        });
    // Ping is also the beginning of PingBack, so hasEvent with Ping matches both; counting pings
    // needs an exact match.
    QObject::connect(q, &TProtocolMessageQueue::receivedPingMessage, [this](const GameserverMessagePing&) { events.append("Ping"); });
    QObject::connect(
        q, &TProtocolMessageQueue::receivedPingBackMessage, [this](const GameserverMessagePingBack&) { events.append("PingBack"); });
}

TLiveStack::~TLiveStack()
{
    // Disconnecting here, while all members still exist, lets the recorders run for signals raised
    // by the disconnect.
    dual->disconnectFromHost();
}

// The clock moves first, so every step sees the new time. Pending data comes before the ping
// check, so an answer that arrived in this tick counts before a timeout is judged. Twenty default
// ticks make one second of fake time, however long they really take.
void TLiveStack::tick(int64_t milliseconds)
{
    clock->advanceMilliseconds(milliseconds);
    dual->processPendingData();
    dual->checkForStateChange();
    // Before the login has succeeded there is no game session to ping, and checking would start
    // pings too early.
    if (loginHandler->isGameLoginSuccessful())
        networkQuality->checkPingTimeout();
}

// The tests compare these texts and numbers literally with what the server decoded, so a change
// here has to be made there too. The ports are read from the server at the time of the call.
TGameserverLoginRequestData TLiveStack::loginRequest(const peers::TLocalGameServer& server) const
{
    TGameserverLoginRequestData request;
    request.m_AccountEmail = "tamsin.orrow@example.invalid";
    request.m_AccountPassword = "quill-and-lantern";
    request.m_SessionKey = "Vessenholt-session-7c31";
    request.m_ContentVersion = 4711;
    TCharacterLoginData& character = request.m_CharacterLoginData;
    character.m_CharacterName = "Brisa Mallowmere";
    character.m_WorldName = "Ostvarra";
    character.m_ProtectedAddress = server.url(true).host();
    character.m_ProtectedPort = server.url(true).port();
    character.m_UnprotectedAddress = server.url(false).host();
    character.m_UnprotectedPort = server.url(false).port();
    return request;
}

} // namespace quarn::authentication::test
