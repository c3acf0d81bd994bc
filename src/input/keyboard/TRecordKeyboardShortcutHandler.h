#pragma once
// While installed, swallows key presses and reports each as the key sequence a hotkey
// would be bound to; a modifier key alone reports the modifiers only.

#include <QKeySequence>
#include <QObject>

namespace quarn::input {

class TRecordKeyboardShortcutHandler : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Auto-repeated presses are swallowed without a report; releases, other events and
    // presses of unknown keys pass.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void shortcutPressed(QKeySequence KeySequence);
};

} // namespace quarn::input
