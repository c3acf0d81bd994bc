#include "game/TBoostedCreatureRequestUploader.h"

#include "game/WebServiceFigures.h"
#include "shared/IClockService.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "shared/WebServiceCache.h"

#include <QJsonObject>

#include <stdexcept>

namespace quarn::game {

TBoostedCreatureRequestUploader::TBoostedCreatureRequestUploader(const QUrl& url,
    std::shared_ptr<::shared::TJsonDocumentHttpPostSender> sender,
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
    std::shared_ptr<::shared::IClockService> clock)
    : TJsonDocumentUploaderBase(nullptr, std::move(sender))
    , m_fileSystemHelper(std::move(fileSystemHelper))
    , m_clock(std::move(clock))
    , m_url(url)
{
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TBoostedCreatureRequestUploader::onFinished);
}

TWebServiceFigures TBoostedCreatureRequestUploader::figures()
{
    return { { QStringLiteral("creatureraceid"), &m_boostedCreatureRace },
        { QStringLiteral("bossraceid"), &m_boostedBossRace } };
}

void TBoostedCreatureRequestUploader::requestUpdate()
{
    const QJsonDocument cached = m_fileSystemHelper->readBoostedCreature();
    if (::shared::isLastUpdateBeforeDailyReset(cached, m_clock->currentDateTime())) {
        post(m_url, QJsonDocument(QJsonObject { { QStringLiteral("type"), QStringLiteral("boostedcreature") } }));
        return;
    }
    readWebServiceFigures(cached.object(), figures());
    emit boostedCreatureReceived();
}

void TBoostedCreatureRequestUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    if (UploadSuccessful) {
        readWebServiceFigures(ReplyFromServerJD.object(), figures());
        try {
            QJsonDocument document(writeWebServiceFigures(figures()));
            ::shared::writeLastUpdateTimestamp(document, m_clock->currentDateTime());
            m_fileSystemHelper->writeBoostedCreature(document);
        } catch (const std::runtime_error&) {
            // The next request asks the service again.
        }
    }
    emit boostedCreatureReceived();
}

} // namespace quarn::game
