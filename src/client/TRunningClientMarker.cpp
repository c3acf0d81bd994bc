#include "client/TRunningClientMarker.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace quarn::client {

const QString TRunningClientMarker::markerName = QStringLiteral("Quarn-5b0e7c3a-91d4-4f2e-a6b8-0c7d2e94f153");

namespace {

// The marker is a lock on a file of its name in the temporary directory. Each client holds a shared lock on it for
// its whole life, and the kernel lets go of a process's lock however the process ends, as a named mapping vanishes
// with its last handle. (A System V segment outlives a killed process, and its key, taken from the inode of a key
// file, can be met again by an unrelated name.) The locks belong to the open file, not to the process, so two
// markers in one process count as two holders.
bool lockMarkerFile(int file, short type, bool wait)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    int result = -1;
    do
        result = ::fcntl(file, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock);
    while (result == -1 && errno == EINTR);
    return result == 0;
}

[[noreturn]] void throwMarkerError(int error)
{
    throw std::runtime_error(
        QStringLiteral("Error from CreateFileMapping: %1").arg(QString::fromLocal8Bit(std::strerror(error))).toStdString());
}

} // namespace

TRunningClientMarker::TRunningClientMarker(const QString& name)
{
    const QByteArray path = QFile::encodeName(QDir(QDir::tempPath()).filePath(name));
    m_file = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_file == -1) {
        // Another user's marker still says that a client runs; this one starts all the same.
        if (errno == EACCES)
            return;
        throwMarkerError(errno);
    }
    // The first client finds nobody holding the file: it holds it alone for a moment, then shares it with the
    // clients that come later, in one step (a later client waits for that step and never takes the file as first).
    if (lockMarkerFile(m_file, F_WRLCK, false)) {
        // Turning one's own lock into a shared one never conflicts.
        lockMarkerFile(m_file, F_RDLCK, false);
        m_createdByThisProcess = true;
        return;
    }
    if (!lockMarkerFile(m_file, F_RDLCK, true)) {
        const int error = errno;
        ::close(m_file);
        throwMarkerError(error);
    }
}

TRunningClientMarker::~TRunningClientMarker()
{
    // Closing the file lets go of the lock. The file itself stays: a client that opened it a moment ago may be about
    // to lock it, and a file nobody locks says nothing.
    if (m_file != -1)
        ::close(m_file);
}

bool TRunningClientMarker::createdByThisProcess() const
{
    return m_createdByThisProcess;
}

} // namespace quarn::client
