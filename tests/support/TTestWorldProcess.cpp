/*
 * Runs the world program as a child process and learns its login address by polling the log file
 * that the child's output goes to. The constructor returns only once the address is known. Every
 * later query or stop goes through reapIfEnded(), which collects the exit and sets m_pid to -1,
 * the mark for "no process".
 */
#include "support/TTestWorldProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace quarn::testsupport {

namespace {
constexpr int testWorldStartTimeoutMs = 10000;
constexpr int testWorldStopTimeoutMs = 10000;
constexpr int pollIntervalMs = 10;
const QByteArray loginUrlPrefix = "loginWebService=";
} // namespace

TTestWorldProcess::TTestWorldProcess(const QString& program, const QString& logPath, const QString& worldPath)
{
    // The paths are encoded before the fork, so the child has only system calls left to make;
    // locks held by other threads at the fork could block it otherwise.
    const QByteArray programPath = QFile::encodeName(program);
    const QByteArray outputPath = QFile::encodeName(logPath);
    const QByteArray worldFile = QFile::encodeName(worldPath);
    m_pid = ::fork();
    if (m_pid == 0) {
        const int output = ::open(outputPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (output < 0)
            ::_exit(126);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        if (worldFile.isEmpty())
            ::execl(programPath.constData(), programPath.constData(), static_cast<char*>(nullptr));
        else
            ::execl(
                programPath.constData(), programPath.constData(), worldFile.constData(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (m_pid < 0)
        throw std::runtime_error("cannot start the test world");
    // Its first line names the login address.
    for (int waited = 0; waited < testWorldStartTimeoutMs && m_loginUrl.isEmpty(); waited += pollIntervalMs) {
        // The child creates the log, so a failed open just means another round, at most 10000 / 10
        // = 1000 of them.
        QFile log(logPath);
        if (log.open(QIODevice::ReadOnly)) {
            const QByteArray firstLine = log.readLine().trimmed();
            if (firstLine.startsWith(loginUrlPrefix))
                m_loginUrl = QString::fromUtf8(firstLine.mid(loginUrlPrefix.size()));
        }
        if (m_loginUrl.isEmpty())
            QThread::msleep(pollIntervalMs);
    }
    if (m_loginUrl.isEmpty()) {
        // A constructor that throws gets no destructor call, so the child must be ended here.
        end();
        throw std::runtime_error("the test world did not name its login address (" + program.toStdString() + ")");
    }
}

TTestWorldProcess::~TTestWorldProcess()
{
    end();
}

bool TTestWorldProcess::isRunning()
{
    return !reapIfEnded();
}

bool TTestWorldProcess::stop(int timeoutMs)
{
    if (reapIfEnded())
        return true;
    ::kill(m_pid, SIGTERM);
    QElapsedTimer waited;
    waited.start();
    while (!reapIfEnded()) {
        // On a time-out the process keeps running and m_pid is kept, so the caller can try again.
        if (waited.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(pollIntervalMs);
    }
    return true;
}

void TTestWorldProcess::end()
{
    if (stop(testWorldStopTimeoutMs))
        return;
    // A world that does not honour the request is not left behind.
    ::kill(m_pid, SIGKILL);
    while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) { }
    m_pid = -1;
}

bool TTestWorldProcess::reapIfEnded()
{
    if (m_pid <= 0)
        return true;
    pid_t reaped;
    // With WNOHANG, 0 means still running. The child's id, or an error such as no such child,
    // counts as ended.
    while ((reaped = ::waitpid(m_pid, nullptr, WNOHANG)) < 0 && errno == EINTR) { }
    if (reaped == 0)
        return false;
    m_pid = -1;
    return true;
}

} // namespace quarn::testsupport
