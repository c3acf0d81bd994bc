#pragma once
// Plays a session dump back in the time of its packets: hands every due server message to
// the replay session and lets the player or the tutorial pause, resume, change the speed,
// stop at a marker and skip to a moment.

#include "sessiondump/SessiondumpMessagePointers.h"
#include "sessiondump/TSessiondumpMessageInfo.h"
#include "sessiondump/TSessiondumpMetadata.h"
#include "sessiondump/TSessiondumpPacketInfo.h"
#include "shared/TQtConnectionManager.h"

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>

namespace shared {
class TClockService;
}

namespace quarn::input {
class IGameAction;
}

namespace quarn::sessiondump {

class TSessiondumpAsyncLoader;
class TSessiondumpProgressClockService;

class TSessiondumpPlayer : public QObject {
    Q_OBJECT
public:
    static constexpr int64_t NoPauseMarker = std::numeric_limits<int64_t>::max();
    // Wall time one step may spend on packets, so skipping and catching up stay responsive.
    static constexpr int64_t StepBudgetMilliseconds = 200;

    TSessiondumpPlayer(
        std::shared_ptr<TSessiondumpAsyncLoader> loader, std::shared_ptr<TSessiondumpProgressClockService> clock);
    ~TSessiondumpPlayer() override;

    // One playback step; the replay session calls it after every rendered frame. A damaged
    // dump stops the playback and is reported through sessiondumpLoadingError.
    virtual void processSessiondump();
    virtual void setPauseMarker(int64_t time);
    virtual int64_t pauseMarker() const;
    virtual int64_t progress();
    virtual int64_t currentTime() const;
    virtual void start();
    virtual void pause();
    virtual void resume();
    virtual bool isPlaying() const;
    virtual void pausePlayspeed();
    virtual void resumePlayspeed();
    virtual bool isPaused() const;
    virtual void speedUp();
    // A speed below 0 or not finite is ignored: the time line only runs forwards.
    virtual void setPlayspeed(double speed);
    virtual double currentPlayspeed() const;
    virtual void skipTo(int64_t targetTime, double playspeedAfter);
    virtual void cancelSkipTo();
    virtual bool hasPlaybackHold() const;
    virtual int64_t duration() const;
    virtual void addKeyframe(int64_t time, uint32_t streamPosition);
    virtual void setDuration(int64_t time);
    virtual void setLoadedDuration(int64_t time);
    virtual double loadedFraction() const;
    virtual bool isSkipping() const;
    virtual TSessiondumpMetadata sessiondumpMetadata() const;

    // The replay session takes its frame times from the clock only once this is set.
    bool isMetadataLoaded() const { return m_metadataLoaded; }

public slots:
    virtual void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    virtual void onSessiondumpMetadataLoaded();
    virtual void onSessiondumpLoaded();
    virtual void onGameserverMessageAvailable(quarn::sessiondump::TGameserverMessagePointer pGameserverMessage);
    virtual void onSkipToMarkerReached();
    virtual void onSessiondumpFinished();

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void preprocessingMessageAvailable(quarn::sessiondump::TSessiondumpPacketInfo PacketInfo,
        quarn::sessiondump::TSessiondumpMessageInfo MessageInfo,
        std::function<QByteArray()> RawMessageBytesReaderFunction);
    void gameserverMessageAvailable(quarn::sessiondump::TGameserverMessagePointer pGameserverMessage);
    void gameclientMessageAvailable(quarn::sessiondump::TGameclientMessagePointer pGameclientMessage);
    void paused();
    void finished();
    void sessiondumpInfoChanged();
    void sessiondumpPacketsProcessed();
    void skipToMarkerChanged();
    void requestResetOfStorages();
    void sessiondumpProcessingChanged();
    void sessiondumpLoadingError(QString ErrorMessage);
    void finishedLoadingSessiondump();
    void currentPlayspeedChanged();

private:
    struct TSkipToMarker {
        int64_t targetTime;
        double playspeedAfter;
    };

    // The keyframe at or before `time`, or the first one when all lie after it.
    std::map<int64_t, uint32_t>::const_iterator keyframeFor(int64_t time) const;
    void playDuePackets();
    int64_t wallMilliseconds() const;

    std::shared_ptr<TSessiondumpAsyncLoader> m_loader;
    std::shared_ptr<TSessiondumpProgressClockService> m_clock;
    std::unique_ptr<::shared::TClockService> m_wallClock;
    bool m_hold = false;
    int64_t m_pauseMarker = NoPauseMarker;
    std::map<int64_t, uint32_t> m_keyframes;
    int64_t m_duration = 0;
    int64_t m_loadedDuration = 0;
    int64_t m_currentTime = 0;
    bool m_behind = false;
    double m_achievedSpeed = 0.0;
    std::optional<TSkipToMarker> m_skipToMarker;
    ::shared::TQtConnectionManager m_connections;
    uint8_t m_processingSessiondump = 0;
    bool m_metadataLoaded = false;
    // Set once a damaged dump stopped the playback: later steps do nothing.
    bool m_broken = false;
};

} // namespace quarn::sessiondump
