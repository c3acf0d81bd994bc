#pragma once
// An X server of the test's own (Xvfb with one 1280 by 1024 screen): window tests draw, look and close windows
// there without meeting another test's windows or a client someone runs on the same machine.

#include <QString>
#include <sys/types.h>

namespace quarn::testsupport {

class TXvfbServer {
public:
    // Starts the server on a free display number that it picks itself; throws std::runtime_error when it
    // cannot be started or does not report its display in time.
    TXvfbServer();
    // Stops the server.
    ~TXvfbServer();
    TXvfbServer(const TXvfbServer&) = delete;
    TXvfbServer& operator=(const TXvfbServer&) = delete;

    // The display name to connect to, such as ":3".
    QString display() const;

private:
    void stop();

    pid_t m_pid = -1;
    QString m_display;
};

} // namespace quarn::testsupport
