#pragma once
// The hotkey filter: hands presses of bound key sequences to the keyboard shortcut handler
// and consumes them exactly when it published an action.

#include <QKeySequence>
#include <QObject>

#include <set>

namespace quarn::input {

class TKeyboardShortcutHandler;

class TKeyboardShortcutHandlerEventFilter : public QObject {
    Q_OBJECT
public:
    explicit TKeyboardShortcutHandlerEventFilter(TKeyboardShortcutHandler* handler);

    void setBoundKeySequences(std::set<QKeySequence> keySequences);
    const std::set<QKeySequence>& getBoundKeySequences() const;
    // Presses of Shift, Control, Meta or Alt alone pass; AltGr goes on like any other key.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TKeyboardShortcutHandler* m_handler;
    std::set<QKeySequence> m_boundKeySequences;
};

} // namespace quarn::input
