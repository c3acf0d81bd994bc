#pragma once
// The blinking frame with its text over one tutorial marker.

#include "gamewindow/tutorial/TTutorialMarkerHint.h"
#include "gamewindow/tutorial/TTutorialOverlayQuickItemController.h"

#include <QRectF>

namespace quarn::gamewindow {

class TTutorialOverlayItemController : public TTutorialOverlayQuickItemController {
    Q_OBJECT
public:
    using TTutorialOverlayQuickItemController::TTutorialOverlayQuickItemController;

    // Places the frame on whole pixels.
    void setRect(const QRectF& rect);
    QRectF rect() const;
    void setHintData(const TTutorialMarkerHint& hint);
};

} // namespace quarn::gamewindow
