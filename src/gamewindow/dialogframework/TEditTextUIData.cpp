/*
 * Works out the object properties from objectInstance on each call and stores nothing, so they
 * follow the object set last.
 */
#include "gamewindow/dialogframework/TEditTextUIData.h"

#include "appearances/TAppearanceType.h"
#include "appearances/TObjectAppearanceInstance.h"

namespace quarn::gamewindow {

using TObjectInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

// 0 means that there is no object; hasDisplaySprite relies on this.
uint TEditTextUIData::objectID() const
{
    return objectInstance ? objectInstance->getAppearanceType().id : 0;
}

uint TEditTextUIData::objectCount() const
{
    return TObjectInfo::getQmlCumulativeCount(objectInstance);
}

TObjectInfo::ELiquidType TEditTextUIData::liquidType() const
{
    return TObjectInfo::getQmlLiquidType(objectInstance);
}

TObjectInfo::EHookDirection TEditTextUIData::hookDirection() const
{
    return TObjectInfo::getQmlHookDirection(objectInstance);
}

} // namespace quarn::gamewindow
