/*
 * Answers news queries by posting them to the web service, or for an overview from the cached news
 * file while that is recent enough. Both kinds of answer pass through onFinished, which works out
 * the read flags from the storage, announces the entries and asks for a save. Sends are counted
 * per parameter set to limit repeated page queries until the news change.
 */
#include "news/TNewsRequestUploader.h"

#include "news/NewsDocument.h"
#include "news/TNewsStorage.h"
#include "shared/IClockService.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "shared/WebServiceCache.h"

#include <QDebug>
#include <QJsonObject>

#include <stdexcept>

namespace quarn::news {

TNewsRequestUploader::TNewsRequestUploader(const QUrl& url, std::shared_ptr<TNewsStorage> storage, QObject* parent,
    std::shared_ptr<::shared::TJsonDocumentHttpPostSender> sender,
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
    std::shared_ptr<::shared::IClockService> clock)
    : TJsonDocumentUploaderBase(parent, std::move(sender))
    , m_url(url)
    , m_storage(std::move(storage))
    , m_fileSystemHelper(std::move(fileSystemHelper))
    , m_clock(std::move(clock))
{
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TNewsRequestUploader::onFinished);
}

QJsonDocument TNewsRequestUploader::readCachedNews() const
{
    try {
        return m_fileSystemHelper->readCompendium();
    } catch (const std::runtime_error& error) {
        qWarning() << "Could not read the cached news:" << error.what();
        return QJsonDocument();
    }
}

void TNewsRequestUploader::sendNewsQuery(const TNewsQueryParameters& parameters)
{
    // A new parameter set starts at 0. onFinished can clear this map, so the reference must not be
    // used after the increment below.
    unsigned& sends = m_sendCounts[parameters];
    // The overview is never refused: it is how the dialog learns that the news changed.
    if (sends >= maximumSendsPerQuery && !parameters.isOverview()) {
        qWarning().noquote() << QString(
            "Didn't send news query with params (%1, %2) (URL: %3) due to too many retries.")
                                    .arg(parameters.offset)
                                    .arg(parameters.count)
                                    .arg(m_url.toString());
        // No signal tells of the refusal, only the log.
        return;
    }
    ++sends;
    if (parameters.isOverview()) {
        const QJsonDocument cached = readCachedNews();
        if (!::shared::isLastUpdateBeforeDailyReset(cached, m_clock->currentDateTime())) {
            // Runs directly, so the entries are announced before sendNewsQuery returns.
            onFinished(true, cached);
            return;
        }
    }
    post(m_url,
        QJsonDocument(QJsonObject { { QStringLiteral("type"), QStringLiteral("news") },
            { QStringLiteral("offset"), static_cast<int32_t>(parameters.offset) },
            { QStringLiteral("count"), static_cast<int32_t>(parameters.count) },
            { QStringLiteral("isreturner"), parameters.isReturner },
            { QStringLiteral("showrewardnews"), parameters.showRewardNews } }));
}

void TNewsRequestUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    if (!UploadSuccessful) {
        // A failure leaves the storage and the send counts as they are.
        emit newsQueryFailed(getLastErrorMessage());
        return;
    }
    std::shared_ptr<TNewsData> data = parseNewsDocument(ReplyFromServerJD);
    data->lastUpdateTimestamp = m_clock->currentDateTime().toSecsSinceEpoch();
    const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    for (const auto& entry : data->gameNews) {
        const QDateTime recorded = m_storage->getPublishDate(entry->getId());
        // An entry is read if its id is not above the newest read one and its publish date is
        // unchanged. With 40 as the newest read id, entry 35 recorded at second 1000 stays read
        // when it arrives with 1000 but is unread with 2000. Without a valid recorded date, only
        // an entry dated at the epoch itself can pass.
        const bool read = entry->getId() <= m_storage->getIdOfNewestReadEntry()
            && (recorded.isValid() ? recorded : epoch) == entry->getDisplayFrom();
        entry->setRead(read);
    }
    // Compared before the signal, because a receiver may bring the storage up to date and the
    // difference would be gone. Clearing the counts lets pages of the changed news be queried
    // again.
    if (data->maxEditDate != m_storage->getMaxEditDate())
        m_sendCounts.clear();
    emit receivedNewsEntries(data);
    // Comes after the signal, so that directly connected receivers have handled the new entries
    // before the save is requested.
    m_storage->requestSaveToDisk();
}

} // namespace quarn::news
