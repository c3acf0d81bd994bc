#pragma once
// Asks the client web service for a few whole-number figures, answering from a cache file while that still counts;
// a successful answer is cached with its time, a failed one leaves the figures as they were.

#include "game/WebServiceFigures.h"
#include "shared/TJsonDocumentUploaderBase.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QUrl>

#include <functional>
#include <memory>

namespace shared {
class IClockService;
}

namespace quarn::game {

class TWebServiceFiguresUploader : public ::shared::TJsonDocumentUploaderBase {
    Q_OBJECT
public:
    // Where the answer is cached and how long it counts.
    struct TCache {
        std::function<QJsonDocument()> read;
        std::function<bool(const QJsonDocument& cached, const QDateTime& now)> counts;
        std::function<void(const QJsonDocument& answer)> write;
    };

signals:
    // The figures are as the cache or the answer gave them, or as they were after a failed request.
    void figuresUpdated();

public slots:
    void requestUpdate();
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

protected:
    // `figures` point at members of the derived uploader, which are set only by requestUpdate and onFinished.
    TWebServiceFiguresUploader(QString requestType, TWebServiceFigures figures, TCache cache, const QUrl& url,
        std::shared_ptr<::shared::TJsonDocumentHttpPostSender> sender, std::shared_ptr<::shared::IClockService> clock);

private:
    QString m_requestType;
    TWebServiceFigures m_figures;
    TCache m_cache;
    QUrl m_url;
    std::shared_ptr<::shared::IClockService> m_clock;
};

} // namespace quarn::game
