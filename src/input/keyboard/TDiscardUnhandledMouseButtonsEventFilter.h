#pragma once
// Strips mouse buttons other than left and right from presses, releases, double clicks
// and moves, by reposting the event without them.

#include <QObject>

namespace quarn::input {

class TDiscardUnhandledMouseButtonsEventFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace quarn::input
