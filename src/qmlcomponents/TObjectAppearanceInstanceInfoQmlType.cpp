/*
 * Serves QML in two ways. As an object it holds count, liquid and hook direction, and its setters
 * announce each real change through announceChange. Its static functions read the same kind of
 * values, and the upgrade tier, from an appearance instance by casting it to the matching class.
 * When the cast fails, as it also does for a null pointer, they return a default.
 */
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"

#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/THangableObjectAppearanceInstance.h"
#include "appearances/TLiquidObjectAppearanceInstance.h"
#include "appearances/TUpgradeableObjectAppearanceInstance.h"

#include <QtGlobal>

namespace quarn::qmlcomponents {

TObjectAppearanceInstanceInfoQmlType::TObjectAppearanceInstanceInfoQmlType(QObject* parent)
    : TAppearanceInstanceInfoQmlType(parent)
{
}

int TObjectAppearanceInstanceInfoQmlType::getAppearanceInstanceInfoKind() const
{
    // The outfit type returns 1 here; the number tells the two kinds apart.
    return 0;
}

void TObjectAppearanceInstanceInfoQmlType::setCumulativeCount(int count)
{
    // Assigning the same value emits nothing, so a binding that writes back the current value
    // triggers no further update.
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
    // The first signal refreshes the QML bindings of this type's own three properties; the second
    // is the inherited one, for listeners that know just the base type.
    emit propertyChanged();
    emit appearanceInstancePropertyChanged();
}

uint8_t TObjectAppearanceInstanceInfoQmlType::getQmlCumulativeCount(
    std::shared_ptr<appearances::TAppearanceInstance> instance)
{
    const auto cumulative = std::dynamic_pointer_cast<appearances::TCumulativeObjectAppearanceInstance>(instance);
    // An object that is not cumulative counts as a single piece, so the default is 1, not 0.
    return cumulative ? cumulative->getCount() : 1;
}

TObjectAppearanceInstanceInfoQmlType::ELiquidType TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(
    std::shared_ptr<appearances::TAppearanceInstance> instance)
{
    const auto liquid = std::dynamic_pointer_cast<appearances::TLiquidObjectAppearanceInstance>(instance);
    if (!liquid)
        return ELiquidType::EMPTY;
    // The enumerators run from 0 without gaps, so _ELiquidType_AfterLast is 19: 18 gives INK,
    // while 19 is logged and gives EMPTY. A new liquid must go before that end marker.
    const auto value = static_cast<uint8_t>(liquid->getLiquid());
    // Called from property getters, where an exception would cross a meta-call: show no liquid.
    if (value >= static_cast<uint8_t>(ELiquidType::_ELiquidType_AfterLast)) {
        qWarning("Liquid type %u has no picture; shown as empty", unsigned(value));
        return ELiquidType::EMPTY;
    }
    return static_cast<ELiquidType>(value);
}

TObjectAppearanceInstanceInfoQmlType::EHookDirection TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(
    std::shared_ptr<appearances::TAppearanceInstance> instance)
{
    const auto hangable = std::dynamic_pointer_cast<appearances::THangableObjectAppearanceInstance>(instance);
    if (!hangable)
        return EHookDirection::NONE;
    const int32_t value = hangable->getHookDirection();
    // The value is signed, so both ends are checked: 2 gives EAST, while -1 and 3 are logged and
    // give NONE.
    if (value < 0 || value >= static_cast<int32_t>(EHookDirection::_EHookDirection_AfterLast)) {
        qWarning("Hook direction %d is unknown; shown as none", int(value));
        return EHookDirection::NONE;
    }
    return static_cast<EHookDirection>(value);
}

uint8_t TObjectAppearanceInstanceInfoQmlType::getQmlUpgradeTier(
    std::shared_ptr<appearances::TAppearanceInstance> instance)
{
    const auto upgradeable = appearances::castToUpgradeableObject(instance);
    return upgradeable ? upgradeable->getTier() : 0;
}

} // namespace quarn::qmlcomponents
