#pragma once
// The game session of a recorded session played back: its player hands the recorded server
// messages, at the pace of a replay clock, to the same storages and handlers a live session has.

#include "gamesession/TGameSessionBase.h"
#include "shared/TQtConnectionManager.h"

#include <QTimer>

#include <memory>

namespace quarn::gamewindow {
class TDialogStackController;
}
namespace quarn::protobuf::protocol {
class GameserverMessage;
}
namespace quarn::sessiondump {
class TSessiondumpPlayer;
class TSessiondumpProgressClockService;
} // namespace quarn::sessiondump

namespace quarn::game {

class TSessiondumpGameSessionMetaInfo;

class TSessiondumpGameSession : public TGameSessionBase {
    Q_OBJECT

public:
    // The dialog stack controller is only kept for the session's life.
    TSessiondumpGameSession(const TServices& services,
        std::shared_ptr<gamewindow::TDialogStackController> pDialogStackController);
    ~TSessiondumpGameSession() override;

    // Builds the session from replay start parameters (any other kind throws
    // std::invalid_argument) and its player; nothing plays before start.
    void initialize(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo) override;
    // The replay clock: every object made with "the session's clock" runs on playback time.
    std::shared_ptr<::shared::IClockService> getClockService() const override;
    // Switches to the recorded character's configuration, starts loading and playing the dump
    // and announces the session as connected.
    void start() override;
    // Stops the replay clock; the last state stays as it is.
    void shutdown() override;
    // Starts the replay step unless it is already pending.
    void onTick() override;

    std::shared_ptr<sessiondump::TSessiondumpProgressClockService> getSessiondumpProgressClockService() const;
    std::shared_ptr<sessiondump::TSessiondumpPlayer> getSessiondumpPlayer() const;
    // Whether the replay step is pending.
    bool isReplayStepPending() const { return m_replayTimer.isActive(); }

public slots:
    // Nothing is drawn anew before the dump's header is in, nor while a skip plays towards its target;
    // otherwise the frame runs at the replay clock's time, whatever the predicted time stamp.
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;
    // Playback restarts from the dump's start: every movement and animation under way ends at once and every
    // storage the recorded messages fill is emptied, so that they rebuild it as it was at the skip's target.
    virtual void onRequestResetOfStorages();
    virtual void onSessiondumpFinished();

protected:
    virtual void createSessiondumpPlayer(const std::shared_ptr<TSessiondumpGameSessionMetaInfo>& pMetaInfo);
    // Lets the player hand on every recorded message that is due.
    virtual void processReplayStep();

private:
    // Hands one recorded message to the queue; a handler that throws on it loses only that message.
    void deliverRecordedMessage(const std::shared_ptr<quarn::protobuf::protocol::GameserverMessage>& pMessage);
    // Called for every message the loader reads ahead: the first packet becomes the playback's restart point
    // (only the start rebuilds every storage) and each packet's time the loaded duration.
    void onRecordedPacketLoaded(int64_t packetTime, int64_t packetStartPosition);

    std::shared_ptr<gamewindow::TDialogStackController> m_pDialogStackController;
    std::shared_ptr<sessiondump::TSessiondumpProgressClockService> m_pReplayClock;

protected:
    std::shared_ptr<sessiondump::TSessiondumpPlayer> m_pSessiondumpPlayer;
    std::shared_ptr<TSessiondumpGameSessionMetaInfo> m_pSessiondumpMetaInfo;
    int32_t m_characterId = 0;
    QTimer m_replayTimer;

private:
    bool m_hasRestartPoint = false;
    // Released first, so nothing reaches the session while its objects go.
    ::shared::TQtConnectionManager m_connectionKeeper;
};

} // namespace quarn::game
