#pragma once
// Asks the client web service for the start screen's live figures (players online, streams and
// viewers), answering from a cache file that holds for ten minutes; a timer of its owner's asks again.

#include "game/TWebServiceFiguresUploader.h"

#include <QTimer>

#include <cstdint>
#include <memory>

namespace quarn::shared {
class TQuarnFileSystemHelper;
}

namespace quarn::game {

class TLiveInformationRequestUploader : public TWebServiceFiguresUploader {
    Q_OBJECT
public:
    TLiveInformationRequestUploader(const QUrl& url, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> sender,
        std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
        std::shared_ptr<::shared::IClockService> clock);

    int32_t getOnlinePlayerCount() const { return m_onlinePlayerCount; }
    int32_t getTwitchStreamCount() const { return m_twitchStreamCount; }
    int32_t getTwitchViewerCount() const { return m_twitchViewerCount; }
    int32_t getYouTubeStreamCount() const { return m_youTubeStreamCount; }
    int32_t getYouTubeViewerCount() const { return m_youTubeViewerCount; }
    // Repeats requestUpdate; its owner starts and stops it.
    QTimer& getUpdateTimer() { return m_updateTimer; }

signals:
    void newLiveInformationReceived();

private:
    int32_t m_onlinePlayerCount = 0;
    int32_t m_twitchStreamCount = 0;
    int32_t m_twitchViewerCount = 0;
    int32_t m_youTubeStreamCount = 0;
    int32_t m_youTubeViewerCount = 0;
    QTimer m_updateTimer;
};

} // namespace quarn::game
