#pragma once
// A live session's network stack as the game session builds it, for real: two sockets, the
// dual connection, sequence flow, raw data, both translators and processors, the queue, the
// login handler and process, the network-quality handler, joined by the receive and send
// steps; its 50 ms network tick driven by hand on the fake clock, against the local game
// server on 127.0.0.1. Records the typed signals that the tests look at, in order.

#include "authentication/TAuthenticationAndEncryptionInfo.h"
#include "authentication/TGameserverLoginProcessController.h"
#include "authentication/TGameserverLoginRequestData.h"
#include "authentication/TLoginProtocolMessageHandler.h"
#include "network/TGameserverDualConnection.h"
#include "network/TGameserverNetworkPacketConnection.h"
#include "network/TNetworkQualityProtocolMessageHandler.h"
#include "network/TProtocolServerPacketProcessor.h"
#include "protocol/TProtocolMessageQueue.h"
#include "support/EventLoopWait.h"
#include "support/TFakeClockService.h"
#include "support/peers/TLocalGameServer.h"
#include "support/peers/TPeerGameWorld.h"

#include <QStringList>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace quarn::authentication::test {

namespace peers = quarn::testsupport::peers;

class TLiveStack {
public:
    TLiveStack(std::shared_ptr<quarn::testsupport::TFakeClockService> clock,
        std::shared_ptr<TAuthenticationAndEncryptionInfo> authenticationInfo);
    ~TLiveStack();

    // The session's network tick after `milliseconds`: pending data, disconnect events and
    // the connect step, then the ping check once the game login succeeded.
    void tick(int64_t milliseconds = 50);
    // What the session keeps for its login: the world at the local server's two ports.
    TGameserverLoginRequestData loginRequest(const peers::TLocalGameServer& server) const;

    std::shared_ptr<quarn::testsupport::TFakeClockService> clock;
    std::shared_ptr<TAuthenticationAndEncryptionInfo> info;
    std::shared_ptr<network::TGameserverDualConnection> dual;
    // The dual connection's two packet connections, in its list's order.
    std::vector<std::shared_ptr<network::TGameserverNetworkPacketConnection>> packetConnections;
    std::shared_ptr<protocol::TProtocolMessageQueue> queue;
    std::shared_ptr<protocol::TProtocolServerPacketProcessor> serverPacketProcessor;
    std::shared_ptr<TLoginProtocolMessageHandler> loginHandler;
    std::shared_ptr<TGameserverLoginProcessController> loginProcess;
    std::shared_ptr<network::TNetworkQualityProtocolMessageHandler> networkQuality;

    // "<Name>" per typed signal recorded, with the values a test compares after a colon.
    QStringList events;
    QStringList errors;
    int disconnects = 0;
    int connects = 0;
    int challengesAnswered = 0;
    QStringList loginErrors, loginAdvices, loginWaits;
    int pingTimeouts = 0;
    int pingRecoveries = 0;

private:
    struct TObjects;
    std::unique_ptr<TObjects> m_pObjects;
};

// One live session against the local game server, in one of its compression modes.
class LiveLoginFixture {
public:
    explicit LiveLoginFixture(peers::EPeerCompression compression)
        : world(server, compression)
    {
    }

    // Ticks the session until `condition` holds.
    bool tickUntil(const std::function<bool()>& condition)
    {
        // Generous: the peer and the stack share a machine that may be busy with other tests.
        return quarn::testsupport::waitUntil(
            [&] {
                stack->tick();
                return condition();
            },
            20000);
    }

    // Connects, answers the challenge and lets the server accept the login.
    void logIn(const QByteArray& firstAnswer)
    {
        stack->loginProcess->startGameserverLogin(stack->loginRequest(server));
        ASSERT_TRUE(tickUntil([&] { return world.logins().size() == 1; }));
        world.send(firstAnswer);
    }

    bool hasEvent(const QString& prefix) const
    {
        for (const QString& event : stack->events)
            if (event.startsWith(prefix))
                return true;
        return false;
    }

    peers::TLocalGameServer server;
    peers::TPeerGameWorld world;
    std::shared_ptr<quarn::testsupport::TFakeClockService> clock
        = std::make_shared<quarn::testsupport::TFakeClockService>(int64_t(7000) * 1000000);
    std::shared_ptr<TAuthenticationAndEncryptionInfo> info = std::make_shared<TAuthenticationAndEncryptionInfo>();
    std::unique_ptr<TLiveStack> stack = std::make_unique<TLiveStack>(clock, info);
};

} // namespace quarn::authentication::test
