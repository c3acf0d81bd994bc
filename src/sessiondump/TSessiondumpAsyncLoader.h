#pragma once
// Fetches one session dump from a URL into a temporary file while it arrives, announces its
// header and messages as they become complete, and plays its packets back into server and
// client messages up to a time the replay asks for.

#include "appearances/TSpecialAppearancesForProtocolParsing.h"
#include "sessiondump/SessiondumpMessagePointers.h"
#include "sessiondump/TSessiondumpMetadata.h"
#include "sessiondump/TSessiondumpMessageInfo.h"
#include "sessiondump/TSessiondumpPacketInfo.h"
#include "shared/TQtConnectionManager.h"

#include <QNetworkReply>
#include <QObject>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace shared {
class TClockService;
}

namespace quarn::shared {
class TIODeviceReader;
}

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::sessiondump {

class TSessiondumpProcessor;

class TSessiondumpAsyncLoader : public QObject {
    Q_OBJECT
public:
    // A download that moves no byte for `transferTimeoutMs`, or grows beyond `maximumBytes`, fails
    // with a loading error, so a broken or hostile server can neither stall the replay nor fill the disk.
    TSessiondumpAsyncLoader(const QUrl& url, const appearances::TSpecialAppearancesForProtocolParsing& specialAppearances,
        int transferTimeoutMs = DefaultTransferTimeoutMs, qint64 maximumBytes = DefaultMaximumBytes);
    ~TSessiondumpAsyncLoader() override;

    virtual void startLoading();
    virtual void setUpPlayback(const appearances::TSpecialAppearancesForProtocolParsing& specialAppearances);
    virtual void setUpPlayback();
    // A default record until sessiondumpMetadataLoaded.
    virtual const TSessiondumpMetadata& metadata() const;
    // Plays every packet due before `target` (ms on the dump's time line); false when
    // `budgetMilliseconds` of wall time ran out first. Announces sessiondumpFinished once the
    // download is complete and every packet played. Throws what the readers throw on a
    // malformed dump.
    virtual bool processUntil(int64_t target, int64_t budgetMilliseconds);
    virtual const int64_t& lastProcessedPacketTime() const;
    // The largest int64_t while no further packet is available.
    virtual const int64_t& nextPacketTime() const;
    virtual void seek(uint32_t position);

    static constexpr int DefaultTransferTimeoutMs = 30000;
    // Bytes taken from the download and packets announced per step of the processing timer.
    static constexpr qint64 ChunkBytes = 1048576;
    static constexpr int ChunkPackets = 1001;
    static constexpr qint64 DefaultMaximumBytes = qint64(1) << 30;

signals:
    void finished();
    void sessiondumpFinished();
    void sessiondumpLoadingError(QString ErrorMessage);
    void sessiondumpMetadataLoaded();
    void preprocessingMessageAvailable(quarn::sessiondump::TSessiondumpPacketInfo PacketInfo,
        quarn::sessiondump::TSessiondumpMessageInfo MessageInfo,
        std::function<QByteArray()> RawMessageBytesReaderFunction);
    void gameserverMessageAvailable(quarn::sessiondump::TGameserverMessagePointer pGameserverMessage);
    void gameclientMessageAvailable(quarn::sessiondump::TGameclientMessagePointer pGameclientMessage);

public slots:
    void downloadProgress(qint64 BytesReceived, qint64 BytesTotal);
    void downloadFinished();
    void downloadError(QNetworkReply::NetworkError NetworkError);
    void processNextChunk();
    void onSessiondumpNewMessage(const quarn::sessiondump::TSessiondumpPacketInfo& PacketInfo,
        const quarn::sessiondump::TSessiondumpMessageInfo& MessageInfo,
        const std::function<QByteArray()>& RawMessageBytesReaderFunction);

private:
    void appendReceivedBytes();
    void readHeaderOnce();
    void announceWaitingPackets();
    void finishReplyWhenDone();
    // Ends the download and the preprocessing after a fault of the data; the bytes
    // received so far stay in the file.
    void failLoading(const QString& reason);
    std::shared_ptr<quarn::shared::TIODeviceReader> openTemporaryFileReader();
    int64_t wallMilliseconds() const;

    const QUrl m_url;
    const appearances::TSpecialAppearancesForProtocolParsing m_specialAppearances;
    const int m_transferTimeoutMs;
    const qint64 m_maximumBytes;
    std::unique_ptr<QNetworkAccessManager> m_networkAccessManager;
    std::shared_ptr<QNetworkReply> m_reply;
    std::unique_ptr<::shared::TClockService> m_wallClock;
    std::shared_ptr<TSessiondumpProcessor> m_preprocessingProcessor;
    std::shared_ptr<TSessiondumpProcessor> m_playbackProcessor;
    QTimer m_processingTimer;
    TSessiondumpMetadata m_metadata;
    QTemporaryFile m_temporaryFile;
    std::shared_ptr<quarn::shared::TIODeviceReader> m_preprocessingDevice;
    std::shared_ptr<quarn::shared::TIODeviceReader> m_playbackDevice;
    std::shared_ptr<protocol::TProtocolMessageQueue> m_messageQueue;
    ::shared::TQtConnectionManager m_connections;
    int64_t m_lastProcessedPacketTime = 0;
    int64_t m_nextPacketTime = 0;
    bool m_failed = false;
    bool m_downloadComplete = false;
};

} // namespace quarn::sessiondump
