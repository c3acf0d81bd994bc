#include "game/TLiveInformationRequestUploader.h"

#include "game/WebServiceFigures.h"
#include "shared/IClockService.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "shared/WebServiceCache.h"

#include <QJsonObject>

#include <stdexcept>

namespace quarn::game {

TLiveInformationRequestUploader::TLiveInformationRequestUploader(const QUrl& url,
    std::shared_ptr<::shared::TJsonDocumentHttpPostSender> sender,
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
    std::shared_ptr<::shared::IClockService> clock)
    : TJsonDocumentUploaderBase(nullptr, std::move(sender))
    , m_fileSystemHelper(std::move(fileSystemHelper))
    , m_clock(std::move(clock))
    , m_url(url)
{
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TLiveInformationRequestUploader::onFinished);
    connect(&m_updateTimer, &QTimer::timeout, this, &TLiveInformationRequestUploader::requestUpdate);
}

TWebServiceFigures TLiveInformationRequestUploader::figures()
{
    return { { QStringLiteral("playersonline"), &m_onlinePlayerCount },
        { QStringLiteral("twitchstreams"), &m_twitchStreamCount },
        { QStringLiteral("twitchviewer"), &m_twitchViewerCount },
        { QStringLiteral("gamingyoutubestreams"), &m_youTubeStreamCount },
        { QStringLiteral("gamingyoutubeviewer"), &m_youTubeViewerCount } };
}

void TLiveInformationRequestUploader::requestUpdate()
{
    const QJsonObject cached = m_fileSystemHelper->readOnlineNumbers().object();
    if (!::shared::isCachedWithin(cached, m_clock->currentDateTime(), ::shared::liveInformationCacheSeconds)) {
        post(m_url, QJsonDocument(QJsonObject { { QStringLiteral("type"), QStringLiteral("cacheinfo") } }));
        return;
    }
    readWebServiceFigures(cached, figures());
    emit newLiveInformationReceived();
}

void TLiveInformationRequestUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    if (UploadSuccessful) {
        readWebServiceFigures(ReplyFromServerJD.object(), figures());
        try {
            QJsonDocument document(writeWebServiceFigures(figures()));
            ::shared::writeLastUpdateTimestamp(document, m_clock->currentDateTime());
            m_fileSystemHelper->writeOnlineNumbers(document);
        } catch (const std::runtime_error&) {
            // The next request asks the service again.
        }
    }
    emit newLiveInformationReceived();
}

} // namespace quarn::game
