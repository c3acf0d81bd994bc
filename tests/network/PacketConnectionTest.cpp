/*
 * Drives a client packet connection against a local game server and checks its state from the
 * request to the end of the connection. The state goes from Idle to ConnectionRequested, with the
 * login packet to LoginSent, with the next received packet to LoginAnswered, and back to Idle on a
 * disconnect or an error. Socket work is asynchronous, so the tests wait for a condition before
 * they check what the network had to bring about.
 */
#include "NetworkTestSupport.h"

#include "support/EventLoopWait.h"
#include "support/peers/PeerWire.h"
#include "support/peers/TLocalGameServer.h"

#include <gtest/gtest.h>

using namespace quarn::network;
using namespace quarn::network::test;
using quarn::testsupport::waitUntil;
namespace peers = quarn::testsupport::peers;

namespace {

TEST(PacketConnection, TheFirstLineIsTheFirstThingOnTheWireAfterConnected)
{
    for (const QString& firstLine : { QString("Ostvarra"), QString() }) {
        SCOPED_TRACE(firstLine.toStdString());
        peers::TLocalGameServer server;
        TClientConnection client;
        // Stays -1 if the connected signal never comes, which a start value of 0 would hide.
        qint64 writtenWhenConnected = -1;
        QObject::connect(client.packets.get(), &TGameserverNetworkPacketConnection::connected,
            [&] { writtenWhenConnected = client.socket->bytesToWrite(); });
        client.packets->connectToHost(server.url(true), firstLine);
        EXPECT_EQ(client.packets->getState(), EPacketConnectionState::ConnectionRequested);
        EXPECT_FALSE(client.packets->isConnected()) << "still connecting";
        EXPECT_FALSE(client.packets->isUnconnected());
        EXPECT_EQ(client.packets->url(), server.url(true));
        ASSERT_TRUE(waitUntil([&] { return server.lastConnection() && server.lastConnection()->hasFirstLine(); }));
        EXPECT_EQ(writtenWhenConnected, 0);
        // An empty name is sent as well: the server then gets a lone newline.
        EXPECT_EQ(server.lastConnection()->receivedBytes(), firstLine.toLocal8Bit() + '\n');
        EXPECT_TRUE(client.packets->isConnected());
        // isConnected() follows the socket while the state follows the login, so connecting alone
        // does not move the state on.
        EXPECT_EQ(client.packets->getState(), EPacketConnectionState::ConnectionRequested);
    }
}

TEST(PacketConnection, PacketsAfterTheLoginAreMarkedEncrypted)
{
    peers::TLocalGameServer server;
    TClientConnection client;
    EXPECT_EQ(client.packets->getState(), EPacketConnectionState::Idle);
    client.packets->connectToHost(server.url(false), "Ostvarra");
    ASSERT_TRUE(waitUntil([&] { return server.lastConnection() && client.packets->isConnected(); }));
    peers::TPeerConnection* peer = server.lastConnection();

    // A packet that arrives before the login is sent stays unmarked and leaves the state alone.
    peer->write(peers::frame(0, "challenge"));
    ASSERT_TRUE(waitUntil([&] { return client.received.size() == 1; }));
    EXPECT_EQ(client.received[0].m_EncryptionState, EPacketEncryptionState::None);
    EXPECT_EQ(client.packets->getState(), EPacketConnectionState::ConnectionRequested);

    TGameserverNetworkPacket login(TGameserverNetworkPacket::ToSend, "login");
    login.m_EncryptionState = EPacketEncryptionState::Login;
    client.packets->send(login);
    EXPECT_EQ(client.packets->getState(), EPacketConnectionState::LoginSent);

    // Both frames go out in one write. The first moves the state to LoginAnswered, and the second
    // must still be marked Xtea in that new state.
    peer->write(peers::frame(1, "first") + peers::frame(2, "second"));
    ASSERT_TRUE(waitUntil([&] { return client.received.size() == 3; }));
    EXPECT_EQ(client.packets->getState(), EPacketConnectionState::LoginAnswered);
    EXPECT_EQ(client.received[1].m_EncryptionState, EPacketEncryptionState::Xtea);
    EXPECT_EQ(client.received[2].m_EncryptionState, EPacketEncryptionState::Xtea);

    peer->drop();
    ASSERT_TRUE(waitUntil([&] { return client.disconnects == 1; }));
    EXPECT_EQ(client.packets->getState(), EPacketConnectionState::Idle);
}

TEST(PacketConnection, AnErrorAloneReturnsTheStateToIdle)
{
    peers::TLocalGameServer server;
    // A refused attempt emits an error but no disconnected signal, so the error path has to bring
    // the state back to Idle by itself.
    server.refuse(true);
    TClientConnection client;
    client.packets->connectToHost(server.url(true), "Ostvarra");
    ASSERT_TRUE(waitUntil([&] { return !client.errors.isEmpty(); }));
    EXPECT_EQ(client.packets->getState(), EPacketConnectionState::Idle);
    EXPECT_EQ(client.disconnects, 0);
    EXPECT_FALSE(client.errors[0].isEmpty());
    EXPECT_TRUE(client.packets->isUnconnected());
}

} // namespace
