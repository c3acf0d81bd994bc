#include "client/TRunningClientMarker.h"

#include <stdexcept>

namespace quarn::client {

const QString TRunningClientMarker::markerName = QStringLiteral("Quarn-5b0e7c3a-91d4-4f2e-a6b8-0c7d2e94f153");

TRunningClientMarker::TRunningClientMarker(const QString& name)
    : m_sharedMemory(name)
{
    if (m_sharedMemory.attach(QSharedMemory::ReadOnly))
        return;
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
