/*
 * Incubates a QML object asynchronously and runs the consumer's callback when the status changes
 * to Ready.
 */
#include "qmlcomponents/TQmlIncubatorWithCallbackOnReady.h"

namespace quarn::qmlcomponents {

TQmlIncubatorWithCallbackOnReady::TQmlIncubatorWithCallbackOnReady()
    : QQmlIncubator(QQmlIncubator::Asynchronous)
{
}

TQmlIncubatorWithCallbackOnReady::~TQmlIncubatorWithCallbackOnReady() = default;

void TQmlIncubatorWithCallbackOnReady::statusChanged(QQmlIncubator::Status status)
{
    QQmlIncubator::statusChanged(status);
    // A consumer may have assigned an empty function, and calling that would throw
    // std::bad_function_call.
    if (status == QQmlIncubator::Ready && onReadyCallback)
        onReadyCallback();
}

} // namespace quarn::qmlcomponents
