/*
 * Posts the viewed entry's id as a small JSON object through the base class.
 */
#include "news/TNewsViewsUploader.h"

#include <QJsonObject>

namespace quarn::news {

TNewsViewsUploader::TNewsViewsUploader(const QUrl& url, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> sender)
    : TJsonDocumentUploaderBase(nullptr, std::move(sender))
    , m_url(url)
{
}

void TNewsViewsUploader::sendNewsViewed(TNewsEntryID id)
{
    // The cast selects QJsonValue's qint64 constructor; a 32-bit unsigned id would be ambiguous
    // among the numeric ones.
    post(m_url,
        QJsonDocument(QJsonObject { { QStringLiteral("type"), QStringLiteral("newsviewed") },
            { QStringLiteral("viewedid"), static_cast<qint64>(id) } }));
}

} // namespace quarn::news
