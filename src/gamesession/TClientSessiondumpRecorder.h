#pragma once
// Keeps the server messages of the last ten to twenty seconds of a live session as a session
// dump, so a crash report can show what the client was given just before it failed.

#include "sessiondump/TSessiondumpMetadata.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

namespace shared {
class IClockService;
}
namespace quarn::protobuf::protocol {
class GameserverMessage;
}
namespace quarn::sessiondump {
class TClientPartialSessiondump;
}

namespace quarn::game {

class TGameSessionMetaInfo;

class TClientSessiondumpRecorder : public QObject {
    Q_OBJECT

public:
    using TClockFactory = std::function<std::shared_ptr<::shared::IClockService>()>;

    // Each recording runs on a new clock from `makeRecordingClock`; without one, on a
    // monotonic clock started with the recording.
    explicit TClientSessiondumpRecorder(TClockFactory makeRecordingClock = {});
    ~TClientSessiondumpRecorder() override;

    // Starts a new recording: new time line, new partial dump. A live session's start
    // parameters name the character, world and content version in the header.
    virtual void startRecording(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo);
    // The recording so far; empty before the first startRecording.
    std::shared_ptr<sessiondump::TClientPartialSessiondump> getPartialSessiondump() const;

public slots:
    // Records one message; the messages of one network packet form one dump packet. Ignored
    // before a recording started.
    virtual void handleAnyMessage(std::shared_ptr<quarn::protobuf::protocol::GameserverMessage> pGameserverMessage);

private:
    // Starts a new ten-second window once the current one has passed, dropping what is older
    // than the window before it.
    void advanceWindow(int64_t now);

    TClockFactory m_makeRecordingClock;
    int64_t m_previousWindowStart = 0;
    sessiondump::TSessiondumpMetadata m_previousHeader;
    int64_t m_currentWindowStart = 0;
    sessiondump::TSessiondumpMetadata m_headerTemplate;
    std::shared_ptr<sessiondump::TClientPartialSessiondump> m_pPartialSessiondump;
    std::shared_ptr<::shared::IClockService> m_pRecordingClock;
};

} // namespace quarn::game
