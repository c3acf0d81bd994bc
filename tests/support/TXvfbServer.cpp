/*
 * Starts Xvfb as a child process and lets it pick a free display, whose number comes back through
 * a pipe. The constructor waits for that number, so display() is usable as soon as the object
 * exists.
 */
#include "support/TXvfbServer.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace quarn::testsupport {

namespace {
constexpr int startTimeoutMs = 30000;
} // namespace

TXvfbServer::TXvfbServer()
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        throw std::runtime_error("cannot make a pipe for Xvfb");
    ::fcntl(pipeEnds[0], F_SETFD, FD_CLOEXEC);
    m_pid = ::fork();
    if (m_pid == 0) {
        // The server writes the display number it picked to the pipe; its chatter goes nowhere.
        const int nothing = ::open("/dev/null", O_WRONLY);
        ::dup2(nothing, STDOUT_FILENO);
        ::dup2(nothing, STDERR_FILENO);
        // The write end stays open across the exec because only the read end was marked
        // close-on-exec.
        const std::string displayFd = std::to_string(pipeEnds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", displayFd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
            "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    if (m_pid < 0) {
        ::close(pipeEnds[0]);
        throw std::runtime_error("cannot start Xvfb");
    }

    std::string number;
    pollfd readable { pipeEnds[0], POLLIN, 0 };
    char character = 0;
    // The time-out applies to each byte. If Xvfb exits early, read() returns 0 and the loop ends
    // at once, since the parent closed its own write end.
    while (::poll(&readable, 1, startTimeoutMs) > 0 && ::read(pipeEnds[0], &character, 1) == 1 && character != '\n')
        number += character;
    ::close(pipeEnds[0]);
    // "3" and a newline give ":3"; digits without the newline are refused as possibly cut short.
    if (number.empty() || character != '\n') {
        stop();
        throw std::runtime_error("Xvfb did not report its display (is it installed? scripts/setup installs it)");
    }
    m_display = QStringLiteral(":") + QString::fromStdString(number);
}

TXvfbServer::~TXvfbServer()
{
    stop();
}

QString TXvfbServer::display() const
{
    return m_display;
}

void TXvfbServer::stop()
{
    // This guard matters: kill() with -1 would signal every process the user may signal.
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGTERM);
    while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) { }
    m_pid = -1;
}

} // namespace quarn::testsupport
