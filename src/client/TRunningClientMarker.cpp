#include "client/TRunningClientMarker.h"

#include <QFile>
#include <stdexcept>
#include <sys/shm.h>

namespace quarn::client {

namespace {

// A System V segment outlives a process that is killed while it holds it, so a crashed client's
// marker stays behind with nobody attached (its key can even be met again by an unrelated name, as
// keys come from the inode of a temporary file). The marker should vanish with its last process, as
// a named mapping does; a segment whose only holder is this process therefore counts as this
// process's own. The key is derived as QSharedMemory derives it from its key file.
bool onlyThisProcessHolds(const QSharedMemory& sharedMemory)
{
    const key_t key = ::ftok(QFile::encodeName(sharedMemory.nativeKey()).constData(), 'Q');
    if (key == -1)
        return false;
    const int id = ::shmget(key, 0, 0);
    shmid_ds status {};
    return id != -1 && ::shmctl(id, IPC_STAT, &status) == 0 && status.shm_nattch == 1;
}

} // namespace

const QString TRunningClientMarker::markerName = QStringLiteral("Quarn-5b0e7c3a-91d4-4f2e-a6b8-0c7d2e94f153");

TRunningClientMarker::TRunningClientMarker(const QString& name)
    : m_sharedMemory(name)
{
    if (m_sharedMemory.attach(QSharedMemory::ReadOnly)) {
        m_createdByThisProcess = onlyThisProcessHolds(m_sharedMemory);
        return;
    }
    if (m_sharedMemory.create(1)) {
        m_createdByThisProcess = true;
        return;
    }
    // Another client may have created it between the two calls. A marker that exists but cannot be
    // held (another user's) still says that a client runs; this one starts all the same.
    if (m_sharedMemory.error() == QSharedMemory::AlreadyExists) {
        m_sharedMemory.attach(QSharedMemory::ReadOnly);
        return;
    }
    throw std::runtime_error(
        QStringLiteral("Error from CreateFileMapping: %1").arg(m_sharedMemory.errorString()).toStdString());
}

TRunningClientMarker::~TRunningClientMarker() = default;

bool TRunningClientMarker::createdByThisProcess() const
{
    return m_createdByThisProcess;
}

} // namespace quarn::client
