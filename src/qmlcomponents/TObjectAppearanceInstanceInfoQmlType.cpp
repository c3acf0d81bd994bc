#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"

namespace quarn::qmlcomponents {

TObjectAppearanceInstanceInfoQmlType::TObjectAppearanceInstanceInfoQmlType(QObject* parent)
    : TAppearanceInstanceInfoQmlType(parent)
{
}

int TObjectAppearanceInstanceInfoQmlType::getAppearanceInstanceInfoKind() const
{
    return 0;
}

void TObjectAppearanceInstanceInfoQmlType::setCumulativeCount(int count)
{
    if (count == m_cumulativeCount)
        return;
    m_cumulativeCount = count;
    announceChange();
}

void TObjectAppearanceInstanceInfoQmlType::setLiquidType(ELiquidType liquidType)
{
    if (liquidType == m_liquidType)
        return;
    m_liquidType = liquidType;
    announceChange();
}

void TObjectAppearanceInstanceInfoQmlType::setHookDirection(EHookDirection hookDirection)
{
    if (hookDirection == m_hookDirection)
        return;
    m_hookDirection = hookDirection;
    announceChange();
}

void TObjectAppearanceInstanceInfoQmlType::announceChange()
{
    emit propertyChanged();
    emit appearanceInstancePropertyChanged();
}

} // namespace quarn::qmlcomponents
