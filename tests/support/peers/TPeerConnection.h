#pragma once
// One client connection accepted by the local game server: records the first
// text line and every frame the client sends, and lets a test write whatever
// bytes it wants, whenever it wants, or drop the connection.

#include "support/peers/PeerWire.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpSocket>

namespace quarn::testsupport::peers {

class TPeerConnection : public QObject {
    Q_OBJECT

public:
    // `protectedPort` tells which of the server's two ports accepted it.
    TPeerConnection(QTcpSocket* socket, bool protectedPort, QObject* parent);

    bool isProtectedPort() const { return m_protectedPort; }
    bool hasFirstLine() const { return m_hasFirstLine; }
    // The bytes before the first 0x0A, without it.
    QByteArray firstLine() const { return m_firstLine; }
    // Every byte the client sent, the first line included.
    QByteArray receivedBytes() const { return m_receivedBytes; }
    const QList<TPeerFrame>& receivedFrames() const { return m_frames; }
    bool isOpen() const;

    void write(const QByteArray& bytes);
    // Closes at once, without waiting for unsent bytes.
    void drop();
    // Closes the connection once the bytes written so far have gone out.
    void close();

signals:
    void firstLineReceived();
    void frameReceived();

private:
    void onReadyRead();

    QTcpSocket* m_socket;
    bool m_protectedPort;
    bool m_hasFirstLine = false;
    QByteArray m_firstLine;
    QByteArray m_receivedBytes;
    QByteArray m_pending;
    QList<TPeerFrame> m_frames;
};

} // namespace quarn::testsupport::peers
