/*
 * Relays the grab result's own ready signal as one that carries an id from a process-wide counter,
 * so a receiver can look the grab up by number.
 */
#include "screenshot/TOutstandingScreenshot.h"

#include <atomic>

namespace quarn::screenshot {

namespace {
    std::atomic<int> nextOutstandingScreenshotId { 0 };
}

TOutstandingScreenshot::TOutstandingScreenshot(
    QSharedPointer<QQuickItemGrabResult> grabResult, int eventKind, QObject* parent)
    : QObject(parent)
    , m_id(nextOutstandingScreenshotId++)
    , m_grabResult(std::move(grabResult))
    , m_eventKind(eventKind)
{
    connect(m_grabResult.data(), &QQuickItemGrabResult::ready, this, [this] { emit ready(m_id); });
}

} // namespace quarn::screenshot
