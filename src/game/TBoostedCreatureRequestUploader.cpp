/*
 * Sets up the base uploader for one service request: it names the two figures to fetch, the
 * members that receive them, and the functions that read, check and write the cache file.
 */
#include "game/TBoostedCreatureRequestUploader.h"

#include "shared/TQuarnFileSystemHelper.h"
#include "shared/WebServiceCache.h"

namespace quarn::game {

// The three functions are passed in the order read, still valid, write. Those that touch the file
// hold their own shared pointer to the helper, which keeps it alive as long as they exist.
TBoostedCreatureRequestUploader::TBoostedCreatureRequestUploader(const QUrl& url,
    std::shared_ptr<::shared::TJsonDocumentHttpPostSender> sender,
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
    std::shared_ptr<::shared::IClockService> clock)
    : TWebServiceFiguresUploader(QStringLiteral("boostedcreature"),
        { { QStringLiteral("creatureraceid"), &m_boostedCreatureRace },
            { QStringLiteral("bossraceid"), &m_boostedBossRace } },
        { [files = fileSystemHelper] { return files->readBoostedCreature(); },
            [](const QJsonDocument& cached, const QDateTime& now) {
                // A cached answer counts as valid unless its last update lies before the daily
                // reset.
                return !::shared::isLastUpdateBeforeDailyReset(cached, now);
            },
            [files = fileSystemHelper](const QJsonDocument& answer) { files->writeBoostedCreature(answer); } },
        url, std::move(sender), std::move(clock))
{
    // Signal is connected to signal, so each figuresUpdated of the base goes out again as
    // boostedCreatureReceived.
    connect(this, &TWebServiceFiguresUploader::figuresUpdated, this,
        &TBoostedCreatureRequestUploader::boostedCreatureReceived);
}

} // namespace quarn::game
