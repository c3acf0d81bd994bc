#pragma once
// The open dialogs in the order they were last shown: only the top one is visible, and while
// any is open the input event filters are in dialog mode.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

namespace quarn::input {
class TEventFilterManager;
}

namespace quarn::gamewindow {

class TDialogControllerBase;

class TDialogStackController : public QObject {
    Q_OBJECT
public:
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
    // Notes when the player last pressed a key.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the player is busy with what the window shows, which the new top dialog would take away from him: he
    // holds a mouse button down on the shown dialog, he has a context menu open (over a dialog or over the game), or
    // he types into a field of the shown dialog while a dialog comes that he did not open.
    bool isPlayerBusy(const TDialogControllerBase* top) const;
    bool isPressHeldOnShownDialog() const;
    bool isTypingInShownDialog() const;
    void applyVisibility();

    std::vector<TDialogControllerBase*> m_dialogs;
    std::shared_ptr<input::TEventFilterManager> m_eventFilterManager;
    // The dialog whose items the walk made visible last; compared, never used once off the stack.
    TDialogControllerBase* m_shownDialog = nullptr;
    // Looks again for the end of what keeps the shown dialog in place.
    QTimer m_pressWait;
    QElapsedTimer m_sinceKeyPress;
};

} // namespace quarn::gamewindow
