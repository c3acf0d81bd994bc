/*
 * Holds one field's numbers and position while its QML item is still being created by the
 * incubator. Updates are stored at once, whether or not the item exists, and tryTakeItem, called
 * repeatedly, picks the item up when it is ready. From then on position changes go straight to the
 * item.
 */
#include "qmlcomponents/TNumericEffecstItemController.h"

#include "qmlcomponents/OverlayIncubation.h"

#include <QQmlIncubator>
#include <QQuickItem>

namespace quarn::worldmap {

TNumericEffecstItemController::TNumericEffecstItemController(
    std::unique_ptr<QQmlIncubator> incubator, QQuickItem* overlayItem)
    : m_incubator(std::move(incubator))
    , m_overlayItem(overlayItem)
{
}

TNumericEffecstItemController::~TNumericEffecstItemController()
{
    // Passes the incubator too, since the item may not have been taken yet.
    qmlcomponents::releaseOverlayItem(m_incubator, m_item);
}

QString TNumericEffecstItemController::getTextForIndex(int index) const
{
    // With two entries, indices 0 and 1 are read; -1 and 2 give an empty string.
    return index >= 0 && index < getItemCount() ? m_entries[static_cast<size_t>(index)].text : QString();
}

QColor TNumericEffecstItemController::getColorForIndex(int index) const
{
    return index >= 0 && index < getItemCount() ? m_entries[static_cast<size_t>(index)].colour : QColor();
}

double TNumericEffecstItemController::getEffectPercentForIndex(int index) const
{
    return index >= 0 && index < getItemCount() ? m_entries[static_cast<size_t>(index)].progress : 0.0;
}

void TNumericEffecstItemController::setPositionAndEntries(
    const QPoint& position, const std::vector<effects::TNumericalEffectOverlayEntry>& entries)
{
    bool changed = false;
    if (position != m_position) {
        m_position = position;
        if (m_item)
            m_item->setPosition(m_position);
        changed = true;
    }
    if (entries != m_entries) {
        m_entries = entries;
        changed = true;
    }
    if (changed)
        emit itemsChanged();
}

void TNumericEffecstItemController::tryTakeItem()
{
    if (m_item)
        return;
    m_item = qmlcomponents::takeIncubatedItem(m_incubator);
    if (!m_item)
        return;
    // Controller, overlay and position are set before the visual parent, so the item joins the
    // scene already connected and in place.
    m_item->setProperty("controller", QVariant::fromValue<QObject*>(this));
    m_item->setProperty("outerParent", QVariant::fromValue<QObject*>(m_overlayItem));
    m_item->setPosition(m_position);
    m_item->setParentItem(m_overlayItem);
}

} // namespace quarn::worldmap
