/*
 * Feeds the pointer item with the centres of two marker overlays. setTrail only stores the ends
 * and the type; update has to follow it, and to be repeated whenever the overlays move.
 */
#include "gamewindow/tutorial/TTutorialOverlayMouseTrailAnimationController.h"

#include "gamewindow/tutorial/TTutorialOverlayItemController.h"

namespace quarn::gamewindow {

void TTutorialOverlayMouseTrailAnimationController::setTrail(std::weak_ptr<TTutorialOverlayItemController> source,
    std::weak_ptr<TTutorialOverlayItemController> destination, int animationType)
{
    // Held weakly so that the trail does not keep the overlay of a vanished marker alive.
    m_source = std::move(source);
    m_destination = std::move(destination);
    m_animationType = animationType;
}

void TTutorialOverlayMouseTrailAnimationController::update()
{
    QQuickItem* item = getItem();
    if (!item)
        return;
    // An end whose marker is gone keeps the point it had.
    if (const auto source = m_source.lock())
        item->setProperty("sourcePoint", source->rect().center());
    if (const auto destination = m_destination.lock())
        item->setProperty("destinationPoint", destination->rect().center());
    // Any type other than 1 or 2, such as 0 or 3, becomes "none".
    const char* const animation = m_animationType == 1 ? "draganddrop" : m_animationType == 2 ? "multiuse" : "none";
    item->setProperty("animationType", QString::fromLatin1(animation));
}

} // namespace quarn::gamewindow
