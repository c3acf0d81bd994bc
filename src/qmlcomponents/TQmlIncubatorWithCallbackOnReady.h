#pragma once
// Lets the QML engine create an object between frames and tells the consumer,
// through a callback, when the object is complete.

#include <QQmlIncubator>

#include <functional>

namespace quarn::qmlcomponents {

class TQmlIncubatorWithCallbackOnReady : public QQmlIncubator {
public:
    TQmlIncubatorWithCallbackOnReady();
    ~TQmlIncubatorWithCallbackOnReady() override;

    // Called once, when the object is ready; never on error or cancellation.
    std::function<void()> onReadyCallback = [] {};

protected:
    void statusChanged(QQmlIncubator::Status status) override;
};

} // namespace quarn::qmlcomponents
