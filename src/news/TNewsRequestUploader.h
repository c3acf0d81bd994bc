#pragma once
// Asks the client web service for news: the overview (answered from the news file until the next
// daily reset) and the entries of single pages, each page at most three times until the news change.

#include "news/TNewsData.h"
#include "news/TNewsQueryParameters.h"
#include "shared/TJsonDocumentUploaderBase.h"

#include <map>
#include <memory>

namespace shared {
class IClockService;
}
namespace quarn::shared {
class TQuarnFileSystemHelper;
}

namespace quarn::news {

class TNewsStorage;

class TNewsRequestUploader : public ::shared::TJsonDocumentUploaderBase {
    Q_OBJECT
public:
    static constexpr unsigned maximumSendsPerQuery = 3;

    TNewsRequestUploader(const QUrl& url, std::shared_ptr<TNewsStorage> storage, QObject* parent,
        std::shared_ptr<::shared::TJsonDocumentHttpPostSender> sender,
        std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
        std::shared_ptr<::shared::IClockService> clock);

    virtual void sendNewsQuery(const TNewsQueryParameters& parameters);

signals:
    void receivedNewsEntries(std::shared_ptr<quarn::news::TNewsData> pNewsData);
    void newsQueryFailed(QString ErrorMessage);

public slots:
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    // Unreadable files count as missing: the service is asked instead.
    QJsonDocument readCachedNews() const;

    QUrl m_url;
    std::shared_ptr<TNewsStorage> m_storage;
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> m_fileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_clock;
    std::map<TNewsQueryParameters, unsigned> m_sendCounts;
};

} // namespace quarn::news
