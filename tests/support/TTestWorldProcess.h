#pragma once
// The local test world as the player meets it: its own program in a process of its own, serving its built-in world
// (or that of a world file) on 127.0.0.1, its output in a file; asked to stop as scripts/world stops it, and stopped
// (by its process id) when this object goes at the latest.

#include <QString>
#include <sys/types.h>

namespace quarn::testsupport {

class TTestWorldProcess {
public:
    // Starts `program` with its output going to `logPath`, serving the world of the file `worldPath` (its built-in one
    // when that is empty); throws std::runtime_error when it cannot start or names no login address within a few
    // seconds.
    TTestWorldProcess(const QString& program, const QString& logPath, const QString& worldPath = {});
    ~TTestWorldProcess();
    TTestWorldProcess(const TTestWorldProcess&) = delete;
    TTestWorldProcess& operator=(const TTestWorldProcess&) = delete;

    // The address of its login web service, as config.ini's "loginWebService" takes it.
    QString loginUrl() const { return m_loginUrl; }

    // Whether its process still runs.
    bool isRunning();
    // Sends it SIGTERM and waits up to `timeoutMs` for its process to end; true once it has ended.
    bool stop(int timeoutMs);

private:
    // Stops it, by SIGKILL when it does not end in time after SIGTERM.
    void end();
    // Collects the process once it has ended; true when it has.
    bool reapIfEnded();

    pid_t m_pid = -1;
    QString m_loginUrl;
};

} // namespace quarn::testsupport
