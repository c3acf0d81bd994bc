/*
 * Gets figures from the cache or, when that no longer counts, by a post whose outcome comes back
 * through the base class's finished signal to onFinished. Both ways end in figuresUpdated. Values
 * are written through the pointers in m_figures, which must stay valid while the uploader is in
 * use.
 */
#include "game/TWebServiceFiguresUploader.h"

#include "shared/IClockService.h"
#include "shared/WebServiceCache.h"

#include <QJsonObject>

#include <stdexcept>

namespace quarn::game {

TWebServiceFiguresUploader::TWebServiceFiguresUploader(QString requestType, TWebServiceFigures figures, TCache cache,
    const QUrl& url, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> sender,
    std::shared_ptr<::shared::IClockService> clock)
    : TJsonDocumentUploaderBase(nullptr, std::move(sender))
    , m_requestType(std::move(requestType))
    , m_figures(std::move(figures))
    , m_cache(std::move(cache))
    , m_url(url)
    , m_clock(std::move(clock))
{
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TWebServiceFiguresUploader::onFinished);
}

void TWebServiceFiguresUploader::requestUpdate()
{
    const QJsonDocument cached = m_cache.read();
    // After a post, figuresUpdated follows only when onFinished runs; a cached answer sends it
    // before requestUpdate returns.
    if (!m_cache.counts(cached, m_clock->currentDateTime())) {
        post(m_url, QJsonDocument(QJsonObject { { QStringLiteral("type"), m_requestType } }));
        return;
    }
    readWebServiceFigures(cached.object(), m_figures);
    emit figuresUpdated();
}

void TWebServiceFiguresUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    if (UploadSuccessful) {
        readWebServiceFigures(ReplyFromServerJD.object(), m_figures);
        try {
            // Built from the members, not from the reply, so a figure the reply left out is cached
            // with the value it had before.
            QJsonDocument document(writeWebServiceFigures(m_figures));
            ::shared::writeLastUpdateTimestamp(document, m_clock->currentDateTime());
            m_cache.write(document);
        } catch (const std::runtime_error&) {
            // The next request asks the service again.
        }
    }
    emit figuresUpdated();
}

} // namespace quarn::game
