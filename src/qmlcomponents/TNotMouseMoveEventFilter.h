#pragma once
// Ends the lens-help mode: installed on the application while the mode is on, it reports the
// first click, wheel turn, key press or window close. Mouse buttons, the wheel and tracking
// changes are swallowed; keys and closes still reach their targets.

#include <QObject>

namespace quarn::qmlcomponents {

class TNotMouseMoveEventFilter : public QObject {
    Q_OBJECT
public:
    explicit TNotMouseMoveEventFilter(QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void notMouseMoveEventHappend();
};

} // namespace quarn::qmlcomponents
