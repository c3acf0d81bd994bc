/*
 * Holds the item through a QPointer, so the destructor does nothing if the item has already been
 * deleted elsewhere.
 */
#include "gamewindow/tutorial/TTutorialOverlayQuickItemController.h"

namespace quarn::gamewindow {

TTutorialOverlayQuickItemController::TTutorialOverlayQuickItemController(QQuickItem* item)
    : m_item(item)
{
}

TTutorialOverlayQuickItemController::~TTutorialOverlayQuickItemController()
{
    if (!m_item)
        return;
    m_item->setParentItem(nullptr);
    m_item->deleteLater();
}

} // namespace quarn::gamewindow
