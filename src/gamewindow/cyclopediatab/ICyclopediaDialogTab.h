#pragma once
// A tab of the cyclopedia dialog: besides a tab page's session and visibility, it hands out its present
// state for the dialog's back navigation and returns to such a state.

#include "gamewindow/dialogframework/IDialogTabPage.h"
#include "gamewindow/cyclopediatab/TCyclopediaDialogContext.h"

namespace quarn::gamewindow {

class ICyclopediaDialogTab : public IDialogTabPage {
    Q_OBJECT
public:
    using IDialogTabPage::IDialogTabPage;

    // The tab's state as its own alternative; works while the tab is visible, also without a session.
    virtual TCyclopediaDialogContext currentContext() const = 0;

public slots:
    // Called right after the tab became visible, only with the tab's own alternative; a tab rejects
    // another one (most throw std::invalid_argument "Invalid cyclopedia context type.").
    virtual void restoreContext(quarn::gamewindow::TCyclopediaDialogContext context) = 0;
};

} // namespace quarn::gamewindow
