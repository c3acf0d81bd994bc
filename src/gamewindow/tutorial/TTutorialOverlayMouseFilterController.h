#pragma once
// One rectangle that catches the mouse beside the tutorial's markers, so that only they take clicks.

#include "gamewindow/tutorial/TTutorialOverlayQuickItemController.h"

namespace quarn::gamewindow {

class TTutorialOverlayMouseFilterController : public TTutorialOverlayQuickItemController {
    Q_OBJECT
public:
    using TTutorialOverlayQuickItemController::TTutorialOverlayQuickItemController;
};

} // namespace quarn::gamewindow
