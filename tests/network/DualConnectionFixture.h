/*
 * Lets a test drive a TGameserverDualConnection over local sockets while deciding itself how time
 * passes. Socket events arrive while waitUntil waits, but due times follow the fake clock and move
 * only in tick(). A test therefore waits for the sockets to change, ticks so that the connection
 * acts on it, and then reads the recorded signals and the request lines in the log. logIn() and
 * connectBoth() chain these steps into finished logins, and start() has to run before either peer
 * can appear.
 */
#pragma once
// A dual connection on the fake clock with two client connections, against the
// local game server on 127.0.0.1, and the records of what it announced.

#include "NetworkTestSupport.h"

#include "config/TClientOptions.h"
#include "network/TDualConnectionInfo.h"
#include "network/TDualConnectionUrlInfo.h"
#include "network/TGameserverDualConnection.h"
#include "support/EventLoopWait.h"
#include "support/TFakeClockService.h"
#include "support/peers/PeerWire.h"
#include "support/peers/TLocalGameServer.h"

#include <gtest/gtest.h>

namespace quarn::network::test {

namespace peers = quarn::testsupport::peers;
using quarn::testsupport::TFakeClockService;
using quarn::testsupport::waitUntil;

class DualConnectionFixture : public ::testing::Test {
protected:
    DualConnectionFixture()
    {
        info = std::make_shared<TDualConnectionInfo>(TDualConnectionInfo::TConnections { first.packets, second.packets });
    }

    void build()
    {
        dual = std::make_shared<TGameserverDualConnection>(info, clock, options);
        QObject::connect(dual.get(), &TGameserverDualConnection::connected, [this](const QUrl& url) { connectedUrls.append(url); });
        QObject::connect(dual.get(), &TGameserverDualConnection::secondaryConnected,
            [this](const QUrl& url) { secondaryUrls.append(url); });
        QObject::connect(dual.get(), &TGameserverDualConnection::error, [this](const QString& text) { errors.append(text); });
        QObject::connect(dual.get(), &TGameserverDualConnection::disconnected, [this] { ++disconnects; });
        QObject::connect(dual.get(), &TGameserverDualConnection::connectionsUsedChanged,
            [this](EConnectionsUsed used) { usedChanges.push_back(used); });
    }

    void start()
    {
        // A test that needs dual before anything connects can call build() first; it is then kept
        // and its signals are not connected twice.
        if (!dual)
            build();
        dual->connect(std::make_shared<TDualConnectionUrlInfo>(server.url(true), server.url(false)), "Ostvarra");
    }

    // The session's network tick, after the given time.
    void tick(int64_t milliseconds = 50)
    {
        // The order matters: the clock moves first so that due times are judged at the new time,
        // and pending data is read before the state check so that the check sees its effect.
        clock->advanceMilliseconds(milliseconds);
        dual->processPendingData();
        dual->checkForStateChange();
    }

    int requestsTo(bool protectedPort) const
    {
        // Attempts are counted from the log because a refused one never becomes a connection on
        // the server.
        return log.lines(QtInfoMsg).filter("Request connection to gameserver " + server.url(protectedPort).url()).size();
    }

    peers::TPeerConnection* peerOn(bool protectedPort) const
    {
        peers::TPeerConnection* found = nullptr;
        for (auto* connection : server.connections())
            if (connection->isProtectedPort() == protectedPort)
                found = connection;
        return found;
    }

    TGameserverNetworkPacket packet(EPacketEncryptionState encryption, EConnectionsUsed destination, const QByteArray& payload)
    {
        TGameserverNetworkPacket result(TGameserverNetworkPacket::ToSend, payload);
        result.m_EncryptionState = encryption;
        result.m_Destination = destination;
        // preparePacket fills in what the connection decides: a login passed with None comes back
        // with the connection in login as its destination and number 0. The packet is not sent
        // here, and dual must already exist.
        dual->preparePacket(result);
        return result;
    }

    // Sends the login on the connection waiting for it and lets the server answer.
    // The answer is the server's first packet after the login (plain unless the test encrypts it).
    void logIn(bool protectedPort, TClientConnection& client, const QByteArray& answer = peers::frame(1, "answer"))
    {
        // ASSERT returns only from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
        // stop as well.
        ASSERT_TRUE(waitUntil([&] { return peerOn(protectedPort) && peerOn(protectedPort)->hasFirstLine(); }));
        const auto login = packet(EPacketEncryptionState::Login, EConnectionsUsed::None, "login");
        EXPECT_EQ(login.m_Destination, protectedPort ? EConnectionsUsed::Primary : EConnectionsUsed::Secondary);
        EXPECT_EQ(login.m_SequenceNumber, 0u);
        dual->send(login);
        ASSERT_TRUE(waitUntil([&] { return peerOn(protectedPort)->receivedFrames().size() == 1; }));
        // Taken before the answer is written and compared as a difference, because the same client
        // may already hold packets from an earlier connection.
        const size_t received = client.received.size();
        peerOn(protectedPort)->write(answer);
        ASSERT_TRUE(waitUntil([&] { return client.received.size() > received; }));
        EXPECT_EQ(client.packets->getState(), EPacketConnectionState::LoginAnswered);
    }

    // Connects the primary address, logs in there, then the secondary.
    void connectBoth(const QByteArray& primaryAnswer = peers::frame(1, "answer"),
        const QByteArray& secondaryAnswer = peers::frame(1, "answer"))
    {
        start();
        ASSERT_NO_FATAL_FAILURE(logIn(true, first, primaryAnswer));
        dual->enableSecondaryConnection();
        tick();
        ASSERT_TRUE(waitUntil([&] { return secondaryUrls.size() == 1; }));
        ASSERT_NO_FATAL_FAILURE(logIn(false, second, secondaryAnswer));
    }

    TLogCapture log;
    peers::TLocalGameServer server;
    // The cast matters: 5000 * 1000000 is 5,000,000,000, which does not fit a 32-bit int.
    std::shared_ptr<TFakeClockService> clock = std::make_shared<TFakeClockService>(int64_t(5000) * 1000000);
    std::shared_ptr<quarn::config::TClientOptions> options = std::make_shared<quarn::config::TClientOptions>();
    TClientConnection first, second;
    std::shared_ptr<TDualConnectionInfo> info;
    std::shared_ptr<TGameserverDualConnection> dual;
    QList<QUrl> connectedUrls, secondaryUrls;
    QStringList errors;
    int disconnects = 0;
    std::vector<EConnectionsUsed> usedChanges;
};

} // namespace quarn::network::test
