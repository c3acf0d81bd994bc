/*
 * Starts a program as a child process through fork and exec, with both output streams sent to a
 * log file, and polls that file until its first line gives the login address. The constructor
 * returns only once the address is known; otherwise it ends the child and throws. The destructor
 * ends the child too.
 */
#include "TTestWorldProcess.h"

#include <QFile>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace quarn::clientworldbench {

namespace {
constexpr int testWorldStartTimeoutMs = 10000;
const QByteArray loginUrlPrefix = "loginWebService=";
} // namespace

TTestWorldProcess::TTestWorldProcess(const QString& program, const QString& logPath)
{
    // Both paths are encoded before the fork, so the child only has system calls to make before
    // exec.
    const QByteArray programPath = QFile::encodeName(program);
    const QByteArray outputPath = QFile::encodeName(logPath);
    m_pid = ::fork();
    if (m_pid == 0) {
        const int output = ::open(outputPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (output < 0)
            ::_exit(126);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        ::execl(programPath.constData(), programPath.constData(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (m_pid < 0)
        throw std::runtime_error("cannot start the test world");
    // Its first line names the login address.
    for (int waited = 0; waited < testWorldStartTimeoutMs && m_loginUrl.isEmpty(); waited += 10) {
        QFile log(logPath);
        if (log.open(QIODevice::ReadOnly)) {
            const QByteArray firstLine = log.readLine().trimmed();
            if (firstLine.startsWith(loginUrlPrefix))
                m_loginUrl = QString::fromUtf8(firstLine.mid(loginUrlPrefix.size()));
        }
        if (m_loginUrl.isEmpty())
            QThread::msleep(10);
    }
    if (m_loginUrl.isEmpty()) {
        // A throwing constructor never reaches the destructor, so the child has to be ended here.
        stop();
        throw std::runtime_error("the test world did not name its login address (" + program.toStdString() + ")");
    }
}

TTestWorldProcess::~TTestWorldProcess()
{
    stop();
}

void TTestWorldProcess::stop()
{
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGTERM);
    // Reaps the child so that no zombie remains; a wait broken off by a signal is begun again.
    while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) { }
    // Makes a second call return at once instead of signalling a process id that may be reused.
    m_pid = -1;
}

} // namespace quarn::clientworldbench
