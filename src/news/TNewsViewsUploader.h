#pragma once
// Tells the client web service which news entry the player has viewed; replies are of no interest.

#include "news/TNewsEntry.h"
#include "shared/TJsonDocumentUploaderBase.h"

#include <memory>

namespace quarn::news {

class TNewsViewsUploader : public ::shared::TJsonDocumentUploaderBase {
    Q_OBJECT
public:
    TNewsViewsUploader(const QUrl& url, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> sender);

    virtual void sendNewsViewed(TNewsEntryID id);

private:
    QUrl m_url;
};

} // namespace quarn::news
