/*
 * Downloads a session dump into a temporary file and reads that file in two independent passes.
 * The first follows the download: network signals start a zero-interval timer, and
 * processNextChunk stores some bytes, reads the header once, announces waiting packets and
 * restarts the timer while work is left. The second, built by setUpPlayback, decodes messages and
 * is driven by processUntil and seek, which do nothing useful before it exists. Each pass has its
 * own file handle, so neither moves the other's position.
 */
#include "sessiondump/TSessiondumpAsyncLoader.h"

#include "network/TProtocolServerMessageProcessor.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolMessageQueue.h"
#include "protocol/TProtocolMessageQueueConfiguration.h"
#include "protocol/TProtocolReader.h"
#include "sessiondump/TLightweightSessiondumpMessageProcessor.h"
#include "sessiondump/TSessiondumpFactory.h"
#include "sessiondump/TSessiondumpMessageProcessor.h"
#include "sessiondump/TSessiondumpMessageReader.h"
#include "sessiondump/TSessiondumpMetadataReader.h"
#include "sessiondump/TSessiondumpPacketProcessor.h"
#include "sessiondump/TSessiondumpPacketReader.h"
#include "sessiondump/TSessiondumpProcessor.h"
#include "sessiondump/TSessiondumpReader.h"
#include "shared/TClockService.h"
#include "shared/TIODeviceReader.h"

#include <QDebug>
#include <QFile>
#include <QLocale>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include <limits>

namespace quarn::sessiondump {

TSessiondumpAsyncLoader::TSessiondumpAsyncLoader(
    const QUrl& url, const appearances::TSpecialAppearancesForProtocolParsing& specialAppearances, int transferTimeoutMs,
    qint64 maximumBytes)
    : m_url(url)
    , m_specialAppearances(specialAppearances)
    , m_transferTimeoutMs(transferTimeoutMs)
    , m_maximumBytes(maximumBytes)
    , m_wallClock(std::make_unique<::shared::TClockService>(0))
{
    // A single-shot timer of 0 ms fires once the event loop has dealt with its waiting events, so
    // a long dump is worked through in slices without blocking the thread.
    m_processingTimer.setInterval(0);
    m_processingTimer.setSingleShot(true);
    m_temporaryFile.setAutoRemove(true);
    m_temporaryFile.open();
}

TSessiondumpAsyncLoader::~TSessiondumpAsyncLoader()
{
    // Aborting a reply emits its signals at once; they are disconnected first so that none reaches
    // a loader being destroyed.
    m_connections.disconnectAll();
    if (m_reply)
        m_reply->abort();
}

std::shared_ptr<quarn::shared::TIODeviceReader> TSessiondumpAsyncLoader::openTemporaryFileReader()
{
    auto reader = std::make_shared<quarn::shared::TIODeviceReader>(
        QDataStream::LittleEndian, std::make_shared<QFile>(m_temporaryFile.fileName()));
    reader->open(QIODevice::ReadOnly);
    return reader;
}

int64_t TSessiondumpAsyncLoader::wallMilliseconds() const
{
    return m_wallClock->milliseconds();
}

void TSessiondumpAsyncLoader::startLoading()
{
    m_preprocessingProcessor.reset();
    // As in the destructor, this comes before the abort, or the end of the old download would be
    // reported as an error of the new one.
    m_connections.disconnectAll();
    m_failed = false;
    m_downloadComplete = false;
    if (m_reply) {
        m_reply->abort();
        m_reply.reset();
    }
    if (!m_temporaryFile.isOpen()) {
        failLoading(QStringLiteral("The temporary file for the sessiondump could not be created: %1")
                        .arg(m_temporaryFile.errorString()));
        return;
    }

    m_networkAccessManager = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(m_url);
    request.setTransferTimeout(m_transferTimeoutMs);
    // The last pointer may be dropped inside a slot called by the reply itself, so deletion waits
    // for the event loop.
    m_reply = std::shared_ptr<QNetworkReply>(m_networkAccessManager->get(request), [](QNetworkReply* reply) {
        reply->deleteLater();
    });
    m_wallClock = std::make_unique<::shared::TClockService>(0);

    m_connections.addConnection(
        connect(m_reply.get(), &QNetworkReply::downloadProgress, this, &TSessiondumpAsyncLoader::downloadProgress));
    m_connections.addConnection(
        connect(m_reply.get(), &QNetworkReply::finished, this, &TSessiondumpAsyncLoader::downloadFinished));
    m_connections.addConnection(
        connect(m_reply.get(), &QNetworkReply::errorOccurred, this, &TSessiondumpAsyncLoader::downloadError));
    // The timer outlives the single download, so its connection is kept with the others and cut by
    // disconnectAll; otherwise a second startLoading would run each chunk twice.
    m_connections.addConnection(
        connect(&m_processingTimer, &QTimer::timeout, this, &TSessiondumpAsyncLoader::processNextChunk));

    m_preprocessingDevice = openTemporaryFileReader();
    auto factory = std::make_shared<TSessiondumpFactory>();
    auto reader = factory->createReader(m_preprocessingDevice);
    auto messageProcessor = std::make_shared<TLightweightSessiondumpMessageProcessor>(reader->messageReader(),
        [this](const TSessiondumpPacketInfo& packetInfo, const TSessiondumpMessageInfo& messageInfo,
            const TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction& rawBytes) {
            onSessiondumpNewMessage(packetInfo, messageInfo, rawBytes);
        });
    auto packetProcessor = factory->createPacketProcessor(reader->packetReader(), messageProcessor);
    m_preprocessingProcessor = std::make_shared<TSessiondumpProcessor>(reader, packetProcessor);
}

void TSessiondumpAsyncLoader::downloadProgress(qint64 /*BytesReceived*/, qint64 /*BytesTotal*/)
{
    // Starting a timer that already runs only restarts it, so several progress signals in a row
    // lead to one chunk.
    m_processingTimer.start();
}

void TSessiondumpAsyncLoader::downloadFinished()
{
    // The end of the transfer is not announced here, since received bytes may still wait in the
    // reply; finishReplyWhenDone does that after they have been stored.
    m_processingTimer.start();
}

void TSessiondumpAsyncLoader::downloadError(QNetworkReply::NetworkError NetworkError)
{
    // m_failed stays unset on this path. The reply's finished signal starts the timer once more,
    // appendReceivedBytes then takes nothing because of the error, and finishReplyWhenDone
    // releases the reply.
    m_processingTimer.stop();
    const QString errorString = m_reply ? m_reply->errorString() : QString();
    qDebug() << "QNetworkReply::error"
             << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(NetworkError) << errorString;
    emit sessiondumpLoadingError(errorString);
}

void TSessiondumpAsyncLoader::processNextChunk()
{
    if (m_failed)
        return;
    try {
        appendReceivedBytes();
        // appendReceivedBytes reports its failures through failLoading and returns normally, so
        // the flag has to be looked at again.
        if (m_failed)
            return;
        readHeaderOnce();
        announceWaitingPackets();
    } catch (const std::exception& error) {
        // A malformed dump ends its loading here: nothing may escape into the event loop.
        failLoading(QStringLiteral("The sessiondump is damaged: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    finishReplyWhenDone();
}

void TSessiondumpAsyncLoader::appendReceivedBytes()
{
    if (!m_reply || !m_reply->isOpen() || m_reply->error() != QNetworkReply::NoError)
        return;
    // Takes at most one chunk; what is left in the reply makes finishReplyWhenDone start the timer
    // again.
    const QByteArray bytes = m_reply->read(ChunkBytes);
    if (bytes.isEmpty())
        return;
    // Checked before writing, so the file does not grow past the limit. With a limit of 1000 and
    // 900 bytes stored, 100 more are accepted and 101 end the loading.
    if (m_temporaryFile.size() + bytes.size() > m_maximumBytes) {
        failLoading(QStringLiteral("The sessiondump is larger than %1 bytes").arg(m_maximumBytes));
        return;
    }
    // Both passes read this file through handles of their own: the bytes must be on disk.
    m_temporaryFile.seek(m_temporaryFile.size());
    if (m_temporaryFile.write(bytes) != bytes.size() || !m_temporaryFile.flush())
        failLoading(QStringLiteral("The sessiondump could not be stored: %1").arg(m_temporaryFile.errorString()));
}

void TSessiondumpAsyncLoader::readHeaderOnce()
{
    if (!m_preprocessingProcessor)
        return;
    const auto metadataReader = m_preprocessingProcessor->reader()->metadataReader();
    if (metadataReader->isValid())
        return;
    metadataReader->read();
    // With too few bytes so far the header stays invalid, and the next chunk tries again.
    if (!metadataReader->isValid())
        return;
    m_metadata = metadataReader->metadata();
    qDebug().noquote() << QStringLiteral("Sessiondump read:\nWorldName: %1\nTimestamp:%2\nHeader length:%3\nCharacter:%4")
                              .arg(m_metadata.worldName,
                                  QLocale::system().toString(m_metadata.timestamp, QLocale::ShortFormat),
                                  QString::number(m_metadata.headerLength), m_metadata.characterName);
    // Emitted after m_metadata is set, so a receiver can call metadata() directly.
    emit sessiondumpMetadataLoaded();
}

void TSessiondumpAsyncLoader::announceWaitingPackets()
{
    if (!m_preprocessingProcessor)
        return;
    for (int processed = 0; m_preprocessingProcessor->hasNextPacket(); ++processed) {
        // Tested only when a further packet is waiting, so the timer is restarted just when the
        // limit of one run has left work behind.
        if (processed == ChunkPackets) {
            if (!m_processingTimer.isActive())
                m_processingTimer.start();
            return;
        }
        m_preprocessingProcessor->processNextPacket();
    }
}

void TSessiondumpAsyncLoader::finishReplyWhenDone()
{
    if (!m_reply)
        return;
    if (m_reply->error() != QNetworkReply::NoError) {
        // The error has been reported; a failed download is never announced as complete.
        if (m_reply->isFinished())
            m_reply.reset();
        return;
    }
    // Both conditions are needed: a finished reply can still hold unread bytes, and an empty one
    // may have more to come.
    if (m_reply->bytesAvailable() == 0 && m_reply->isFinished()) {
        m_reply.reset();
        // Set before the signal, so a receiver that calls processUntil already sees the download
        // as complete. Packets may still be waiting to be announced at this point; the timer
        // started by announceWaitingPackets carries on without the reply.
        m_downloadComplete = true;
        emit finished();
    } else if (m_reply->bytesAvailable() > 0 && !m_processingTimer.isActive()) {
        m_processingTimer.start();
    }
}

void TSessiondumpAsyncLoader::failLoading(const QString& reason)
{
    m_failed = true;
    m_processingTimer.stop();
    if (m_reply) {
        // The member is cleared and the signals are cut before the abort, because abort emits at
        // once and would report a second error from within this call.
        const auto reply = m_reply;
        m_reply.reset();
        reply->disconnect(this);
        reply->abort();
    }
    qCritical().noquote() << QStringLiteral("Sessiondump '%1' could not be loaded: %2").arg(m_url.toString(), reason);
    emit sessiondumpLoadingError(reason);
}

void TSessiondumpAsyncLoader::onSessiondumpNewMessage(const TSessiondumpPacketInfo& PacketInfo,
    const TSessiondumpMessageInfo& MessageInfo,
    const TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction& RawMessageBytesReaderFunction)
{
    emit preprocessingMessageAvailable(PacketInfo, MessageInfo, RawMessageBytesReaderFunction);
}

void TSessiondumpAsyncLoader::setUpPlayback()
{
    setUpPlayback(m_specialAppearances);
}

void TSessiondumpAsyncLoader::setUpPlayback(const appearances::TSpecialAppearancesForProtocolParsing& specialAppearances)
{
    auto factory = std::make_shared<TSessiondumpFactory>();
    m_playbackDevice = openTemporaryFileReader();
    // Shares the device with the dump reader made below, so the translator decodes from the very
    // place where the dump reader has stopped.
    auto protocolReader = std::make_shared<protocol::TProtocolReader>(m_playbackDevice);
    auto translator = std::make_shared<protocol::TProtobufServerMessageTranslator>(protocolReader, specialAppearances);
    auto reader = factory->createReader(m_playbackDevice);
    m_messageQueue = std::make_shared<protocol::TProtocolMessageQueue>(
        std::make_shared<protocol::TProtocolMessageQueueConfiguration>());
    connect(m_messageQueue.get(), &protocol::TProtocolMessageQueue::receivedMessage, this,
        &TSessiondumpAsyncLoader::gameserverMessageAvailable);
    connect(m_messageQueue.get(), &protocol::TProtocolMessageQueue::clientMessageReadyToProcess, this,
        &TSessiondumpAsyncLoader::gameclientMessageAvailable);
    // A replay keeps messages of types it cannot read: they reach nobody but stop nothing.
    auto serverMessageProcessor
        = std::make_shared<protocol::TProtocolServerMessageProcessor>(translator, m_messageQueue, false);
    auto messageProcessor = factory->createMessageProcessor(reader->messageReader(), serverMessageProcessor);
    auto packetProcessor = factory->createPacketProcessor(reader->packetReader(), messageProcessor);
    m_playbackProcessor = std::make_shared<TSessiondumpProcessor>(reader, packetProcessor);
    m_playbackProcessor->initialize();
}

const TSessiondumpMetadata& TSessiondumpAsyncLoader::metadata() const
{
    return m_metadata;
}

// Plays the packets earlier than `target` and returns true when there is nothing more to do for
// now, false when the budget ran out first. With packets at 100, 300 and 500 and a target of 500,
// the first two are played and nextPacketTime becomes 500.
bool TSessiondumpAsyncLoader::processUntil(int64_t target, int64_t budgetMilliseconds)
{
    const int64_t start = wallMilliseconds();
    if (!m_playbackProcessor)
        return true;
    while (m_playbackProcessor->hasNextPacket()) {
        m_nextPacketTime = m_playbackProcessor->nextPacketInfo().time;
        if (m_nextPacketTime >= target)
            return true;
        m_playbackProcessor->processNextPacket();
        m_lastProcessedPacketTime = m_playbackProcessor->lastPacketInfo().time;
        // The time is checked after a packet, so even a budget of 0 makes progress by one packet
        // per call.
        if (wallMilliseconds() - start > budgetMilliseconds)
            return false;
    }
    // The largest value stands for no known next packet, at the end of the dump as well as when
    // playback has caught up with the download.
    m_nextPacketTime = std::numeric_limits<int64_t>::max();
    // Having caught up with a download that goes on is no end: the replay would stop for good.
    if (m_downloadComplete && m_playbackProcessor->isAtEnd())
        emit sessiondumpFinished();
    return true;
}

// The returned reference follows the member; a caller comparing times across calls needs a copy.
const int64_t& TSessiondumpAsyncLoader::lastProcessedPacketTime() const
{
    return m_lastProcessedPacketTime;
}

const int64_t& TSessiondumpAsyncLoader::nextPacketTime() const
{
    return m_nextPacketTime;
}

void TSessiondumpAsyncLoader::seek(uint32_t position)
{
    if (!m_playbackProcessor)
        return;
    // Both readers drop what they remember of the packet they were in before the device moves,
    // since it does not fit the new place. `position` goes to the device as it is: a place in the
    // file, not a time. nextPacketTime keeps its old value until the next processUntil.
    m_playbackProcessor->reader()->packetReader()->reset();
    m_playbackProcessor->reader()->messageReader()->reset();
    m_lastProcessedPacketTime = 0;
    m_playbackDevice->seek(position);
}

} // namespace quarn::sessiondump
