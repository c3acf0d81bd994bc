#pragma once
// Asks the client web service for the event schedule, answering from its cache file until the next
// daily reset, and announces the schedule after every answer, a failed one included.

#include "news/TEventInformation.h"
#include "shared/TJsonDocumentUploaderBase.h"

#include <memory>

namespace shared {
class IClockService;
}
namespace quarn::shared {
class TQuarnFileSystemHelper;
}

namespace quarn::news {

class TEventsUploader : public ::shared::TJsonDocumentUploaderBase {
    Q_OBJECT
public:
    TEventsUploader(const QUrl& url, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> sender,
        std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
        std::shared_ptr<::shared::IClockService> clock);

    virtual void sendEventScheduleRequest();

signals:
    void updated(quarn::news::EventList EventList);

public slots:
    void requestUpdate();
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    QUrl m_url;
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> m_fileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_clock;
    EventList m_events;
};

} // namespace quarn::news
