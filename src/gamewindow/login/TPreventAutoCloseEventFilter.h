#pragma once
// Watches every event of the application while character selection is shown and reports the
// player's key, wheel and mouse-button input, which keeps the dialog from closing itself.

#include <QObject>

namespace quarn::gamewindow {

class TPreventAutoCloseEventFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Never consumes an event.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void preventAutoClose();
};

} // namespace quarn::gamewindow
