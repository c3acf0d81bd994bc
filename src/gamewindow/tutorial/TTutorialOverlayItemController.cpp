/*
 * Passes position and hint to the Quick item and reads its geometry back for the mouse trail;
 * without an item the setters do nothing and the rectangle is empty.
 */
#include "gamewindow/tutorial/TTutorialOverlayItemController.h"

#include <cmath>

namespace quarn::gamewindow {

void TTutorialOverlayItemController::setRect(const QRectF& rect)
{
    if (QQuickItem* item = getItem()) {
        item->setSize(QSizeF(std::floor(rect.width()), std::floor(rect.height())));
        item->setPosition(QPointF(std::floor(rect.x()), std::floor(rect.y())));
    }
}

QRectF TTutorialOverlayItemController::rect() const
{
    const QQuickItem* item = getItem();
    return item ? QRectF(item->position(), item->boundingRect().size()) : QRectF();
}

void TTutorialOverlayItemController::setHintData(const TTutorialMarkerHint& hint)
{
    if (QQuickItem* item = getItem()) {
        // The names have to match the item's own properties, because setProperty accepts an
        // unknown name without an error.
        item->setProperty("htmlText", hint.text);
        item->setProperty("caption", qtTrId("tutorial_hint_caption"));
        item->setProperty("showBorder", hint.showBorder);
        item->setProperty("textAnchor", hint.textAnchor);
    }
}

} // namespace quarn::gamewindow
