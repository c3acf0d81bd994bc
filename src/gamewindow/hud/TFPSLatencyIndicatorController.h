#pragma once
// The small overlay in the map pane that shows the frame rate, the connection's latency with a
// three-step rating and whether the connection-stability optimisation is on. Shown and hidden by
// the player's hotkey; refreshed once per frame while a game session runs.

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace quarn::config {
class TClientOptions;
}
namespace quarn::game {
class IGameSession;
}
namespace quarn::input {
class IGameAction;
}
namespace systemsurvey {
class TSlidingFPSCounter;
}

namespace quarn::gamewindow {

class TFPSLatencyIndicatorController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentFrameRate READ currentFrameRate NOTIFY currentFrameRateChanged)
    Q_PROPERTY(QString currentFrameCount READ currentFrameCount NOTIFY currentFrameCountChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibilityChanged)
    Q_PROPERTY(int currentLatency READ currentLatency NOTIFY currentLatencyChanged)
    Q_PROPERTY(QString currentLatencyState READ currentLatencyState NOTIFY currentLatencyStateChanged)
    Q_PROPERTY(bool optimizedConnectionStability READ isOptimizedConnectionStability NOTIFY
            optimizedConnectionStabilityChanged)
public:
    TFPSLatencyIndicatorController(std::shared_ptr<config::TClientOptions> clientOptions,
        std::shared_ptr<const systemsurvey::TSlidingFPSCounter> frameRateCounter);
    ~TFPSLatencyIndicatorController() override;

    // Null releases the current item only.
    void setQuickItem(QObject* item);
    // The per-frame refresh from the game client's frame tick, only while `session` runs.
    void updateFromFrame(const game::IGameSession& session);

    // "measuring" before any answered ping; then "low" below 200 ms, "medium" below 500 ms, else "high".
    static QString rateLatency(int64_t latencyMilliseconds, bool measured);

    QString currentFrameRate() const;
    QString currentFrameCount() const;
    bool isVisible() const { return m_visible; }
    int currentLatency() const { return static_cast<int>(m_latency); }
    QString currentLatencyState() const { return m_latencyState; }
    bool isOptimizedConnectionStability() const { return m_optimizedConnection; }

signals:
    void currentFrameRateChanged();
    void currentFrameCountChanged();
    void currentLatencyChanged();
    void currentLatencyStateChanged();
    void visibilityChanged();
    void optimizedConnectionStabilityChanged();

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private slots:
    void onWidgetQuickItemDestroyed();

private:
    void releaseQuickItem();

    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<const systemsurvey::TSlidingFPSCounter> m_frameRateCounter;
    QObject* m_quickItem = nullptr;
    double m_frameRate = 0;
    int64_t m_latency = 0;
    QString m_latencyState = QStringLiteral("low");
    bool m_visible = false;
    uint32_t m_frameCount = 0;
    bool m_optimizedConnection = false;
};

} // namespace quarn::gamewindow
