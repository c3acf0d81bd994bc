/*
 * Holds the caption and content of a help popup and places the popup near its target without
 * leaving the parent item. show publishes the texts and visibility first, then computes a place in
 * scene coordinates and maps it back to the parent. The placement itself is a pure calculation on
 * sizes and rectangles.
 */
#include "gamewindow/dialogframework/TLenshelpController.h"

#include <QQuickItem>

#include <algorithm>
#include <array>
#include <utility>

namespace quarn::gamewindow {

namespace {

// Kept free along each edge: a parent of 800 by 600 at the scene's origin leaves an area from (5,
// 5) to (795, 595).
constexpr qreal areaMargin = 5;

// A rectangle lies inside when cutting it to the area changes nothing.
bool liesInside(const QRectF& rectangle, const QRectF& area)
{
    const QRectF common = area.intersected(rectangle);
    // qFuzzyCompare is unreliable when a value is 0, hence the shift by 1.
    return qFuzzyCompare(common.x() + 1, rectangle.x() + 1) && qFuzzyCompare(common.y() + 1, rectangle.y() + 1)
        && qFuzzyCompare(common.width() + 1, rectangle.width() + 1)
        && qFuzzyCompare(common.height() + 1, rectangle.height() + 1);
}

// Cuts off what sticks out: in an area from 5 to 795, a target from 780 to 820 becomes 780 to 795.
// std::clamp requires that the area's left and top do not exceed its right and bottom.
QRectF clampedInto(const QRectF& target, const QRectF& area)
{
    const qreal left = std::clamp(target.left(), area.left(), area.right());
    const qreal right = std::clamp(target.right(), area.left(), area.right());
    const qreal top = std::clamp(target.top(), area.top(), area.bottom());
    const qreal bottom = std::clamp(target.bottom(), area.top(), area.bottom());
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

QPointF rounded(const QPointF& point)
{
    return QPointF(point.toPoint());
}

} // namespace

TLenshelpController::TLenshelpController(QQmlEngine* engine, QQuickItem* parentItem)
    : m_engine(engine)
    , m_parentItem(parentItem)
{
}

TLenshelpController::~TLenshelpController()
{
    hide();
    if (m_popupItem)
        m_popupItem->deleteLater();
}

// Example: area (5, 5) to (795, 595), target at (700, 100) sized 50 by 20, popup 200 by 100. To
// the right it would end at 950, so both right places fail; the left one, (500, 100), fits and is
// taken.
QPointF TLenshelpController::placeLenshelpPopup(const QSizeF& popupSize, const QRectF& area, const QRectF& target)
{
    const QRectF t = liesInside(target, area) ? target : clampedInto(target, area);
    const qreal w = popupSize.width();
    const qreal h = popupSize.height();
    const qreal left = t.left();
    const qreal top = t.top();
    const qreal right = t.right();
    const qreal bottom = t.bottom();
    // Top-left corners of the popup, in order of preference.
    const std::array<QPointF, 8> candidates = {
        QPointF(right, top), // right of the target, tops aligned
        QPointF(right, bottom - h), // right, bottoms aligned
        QPointF(left - w, top), // left, tops aligned
        QPointF(left - w, bottom - h), // left, bottoms aligned
        QPointF(left, top - h), // above, left edges aligned
        QPointF(right - w, top - h), // above, right edges aligned
        QPointF(left, bottom), // below, left edges aligned
        QPointF(right - w, bottom), // below, right edges aligned
    };
    for (const QPointF& candidate : candidates)
        if (liesInside(QRectF(candidate, popupSize), area))
            return rounded(candidate);
    // Beside or below the target at the area's edge, when there is room on that side.
    const std::array<std::pair<bool, QPointF>, 3> fallbacks = {
        std::pair { w < area.right() - right, QPointF(right, area.top()) },
        std::pair { w < left - area.left(), QPointF(left - w, area.top()) },
        std::pair { h < area.bottom() - bottom, QPointF(area.right() - w, bottom) },
    };
    // These help a popup too tall to align with the target: it starts at the area's top instead.
    // The last one sits flush with the right edge.
    for (const auto& [room, candidate] : fallbacks)
        if (room && liesInside(QRectF(candidate, popupSize), area))
            return rounded(candidate);
    // Nothing fits, so the popup may cover the target.
    return rounded(area.topLeft());
}

bool TLenshelpController::isLenshelpVisible() const
{
    return m_visible;
}

QString TLenshelpController::getCaption() const
{
    return m_caption;
}

QString TLenshelpController::getContent() const
{
    return m_content;
}

QRectF TLenshelpController::getTriggerRect() const
{
    return m_triggerRect;
}

QQuickItem* TLenshelpController::getPopupItem() const
{
    return m_popupItem;
}

QQuickItem* TLenshelpController::getParentItem() const
{
    return m_parentItem;
}

QQmlEngine* TLenshelpController::getEngine() const
{
    return m_engine;
}

// The destructor deletes the item set here last.
void TLenshelpController::setPopupItem(QQuickItem* popupItem)
{
    m_popupItem = popupItem;
}

// Takes the target in scene coordinates. Without a popup item, only the texts and visibility
// change.
void TLenshelpController::show(const QString& caption, const QString& content, const QRectF& target)
{
    m_caption = caption;
    m_content = content;
    emit contentChanged();
    if (!m_visible) {
        m_visible = true;
        emit lenshelpVisibleChanged();
    }
    if (!m_popupItem)
        return;
    m_triggerRect = target;
    const QRectF parentInScene = m_parentItem->mapRectToScene(m_parentItem->boundingRect());
    const QRectF area = parentInScene.adjusted(areaMargin, areaMargin, -areaMargin, -areaMargin);
    // The size is read after contentChanged, so a popup bound to the texts can already have
    // adapted to them.
    const QPointF place = placeLenshelpPopup(m_popupItem->size(), area, target);
    m_popupItem->setPosition(m_parentItem->mapFromScene(place));
}

// Visibility goes first, so the popup is not shown with emptied texts. contentChanged is emitted
// even when it was already hidden.
void TLenshelpController::hide()
{
    if (m_visible) {
        m_visible = false;
        emit lenshelpVisibleChanged();
    }
    m_caption.clear();
    m_content.clear();
    emit contentChanged();
}

} // namespace quarn::gamewindow
