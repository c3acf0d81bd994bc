#pragma once
// A game client for the test world's tests, written on the test peers' wire code and the
// client's own message translator: it logs in over TCP, sends client messages as encrypted
// packets and reads every server message back the way the client would, so that a message the
// client cannot read fails the test.

#include "protobuf/server_envelope.pb.h"
#include "support/peers/TPeerXtea.h"

#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpSocket>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <zlib.h>

namespace quarn::protocol {
class TProtobufServerMessageTranslator;
}

namespace quarn::testworld::test {

class TTestWorldClient : public QObject {
    Q_OBJECT

public:
    TTestWorldClient();
    ~TTestWorldClient() override;

    // Connects, answers the challenge with a login for the character and waits for the login's
    // answer; false when none came.
    bool logIn(const QUrl& gameUrl, const QString& worldName, const QString& sessionKey, const QString& character);
    // One client message (opcode and fields) as one packet.
    void send(const QByteArray& message);
    // Waits until a message of `type` arrived after the first `from` messages; returns its index.
    std::optional<size_t> waitFor(
        protobuf::protocol::EGameserverMessageType type, size_t from = 0, int timeoutMs = 5000);
    bool isConnected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }

    std::vector<std::shared_ptr<protobuf::protocol::GameserverMessage>> messages;
    // What the translator could not read.
    QStringList readErrors;

private:
    void onReadyRead();
    void readPacket(uint32_t headerWord, const QByteArray& payload);
    QByteArray inflate(const QByteArray& data);

    QTcpSocket m_socket;
    QByteArray m_pending;
    std::optional<testsupport::peers::TPeerXtea> m_xtea;
    QByteArray m_challenge;
    uint32_t m_nextSequenceNumber = 1;
    std::shared_ptr<QBuffer> m_device;
    std::shared_ptr<protocol::TProtobufServerMessageTranslator> m_translator;
    z_stream m_inflater {};
    bool m_inflaterReady = false;
};

} // namespace quarn::testworld::test
