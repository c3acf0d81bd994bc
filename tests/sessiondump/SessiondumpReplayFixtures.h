#pragma once
// Recorded dumps for the replay tests: one named message per packet, written into a
// file the loader fetches through a file URL, and a loader and player over a fake clock.

#include "sessiondump/TSessiondumpAsyncLoader.h"
#include "sessiondump/TSessiondumpPlayer.h"
#include "sessiondump/TSessiondumpProgressClockService.h"
#include "support/TFakeClockService.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <utility>
#include <vector>

namespace quarn::sessiondumptest {

// A serialised server message that no replay filter drops (a channel event), named by `name`.
QByteArray replayMarkerMessageBody(const QString& name);
// The name of a delivered marker message, empty for other messages.
QString replayedName(const quarn::sessiondump::TGameserverMessagePointer& message);

// A version-6 serialised dump with one marker message per packet: {time, name}.
QByteArray replayDump(const std::vector<std::pair<uint32_t, QString>>& packets);

class TReplayDumpFile {
public:
    explicit TReplayDumpFile(const QByteArray& bytes);
    QUrl url() const;

private:
    QTemporaryDir m_directory;
    QString m_path;
};

// A player over a loader of `url`, on a progress clock over a fake clock; collects the names of
// the delivered server messages.
struct TReplayRig {
    explicit TReplayRig(const QUrl& url);
    // Starts the player and runs the event loop until the header is in and the download is complete.
    bool startAndLoad();
    // Moves the fake clock on and runs one playback step.
    void step(int64_t milliseconds);

    std::shared_ptr<quarn::testsupport::TFakeClockService> realClock;
    std::shared_ptr<quarn::sessiondump::TSessiondumpProgressClockService> clock;
    std::shared_ptr<quarn::sessiondump::TSessiondumpAsyncLoader> loader;
    std::shared_ptr<quarn::sessiondump::TSessiondumpPlayer> player;
    QStringList names;
    bool loaded = false;
    int finishedCount = 0;
    QStringList errors;
};

} // namespace quarn::sessiondumptest
