#include "qmlcomponents/TCreatureHUDController.h"

#include "qmlcomponents/OverlayIncubation.h"
#include "qmlcomponents/TCreatureHUDQmlRenderInfo.h"

#include <QQmlIncubator>
#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace quarn::worldmap {

namespace {

// The player's own display lies above every other.
constexpr double playerHudZ = 9999;

} // namespace

TCreatureHUDController::TCreatureHUDController(std::unique_ptr<QQmlIncubator> incubator, QQuickItem* overlayItem)
    : m_incubator(std::move(incubator))
    , m_overlayItem(overlayItem)
    , m_renderInfo(std::make_shared<TCreatureHUDQmlRenderInfo>())
{
    if (m_incubator && m_incubator->isReady())
        refreshItem();
}

TCreatureHUDController::~TCreatureHUDController()
{
    qmlcomponents::releaseOverlayItem(m_incubator, m_item);
}

void TCreatureHUDController::setInfo(const renderer::TCreatureHUDInfo& info, const QRectF& rectangle)
{
    m_info = info;
    m_rectangle = rectangle;
}

void TCreatureHUDController::refreshItem()
{
    const bool newItem = !m_item;
    if (newItem) {
        m_item = qmlcomponents::takeIncubatedItem(m_incubator);
        if (!m_item)
            return;
        m_name = m_item->findChild<QQuickItem*>(QStringLiteral("creatureName"));
        m_bars = m_item->findChild<QQuickItem*>(QStringLiteral("creatureHUDBars"));
        m_anchorX = m_item->property("anchorPoint").toPointF().x();
        m_upperMargins = m_item->property("upperMargins").toReal();
    }
    // A new item gets the creature's values and its place before it joins the overlay: its bindings then run with
    // them once, not first with the render info's defaults and again with the creature's values.
    m_renderInfo->setInfo(m_info);
    if (newItem)
        m_item->setProperty("creatureHUDInfo", QVariant::fromValue<QObject*>(m_renderInfo.get()));
    if (m_info.isPlayer != m_lastPlayerFlag) {
        m_lastPlayerFlag = m_info.isPlayer;
        m_item->setProperty("z", m_info.isPlayer ? playerHudZ : 0.0);
    }
    const QPointF position(
        std::floor(m_rectangle.x() + m_rectangle.width() * 0.5 - 16 + 0.5), std::floor(m_rectangle.y()));
    if (position != m_item->position())
        m_item->setPosition(position);
    if (newItem)
        m_item->setParentItem(m_overlayItem);
}

QRectF TCreatureHUDController::getAskedNameArea() const
{
    if (!m_item || !m_name || !m_bars || !m_item->isVisible() || !m_name->isVisible())
        return {};
    const qreal width = m_name->width();
    const qreal height = m_name->height();
    const qreal centred = m_item->x() + m_anchorX - width / 2;
    return QRectF(std::max(0.0, std::min(centred, m_overlayItem->width() - width)),
        std::max(0.0, m_item->y() + m_bars->y() - height - m_upperMargins), width, height);
}

QRectF TCreatureHUDController::getBarsArea() const
{
    if (!m_item || !m_bars || !m_item->isVisible() || !m_bars->isVisible())
        return {};
    return QRectF(m_item->position() + m_bars->position(), m_bars->size());
}

// Done by the overlay rather than by bindings on the item's place: those would run for every display that moves, and
// most move every frame. A name moves with its item and is touched only when its place over the item changes.
void TCreatureHUDController::placeNameAt(const QPointF& place)
{
    if (!m_item || !m_name)
        return;
    const QPointF overItem = place - m_item->position();
    if (overItem != m_name->position())
        m_name->setPosition(overItem);
}

} // namespace quarn::worldmap
