#pragma once
// Watches the duration of every rendered frame and reports a frame that took
// far longer than the frames around it to the frame-rate web service, with
// the player's situation and graphics settings. Only record spikes are
// reported: each report raises the bar for the next one.

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>
#include <boost/circular_buffer.hpp>
#include <functional>
#include <memory>
#include <mutex>

namespace shared {
class TJsonDocumentUploaderBase;
}

namespace quarn::logging {

class FPSDropsLogger : public QObject {
    Q_OBJECT
public:
    // The graphics settings a report carries, read from the client options when a spike is reported.
    struct TGraphicsSettings {
        QString rendererName;
        bool lightEffectsActive = false;
        bool frameRateLimitActive = false;
        int frameRateLimit = 0;
        bool vsyncActive = false;
    };
    using TGraphicsSettingsProvider = std::function<TGraphicsSettings()>;
    // Milliseconds since the Unix epoch.
    using TClock = std::function<qint64()>;

    static constexpr std::size_t frameCount = 200;
    static constexpr qint64 warmUpMs = 60000;
    static constexpr qint64 initialRecordSpikeMs = 300;

    // Without an uploader the logger posts through one of its own.
    FPSDropsLogger(const QUrl& serviceUrl, TGraphicsSettingsProvider graphicsSettings, TClock clock = TClock(),
        std::shared_ptr<shared::TJsonDocumentUploaderBase> uploader = nullptr);
    ~FPSDropsLogger() override;

    // Called every frame; may post a report.
    void addFrameDuration(qint64 milliseconds);
    // Safe to call from the render thread while the GUI thread adds frames.
    void resetMeasurements();
    void setPlayerPosition(int x, int y, int z);
    void setCharacterName(const QString& name);
    void setWorldName(const QString& name);

public slots:
    void onDialogVisibleChanged(bool Visible);

private:
    QJsonObject buildReport(qint64 spike, qint64 averageBefore, qint64 averageAfter) const;

    mutable std::mutex m_mutex; // guards the durations and their sum
    boost::circular_buffer<qint64> m_durations;
    qint64 m_sum = 0;
    qint64 m_recordSpike = initialRecordSpikeMs;
    QUrl m_serviceUrl;
    TGraphicsSettingsProvider m_graphicsSettings;
    TClock m_clock;
    std::shared_ptr<shared::TJsonDocumentUploaderBase> m_uploader;
    int m_x = 0;
    int m_y = 0;
    int m_z = 0;
    QString m_characterName;
    QString m_worldName;
    qint64 m_startTime;
    bool m_dialogVisible = false;
};

} // namespace quarn::logging
