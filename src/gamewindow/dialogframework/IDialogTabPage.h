#pragma once
// A page of a dialog with several tabs: it reads its data from the game session and refreshes
// itself whenever it becomes the visible tab.

#include <QObject>

#include <memory>

namespace quarn::game {
class IGameSession;
}

namespace quarn::gamewindow {

class IDialogTabPage : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The session whose storages the page reads; null when there is none.
    virtual void setGameSession(std::shared_ptr<game::IGameSession> session) = 0;

    // A dialog's tab switch: the shown page (if any) is hidden, then the next page (if any) shown. Says whether there
    // was a next page, that is, whether the dialog now shows a tab.
    static bool switchPages(IDialogTabPage* current, IDialogTabPage* next)
    {
        if (current)
            current->hideDialogTab();
        if (next)
            next->showDialogTab();
        return next != nullptr;
    }

public slots:
    // The page becomes the visible tab and refreshes itself.
    virtual void showDialogTab() = 0;
    // The page is no longer visible.
    virtual void hideDialogTab() = 0;
};

} // namespace quarn::gamewindow
