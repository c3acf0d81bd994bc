/*
 * Copies the displayed values out of an appearance instance and keeps no pointer to it, so later
 * changes to the instance show only after another setObject().
 */
#include "gamewindow/trade/TPlayerTradeObject.h"

#include <tuple>

namespace quarn::trade {

using qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

TPlayerTradeObject::TPlayerTradeObject(QObject* parent)
    : QObject(parent)
{
}

void TPlayerTradeObject::setSlotId(int32_t slotId)
{
    if (slotId == m_slotId)
        return;
    m_slotId = slotId;
    emit itemChanged();
}

void TPlayerTradeObject::setObject(const std::shared_ptr<appearances::TAppearanceInstance>& object)
{
    // make_tuple copies the values, so the result is a snapshot; a tuple of references would
    // compare the fields with themselves and find no change.
    const auto fields = [this] {
        return std::make_tuple(m_appearanceId, m_objectCount, m_objectUpgradeTier, m_liquidType, m_hookDirection);
    };
    const auto old = fields();
    // Id 0 stands for no object. The helpers below receive the pointer unchecked, even when it is
    // empty.
    m_appearanceId = object ? object->getAppearanceType().id : 0;
    m_objectCount = TObjectAppearanceInstanceInfoQmlType::getQmlCumulativeCount(object);
    m_liquidType = static_cast<uint8_t>(TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(object));
    m_hookDirection = static_cast<int32_t>(TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(object));
    m_objectUpgradeTier = TObjectAppearanceInstanceInfoQmlType::getQmlUpgradeTier(object);
    if (fields() != old)
        emit itemChanged();
}

} // namespace quarn::trade
