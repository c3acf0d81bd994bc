#pragma once
// An asset file helper that records the order in which workers ask for assets and holds every
// request for a gated file name until the test opens the gate (each wait has a time-out).

#include "assets/TAssetFileSystemHelper.h"

#include <QMutex>
#include <QSet>
#include <QStringList>
#include <QWaitCondition>

#include <functional>

namespace quarn::assets::tests {

class TGatedAssetFileSystemHelper : public TAssetFileSystemHelper {
public:
    using TAssetFileSystemHelper::TAssetFileSystemHelper;

    // Requests for this name wait inside readAssetAsBlob until `openGate`.
    void closeGateFor(const QString& fileName);
    void openGate();
    // Waits until a worker is held at the gate; false after the time-out.
    bool waitUntilHeldAtGate(int timeoutMs = 5000);
    // Makes every request for this name throw the given exception.
    void failWith(const QString& fileName, std::function<void()> thrower);
    // The file names asked for so far, in order.
    QStringList requested() const;

    std::shared_ptr<::shared::TReadOnlyMemoryBlob> readAssetAsBlob(const TAsset& asset) const override;

private:
    mutable QMutex m_mutex;
    mutable QWaitCondition m_changed;
    QSet<QString> m_gated;
    bool m_open = true;
    mutable int m_held = 0;
    mutable QStringList m_requested;
    std::map<QString, std::function<void()>> m_failures;
};

} // namespace quarn::assets::tests
