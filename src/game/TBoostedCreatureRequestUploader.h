#pragma once
// Asks the client web service for today's boosted creature and boss, answering from a cache file
// that holds until the next daily server reset.

#include "game/WebServiceFigures.h"
#include "shared/TJsonDocumentUploaderBase.h"

#include <cstdint>
#include <memory>

namespace shared {
class IClockService;
}

namespace quarn::shared {
class TQuarnFileSystemHelper;
}

namespace quarn::game {

class TBoostedCreatureRequestUploader : public ::shared::TJsonDocumentUploaderBase {
    Q_OBJECT
public:
    TBoostedCreatureRequestUploader(const QUrl& url, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> sender,
        std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
        std::shared_ptr<::shared::IClockService> clock);

    int32_t getBoostedCreatureRace() const { return m_boostedCreatureRace; }
    int32_t getBoostedBossRace() const { return m_boostedBossRace; }

signals:
    void boostedCreatureReceived();

public slots:
    void requestUpdate();
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    // The figures under the keys of the request, in their order.
    TWebServiceFigures figures();

    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> m_fileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_clock;
    QUrl m_url;
    int32_t m_boostedCreatureRace = 0;
    int32_t m_boostedBossRace = 0;
};

} // namespace quarn::game
