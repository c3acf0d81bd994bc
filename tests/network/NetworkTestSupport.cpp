/*
 * Wires up the shared test helpers: slots that store what a client connection emits, and a Qt
 * message handler that stores log lines. That handler is a plain function without an object, so
 * its lines live in globals behind a mutex. Use one TLogCapture at a time, because a new one
 * clears the lines of the one before.
 */
#include "NetworkTestSupport.h"

#include <QMutex>
#include <QMutexLocker>
#include <utility>

namespace quarn::network::test {

namespace {
QMutex logMutex;
std::vector<std::pair<QtMsgType, QString>> logLines;

// The previous handler is not called, so captured lines do not reach the usual output. The lock is
// needed because Qt may log from more than one thread.
void captureMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    QMutexLocker lock(&logMutex);
    logLines.emplace_back(type, message);
}
} // namespace

TClientConnection::TClientConnection()
    : socket(std::make_shared<QTcpSocket>())
    , tcp(std::make_shared<TGameserverTCPConnection>(socket))
    , packets(std::make_shared<TGameserverNetworkPacketConnection>(tcp))
{
    // The slots hold `this`, so a TClientConnection must stay where it was built; a copy would
    // record nothing.
    QObject::connect(packets.get(), &TGameserverNetworkPacketConnection::packetReceived,
        [this](const TGameserverNetworkPacket& packet) { received.push_back(packet); });
    QObject::connect(packets.get(), &TGameserverNetworkPacketConnection::error,
        [this](const QString& text) { errors.append(text); });
    QObject::connect(packets.get(), &TGameserverNetworkPacketConnection::protocolError,
        [this](const QString& text) { protocolErrors.append(text); });
    QObject::connect(packets.get(), &TGameserverNetworkPacketConnection::disconnected, [this]() { ++disconnects; });
    QObject::connect(tcp.get(), &TGameserverTCPConnection::readyRead, [this]() { ++readyReads; });
}

TLogCapture::TLogCapture()
{
    QMutexLocker lock(&logMutex);
    logLines.clear();
    m_previous = qInstallMessageHandler(captureMessage);
}

TLogCapture::~TLogCapture()
{
    qInstallMessageHandler(m_previous);
}

QStringList TLogCapture::lines(QtMsgType type) const
{
    QMutexLocker lock(&logMutex);
    QStringList result;
    for (const auto& [lineType, text] : logLines)
        if (lineType == type)
            result.append(text);
    return result;
}

} // namespace quarn::network::test
