#include "qmlcomponents/TOutfitAppearanceInstanceQmlType.h"

#include "appearances/ColorTables.h"

namespace quarn::qmlcomponents {

namespace {

// Stores `value` and emits `changed` when it differs from what `member` holds.
template <typename T>
void assignAndAnnounce(
    TOutfitAppearanceInstanceQmlType* record, T& member, T value, void (TOutfitAppearanceInstanceQmlType::*changed)())
{
    if (member == value)
        return;
    member = value;
    emit(record->*changed)();
}

} // namespace

TOutfitAppearanceInstanceQmlType::TOutfitAppearanceInstanceQmlType(QObject* parent)
    : TAppearanceInstanceInfoQmlType(parent)
{
}

int TOutfitAppearanceInstanceQmlType::getAppearanceInstanceInfoKind() const
{
    return 1;
}

QColor TOutfitAppearanceInstanceQmlType::getHeadColor() const
{
    return appearances::getOutfitColor(m_headColorIndex);
}

void TOutfitAppearanceInstanceQmlType::setHeadColor(const QColor& color)
{
    setColorIndex(m_headColorIndex, color);
}

QColor TOutfitAppearanceInstanceQmlType::getTorsoColor() const
{
    return appearances::getOutfitColor(m_torsoColorIndex);
}

void TOutfitAppearanceInstanceQmlType::setTorsoColor(const QColor& color)
{
    setColorIndex(m_torsoColorIndex, color);
}

QColor TOutfitAppearanceInstanceQmlType::getLegsColor() const
{
    return appearances::getOutfitColor(m_legsColorIndex);
}

void TOutfitAppearanceInstanceQmlType::setLegsColor(const QColor& color)
{
    setColorIndex(m_legsColorIndex, color);
}

QColor TOutfitAppearanceInstanceQmlType::getDetailColor() const
{
    return appearances::getOutfitColor(m_detailColorIndex);
}

void TOutfitAppearanceInstanceQmlType::setDetailColor(const QColor& color)
{
    setColorIndex(m_detailColorIndex, color);
}

void TOutfitAppearanceInstanceQmlType::setFirstAddOn(bool addOn)
{
    assignAndAnnounce(this, m_firstAddOn, addOn, &TOutfitAppearanceInstanceQmlType::outfitConfigurationChanged);
}

void TOutfitAppearanceInstanceQmlType::setSecondAddOn(bool addOn)
{
    assignAndAnnounce(this, m_secondAddOn, addOn, &TOutfitAppearanceInstanceQmlType::outfitConfigurationChanged);
}

void TOutfitAppearanceInstanceQmlType::setLookDirection(ECreatureLookDirection direction)
{
    assignAndAnnounce(this, m_lookDirection, direction, &TOutfitAppearanceInstanceQmlType::outfitConfigurationChanged);
}

void TOutfitAppearanceInstanceQmlType::setMoving(bool moving)
{
    assignAndAnnounce(this, m_moving, moving, &TOutfitAppearanceInstanceQmlType::movingChanged);
}

void TOutfitAppearanceInstanceQmlType::setMovementSpeedInMillisecondsPerField(int milliseconds)
{
    assignAndAnnounce(this, m_movementSpeedInMillisecondsPerField, int32_t(milliseconds),
        &TOutfitAppearanceInstanceQmlType::movingChanged);
}

void TOutfitAppearanceInstanceQmlType::setMounted(bool mounted)
{
    assignAndAnnounce(this, m_mounted, mounted, &TOutfitAppearanceInstanceQmlType::mountedChanged);
}

void TOutfitAppearanceInstanceQmlType::setColorIndex(uint8_t& index, const QColor& color)
{
    assignAndAnnounce(this, index, appearances::findOutfitColorIndex(color),
        &TOutfitAppearanceInstanceQmlType::outfitConfigurationChanged);
}

} // namespace quarn::qmlcomponents
