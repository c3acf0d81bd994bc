/*
 * Provides the event schedule from the cache file or, once that is outdated, by a request to the
 * web service. Both paths parse into m_events and end in the updated signal.
 */
#include "news/TEventsUploader.h"

#include "news/EventSchedule.h"
#include "shared/IClockService.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "shared/WebServiceCache.h"

#include <QDebug>
#include <QJsonObject>

#include <stdexcept>

namespace quarn::news {

TEventsUploader::TEventsUploader(const QUrl& url, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> sender,
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
    std::shared_ptr<::shared::IClockService> clock)
    : TJsonDocumentUploaderBase(nullptr, std::move(sender))
    , m_url(url)
    , m_fileSystemHelper(std::move(fileSystemHelper))
    , m_clock(std::move(clock))
{
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TEventsUploader::onFinished);
}

void TEventsUploader::sendEventScheduleRequest()
{
    post(m_url, QJsonDocument(QJsonObject { { QStringLiteral("type"), QStringLiteral("eventschedule") } }));
}

void TEventsUploader::requestUpdate()
{
    QJsonDocument cached;
    try {
        // If this throws, cached stays an empty document and goes through the same age check.
        cached = m_fileSystemHelper->readEventSchedule();
    } catch (const std::runtime_error& error) {
        // An unreadable cache counts as missing: the service is asked instead.
        qWarning() << "Could not read the cached event schedule:" << error.what();
    }
    if (::shared::isLastUpdateBeforeDailyReset(cached, m_clock->currentDateTime())) {
        sendEventScheduleRequest();
        return;
    }
    // The cached answer is announced within this call, a server reply only later from onFinished.
    m_events = parseEventSchedule(cached);
    emit updated(m_events);
}

void TEventsUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    if (UploadSuccessful) {
        m_events = parseEventSchedule(ReplyFromServerJD);
        ::shared::writeLastUpdateTimestamp(ReplyFromServerJD, m_clock->currentDateTime());
        try {
            // The reply must carry its timestamp by now, since the age check in requestUpdate
            // works on the document read back from this file.
            m_fileSystemHelper->writeEventSchedule(ReplyFromServerJD);
        } catch (const std::runtime_error&) {
            // Only the cache is lost; the schedule is still announced.
        }
    }
    // After a failed request this is the last schedule parsed, or an empty list if there was none.
    emit updated(m_events);
}

} // namespace quarn::news
