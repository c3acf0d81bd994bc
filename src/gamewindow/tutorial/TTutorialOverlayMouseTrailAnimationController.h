#pragma once
// The animated pointer that shows the player a drag from one marker to another, or a use of one
// object on another.

#include "gamewindow/tutorial/TTutorialOverlayQuickItemController.h"

#include <memory>

namespace quarn::gamewindow {

class TTutorialOverlayItemController;

class TTutorialOverlayMouseTrailAnimationController : public TTutorialOverlayQuickItemController {
    Q_OBJECT
public:
    using TTutorialOverlayQuickItemController::TTutorialOverlayQuickItemController;

    // 0 none, 1 drag and drop, 2 use on a target.
    void setTrail(std::weak_ptr<TTutorialOverlayItemController> source,
        std::weak_ptr<TTutorialOverlayItemController> destination, int animationType);
    // Moves the pointer's ends to the markers that are still shown and sets its animation.
    void update();

private:
    std::weak_ptr<TTutorialOverlayItemController> m_source;
    std::weak_ptr<TTutorialOverlayItemController> m_destination;
    int m_animationType = 0;
};

} // namespace quarn::gamewindow
