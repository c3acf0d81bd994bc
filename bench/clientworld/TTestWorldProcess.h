#pragma once
// The local test world as the player meets it: its own program in a process of its own, serving its built-in world
// on 127.0.0.1, its output in a file; stopped (by its process id) when this object goes.

#include <QString>
#include <sys/types.h>

namespace quarn::clientworldbench {

class TTestWorldProcess {
public:
    // Starts `program` with its output going to `logPath`; throws std::runtime_error when it cannot start or names
    // no login address within a few seconds.
    TTestWorldProcess(const QString& program, const QString& logPath);
    ~TTestWorldProcess();
    TTestWorldProcess(const TTestWorldProcess&) = delete;
    TTestWorldProcess& operator=(const TTestWorldProcess&) = delete;

    // The address of its login web service, as config.ini's "loginWebService" takes it.
    QString loginUrl() const { return m_loginUrl; }

private:
    void stop();

    pid_t m_pid = -1;
    QString m_loginUrl;
};

} // namespace quarn::clientworldbench
