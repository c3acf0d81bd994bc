/*
 * Stores a drawing request (type id and position) together with the measurements a renderer writes
 * back after creating the instance. Setters signal a real change, except the serial setter, which
 * signals even for the same number. The zoom factor is not stored but derived from sprite size and
 * content rectangle on each read.
 */
#include "qmlcomponents/TAppearanceInstanceInfoQmlType.h"

#include "appearances/TAppearanceInstance.h"

#include <algorithm>

namespace quarn::qmlcomponents {

TAppearanceInstanceInfoQmlType::TAppearanceInstanceInfoQmlType(QObject* parent)
    : QObject(parent)
{
}

void TAppearanceInstanceInfoQmlType::setTypeId(int typeId)
{
    if (typeId == m_typeId)
        return;
    m_typeId = typeId;
    emit typeIDChanged();
}

void TAppearanceInstanceInfoQmlType::setPosition(const QPoint& position)
{
    if (position == m_position)
        return;
    m_position = position;
    emit positionChanged();
}

void TAppearanceInstanceInfoQmlType::setInstanceSerial(int32_t serial)
{
    // Every instance the renderer builds for this record may be drawn at another size.
    m_instanceSerial = serial;
    emit spriteSizeChanged();
}

void TAppearanceInstanceInfoQmlType::setShift(const QPoint& shift)
{
    if (shift == m_shift)
        return;
    m_shift = shift;
    emit shiftChanged();
}

void TAppearanceInstanceInfoQmlType::setElevation(int elevation)
{
    if (elevation == m_elevation)
        return;
    m_elevation = elevation;
    emit elevationChanged();
}

void TAppearanceInstanceInfoQmlType::setSpriteSize(const QSize& size)
{
    if (size == m_spriteSize)
        return;
    m_spriteSize = size;
    emit spriteSizeChanged();
}

void TAppearanceInstanceInfoQmlType::setBoundingRect(const QRect& rect)
{
    if (rect == m_boundingRect)
        return;
    m_boundingRect = rect;
    // Shares the sprite size's signal because the zoom factor depends on both, so one signal
    // refreshes its bindings.
    emit spriteSizeChanged();
}

float TAppearanceInstanceInfoQmlType::getCalculatedScaleFactorForZoom() const
{
    const int width = m_boundingRect.width();
    const int height = m_boundingRect.height();
    if (width == 0 || height == 0)
        return 0.0f;
    // The tighter side decides: content of 32x16 in a 64x64 sprite gives min(64/16, 64/32) = 2.
    return std::min(float(m_spriteSize.height()) / float(height), float(m_spriteSize.width()) / float(width));
}

uint16_t TAppearanceInstanceInfoQmlType::getQmlAppearanceTypeId(
    std::shared_ptr<appearances::TAppearanceInstance> instance)
{
    return instance ? instance->getAppearanceType().id : 0;
}

} // namespace quarn::qmlcomponents
