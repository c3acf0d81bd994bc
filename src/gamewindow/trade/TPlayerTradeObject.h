/*
 * Holds one slot's display values for QML, filled through the two setters. All properties share
 * itemChanged, so a single emission makes QML read the whole slot again, whichever value changed.
 */
#pragma once
// One object of a side of a trade between players, as the trade widget's slot shows it.

#include "appearances/TAppearanceInstance.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace quarn::trade {

class TPlayerTradeObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint slotID READ slotID NOTIFY itemChanged)
    Q_PROPERTY(uint appearanceID READ appearanceID NOTIFY itemChanged)
    Q_PROPERTY(uint objectCount READ objectCount NOTIFY itemChanged)
    Q_PROPERTY(uint objectUpgradeTier READ objectUpgradeTier NOTIFY itemChanged)
    Q_PROPERTY(quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType NOTIFY
            itemChanged)
    Q_PROPERTY(quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            hookDirection NOTIFY itemChanged)

public:
    using ELiquidType = qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType;
    using EHookDirection = qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection;

    // Without a parent the creator has to delete the object.
    explicit TPlayerTradeObject(QObject* parent = nullptr);

    // An unchanged id is not announced; since the id starts at 0, setting 0 on a new object sends
    // no signal.
    void setSlotId(int32_t slotId);
    // Takes what the slot shows of the object (none shows nothing); announces it once when anything changed.
    void setObject(const std::shared_ptr<appearances::TAppearanceInstance>& object);

    // The id is stored signed but read unsigned, so it must not be negative: -1 would read as
    // 4294967295.
    uint slotID() const { return static_cast<uint>(m_slotId); }
    uint appearanceID() const { return m_appearanceId; }
    uint objectCount() const { return m_objectCount; }
    uint objectUpgradeTier() const { return m_objectUpgradeTier; }
    // Turns the stored byte back into the enum, which works only for enum values from 0 to 255.
    ELiquidType liquidType() const { return static_cast<ELiquidType>(m_liquidType); }
    EHookDirection hookDirection() const { return static_cast<EHookDirection>(m_hookDirection); }

signals:
    void itemChanged();

private:
    int32_t m_slotId = 0;
    uint16_t m_appearanceId = 0;
    // One until the first setObject(), although the appearance id is still 0 then; one byte holds
    // counts up to 255.
    uint8_t m_objectCount = 1;
    uint8_t m_objectUpgradeTier = 0;
    uint8_t m_liquidType = 0;
    int32_t m_hookDirection = 0;
};

} // namespace quarn::trade
