#pragma once
// The open dialogs in the order they were last shown: only the top one is visible, and while
// any is open the input event filters are in dialog mode.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

class QKeyEvent;
class QQuickItem;

namespace quarn::input {
class TEventFilterManager;
}

namespace quarn::gamewindow {

class TDialogControllerBase;

class TDialogStackController : public QObject {
    Q_OBJECT
public:
    // A pause this long between two keys ends the player's typing: a dialog that came unasked while he typed into a
    // field waits for it before it shows (and its document before it takes the keys), and what he types on at a
    // dialog that went away reaches nothing until it. The stack hands it to each dialog's document it shows.
    static constexpr qint64 typingPauseMs = 1000;

    // The one stack of the client: empty until the game client creates it, released after the
    // program's main returns.
    static std::shared_ptr<TDialogStackController>& instance();

    explicit TDialogStackController(std::shared_ptr<input::TEventFilterManager> eventFilterManager);

    bool isEmpty() const;
    // The open dialogs, the top one last.
    const std::vector<TDialogControllerBase*>& getDialogs() const;
    // Moves the dialog to the top (adding it when it is not on the stack), then refreshes.
    void putOnTop(TDialogControllerBase* dialog);
    // Takes the dialog off the stack, then refreshes, also when it was not on it.
    void remove(TDialogControllerBase* dialog);
    // Applies the stack to the dialogs' visibility and to the event filters.
    void refresh();

signals:
    void dialogVisible(bool Visible);

protected:
    // Notes when the player last pressed a key and whether he typed at a dialog, holds back what he types on at a
    // dialog that went away, and keeps the keys with the dialog on top.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the player is busy with what the window shows, which the new top dialog would take away from him: he
    // holds a mouse button down on the shown dialog, he has a context menu open (over a dialog or over the game), or
    // he types into a field of the shown dialog while a dialog comes that he did not open.
    bool isPlayerBusy(const TDialogControllerBase* top) const;
    bool isPressHeldOnShownDialog() const;
    // The item of the dialog that the walk made visible last, while that dialog is on the stack; none otherwise.
    QQuickItem* shownDialogItem() const;
    // Whether the keys go to the shown dialog or to one of its controls.
    bool isFocusInShownDialog() const;
    bool isTypingInShownDialog() const;
    void applyVisibility();
    // A key that types a character: a letter, a digit, a sign or Space, without Ctrl, Alt or Meta.
    static bool typesCharacter(const QKeyEvent& key);
    // The keys belong to the dialog on top. An item that gets them other than from the player (by Tab or a click)
    // gives them back to it: a button of the dialog (or a choice box, which Space opens), so that Space and letters
    // typed at the dialog press nothing; an item of a hidden dialog or behind the dialogs, so that nothing the player
    // types at the dialog goes there. Tab goes round the dialog's controls and never leaves it.
    void keepKeysWithShownDialog(QQuickItem* item, Qt::FocusReason reason);

    std::vector<TDialogControllerBase*> m_dialogs;
    std::shared_ptr<input::TEventFilterManager> m_eventFilterManager;
    // The dialog whose items the walk made visible last; compared, never used once off the stack.
    TDialogControllerBase* m_shownDialog = nullptr;
    // Looks again for the end of what keeps the shown dialog in place.
    QTimer m_pressWait;
    QElapsedTimer m_sinceKeyPress;
    // The last key pressed typed a character at the shown dialog, and no click came since.
    bool m_typingAtDialog = false;
    // Typed characters are dropped until the player pauses, clicks or presses another key.
    bool m_holdingTypedKeys = false;
};

} // namespace quarn::gamewindow
