/*
 * Sets up the general figures uploader for the live figures: a table ties each JSON key to the
 * member it fills, and three callbacks read the cache, judge its age and store a new answer. The
 * base class's signal is passed on as this class's own, and each beat of the timer asks for an
 * update.
 */
#include "game/TLiveInformationRequestUploader.h"

#include "shared/TQuarnFileSystemHelper.h"
#include "shared/WebServiceCache.h"

namespace quarn::game {

// The base constructor receives addresses of members whose initialisers run after it and set them
// to 0, so a figure written during base construction would be lost.
TLiveInformationRequestUploader::TLiveInformationRequestUploader(const QUrl& url,
    std::shared_ptr<::shared::TJsonDocumentHttpPostSender> sender,
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
    std::shared_ptr<::shared::IClockService> clock)
    : TWebServiceFiguresUploader(QStringLiteral("cacheinfo"),
        { { QStringLiteral("playersonline"), &m_onlinePlayerCount },
            { QStringLiteral("twitchstreams"), &m_twitchStreamCount },
            { QStringLiteral("twitchviewer"), &m_twitchViewerCount },
            { QStringLiteral("gamingyoutubestreams"), &m_youTubeStreamCount },
            { QStringLiteral("gamingyoutubeviewer"), &m_youTubeViewerCount } },
        { [files = fileSystemHelper] { return files->readOnlineNumbers(); },
            [](const QJsonDocument& cached, const QDateTime& now) {
                return ::shared::isCachedWithin(cached.object(), now, ::shared::liveInformationCacheSeconds);
            },
            [files = fileSystemHelper](const QJsonDocument& answer) { files->writeOnlineNumbers(answer); } },
        url, std::move(sender), std::move(clock))
{
    connect(this, &TWebServiceFiguresUploader::figuresUpdated, this,
        &TLiveInformationRequestUploader::newLiveInformationReceived);
    connect(&m_updateTimer, &QTimer::timeout, this, &TLiveInformationRequestUploader::requestUpdate);
}

} // namespace quarn::game
