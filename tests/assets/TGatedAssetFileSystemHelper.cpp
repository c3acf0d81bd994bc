/*
 * Parks asset reads on a wait condition so that a test decides when they go on. A read records its
 * name, waits while that name is gated and the gate is closed, runs a registered thrower if there
 * is one, and otherwise ends in the base class. One mutex guards the shared state, and one
 * condition signals both an arrival at the gate and its opening.
 */
#include "TGatedAssetFileSystemHelper.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

#include <stdexcept>

namespace quarn::assets::tests {

namespace {
constexpr int GateTimeoutMs = 10000;
}

void TGatedAssetFileSystemHelper::closeGateFor(const QString& fileName)
{
    QMutexLocker locker(&m_mutex);
    m_gated.insert(fileName);
    // One flag serves all gated names, so closing the gate for one name also closes it for names
    // gated earlier.
    m_open = false;
}

void TGatedAssetFileSystemHelper::openGate()
{
    QMutexLocker locker(&m_mutex);
    m_open = true;
    m_changed.wakeAll();
}

bool TGatedAssetFileSystemHelper::waitUntilHeldAtGate(int timeoutMs)
{
    QMutexLocker locker(&m_mutex);
    QDeadlineTimer deadline(timeoutMs);
    // openGate wakes the same condition, so being woken does not prove that a request is held.
    while (m_held == 0) {
        if (!m_changed.wait(&m_mutex, deadline))
            return m_held > 0;
    }
    return true;
}

void TGatedAssetFileSystemHelper::failWith(const QString& fileName, std::function<void()> thrower)
{
    QMutexLocker locker(&m_mutex);
    m_failures[fileName] = std::move(thrower);
}

QStringList TGatedAssetFileSystemHelper::requested() const
{
    QMutexLocker locker(&m_mutex);
    return m_requested;
}

std::shared_ptr<::shared::TReadOnlyMemoryBlob> TGatedAssetFileSystemHelper::readAssetAsBlob(const TAsset& asset) const
{
    std::function<void()> failure;
    {
        // The lock ends with this block, so the thrower and the file read run without it and do
        // not block other callers.
        QMutexLocker locker(&m_mutex);
        m_requested.append(asset.fileName);
        if (m_gated.contains(asset.fileName)) {
            ++m_held;
            m_changed.wakeAll();
            QDeadlineTimer deadline(GateTimeoutMs);
            while (!m_open) {
                if (!m_changed.wait(&m_mutex, deadline))
                    throw std::runtime_error("the test never opened the gate");
            }
            --m_held;
        }
        const auto found = m_failures.find(asset.fileName);
        if (found != m_failures.end())
            failure = found->second;
    }
    if (failure)
        failure();
    return TAssetFileSystemHelper::readAssetAsBlob(asset);
}

} // namespace quarn::assets::tests
