#pragma once
// Asks the client web service for today's boosted creature and boss, answering from a cache file
// that holds until the next daily server reset.

#include "game/TWebServiceFiguresUploader.h"

#include <cstdint>
#include <memory>

namespace quarn::shared {
class TQuarnFileSystemHelper;
}

namespace quarn::game {

class TBoostedCreatureRequestUploader : public TWebServiceFiguresUploader {
    Q_OBJECT
public:
    TBoostedCreatureRequestUploader(const QUrl& url, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> sender,
        std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
        std::shared_ptr<::shared::IClockService> clock);

    int32_t getBoostedCreatureRace() const { return m_boostedCreatureRace; }
    int32_t getBoostedBossRace() const { return m_boostedBossRace; }

signals:
    void boostedCreatureReceived();

private:
    int32_t m_boostedCreatureRace = 0;
    int32_t m_boostedBossRace = 0;
};

} // namespace quarn::game
