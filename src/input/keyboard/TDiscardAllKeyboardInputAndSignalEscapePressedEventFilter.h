#pragma once
// Swallows every key press while a context menu or the tutorial overlay holds the
// keyboard, and reports Esc so that the menu can close.

#include <QObject>

namespace quarn::input {

class TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void escapePressed();
};

} // namespace quarn::input
