#pragma once
// Asks the client web service for the start screen's live figures (players online, streams and
// viewers), answering from a cache file that holds for ten minutes; a timer of its owner's asks again.

#include "game/WebServiceFigures.h"
#include "shared/TJsonDocumentUploaderBase.h"

#include <QTimer>

#include <cstdint>
#include <memory>

namespace shared {
class IClockService;
}

namespace quarn::shared {
class TQuarnFileSystemHelper;
}

namespace quarn::game {

class TLiveInformationRequestUploader : public ::shared::TJsonDocumentUploaderBase {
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

public slots:
    void requestUpdate();
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    // The figures under the keys of the request, in their order.
    TWebServiceFigures figures();

    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> m_fileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_clock;
    QUrl m_url;
    int32_t m_onlinePlayerCount = 0;
    int32_t m_twitchStreamCount = 0;
    int32_t m_twitchViewerCount = 0;
    int32_t m_youTubeStreamCount = 0;
    int32_t m_youTubeViewerCount = 0;
    QTimer m_updateTimer;
};

} // namespace quarn::game
