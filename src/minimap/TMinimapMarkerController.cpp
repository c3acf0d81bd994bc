/*
 * Takes over one item from a QML creation that may finish before or after construction. A position
 * set earlier is stored and applied once the item arrives.
 */
#include "minimap/TMinimapMarkerController.h"

#include "minimap/TMinimapMarkerQmlRenderInfo.h"
#include "qmlcomponents/TQmlIncubatorWithCallbackOnReady.h"

#include <QQuickItem>

namespace quarn::minimap {

TMinimapMarkerController::TMinimapMarkerController(
    std::shared_ptr<qmlcomponents::TQmlIncubatorWithCallbackOnReady> incubator, QQuickItem* parentItem)
    : m_incubator(std::move(incubator))
    , m_parentItem(parentItem)
    , m_renderInfo(std::make_shared<TMinimapMarkerQmlRenderInfo>())
{
    if (!m_incubator)
        return;
    if (m_incubator->isReady())
        onIncubatorReady();
    else
        m_incubator->onReadyCallback = [this] { onIncubatorReady(); };
}

TMinimapMarkerController::~TMinimapMarkerController()
{
    // A ready incubator's object is already ours; clearing only stops a creation still running.
    if (m_incubator) {
        // Replaced before clearing, so that a status change caused by it cannot call back into
        // this object during destruction.
        m_incubator->onReadyCallback = [] {};
        m_incubator->clear();
    }
    if (m_item) {
        m_item->setVisible(false);
        m_item->deleteLater();
    }
}

void TMinimapMarkerController::onIncubatorReady()
{
    if (m_item || !m_incubator)
        return;
    // The incubator is kept until this controller goes: this runs inside its status change.
    QObject* created = m_incubator->object();
    m_item = qobject_cast<QQuickItem*>(created);
    if (!m_item) {
        // An object that is not a visual item is of no use here and is deleted, as this controller
        // owns it.
        delete created;
        return;
    }
    // Set before the parent, so that the item has its data when it joins the overlay.
    m_item->setProperty("minimapMarkerInfo", QVariant::fromValue(static_cast<QObject*>(m_renderInfo.get())));
    m_item->setParentItem(m_parentItem);
    placeItem();
}

void TMinimapMarkerController::setPosition(int x, int y)
{
    m_x = x;
    m_y = y;
    placeItem();
}

void TMinimapMarkerController::placeItem()
{
    if (!m_item)
        return;
    // The point (100, 40) puts the item's top left corner at (94, 34).
    const QPointF target(m_x - itemHalfSide, m_y - itemHalfSide);
    // QPointF compares fuzzily.
    if (m_item->position() != target)
        m_item->setPosition(target);
}

} // namespace quarn::minimap
