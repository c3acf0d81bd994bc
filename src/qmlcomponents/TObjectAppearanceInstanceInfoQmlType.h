#pragma once
// An object (item) for an appearance renderer to draw: its type id with its count,
// liquid and hook direction.

#include "qmlcomponents/TAppearanceInstanceInfoQmlType.h"

#include <cstdint>

namespace quarn::qmlcomponents {

class TObjectAppearanceInstanceInfoQmlType : public TAppearanceInstanceInfoQmlType {
    Q_OBJECT
    Q_PROPERTY(int cumulativeCount READ getCumulativeCount WRITE setCumulativeCount NOTIFY propertyChanged)
    Q_PROPERTY(ELiquidType liquidType READ getLiquidType WRITE setLiquidType NOTIFY propertyChanged)
    Q_PROPERTY(EHookDirection hookDirection READ getHookDirection WRITE setHookDirection NOTIFY propertyChanged)
public:
    enum class ELiquidType : uint8_t {
        EMPTY,
        WATER,
        WINE,
        BEER,
        MUD,
        BLOOD,
        SLIME,
        OIL,
        URINE,
        MILK,
        MANAFLUID,
        LIFEFLUID,
        LEMONADE,
        RUM,
        FRUIT_JUICE,
        COCONUT_MILK,
        MEAD,
        TEA,
        INK,
        _ELiquidType_AfterLast
    };
    Q_ENUM(ELiquidType)

    enum class EHookDirection : int32_t { NONE, SOUTH, EAST, _EHookDirection_AfterLast };
    Q_ENUM(EHookDirection)

    explicit TObjectAppearanceInstanceInfoQmlType(QObject* parent = nullptr);

    int getAppearanceInstanceInfoKind() const override;

    int getCumulativeCount() const { return m_cumulativeCount; }
    void setCumulativeCount(int count);
    ELiquidType getLiquidType() const { return m_liquidType; }
    void setLiquidType(ELiquidType liquidType);
    EHookDirection getHookDirection() const { return m_hookDirection; }
    void setHookDirection(EHookDirection hookDirection);

    // What QML shows of an object instance; an instance of another kind, or none,
    // gives the value of an object without that property.
    static uint8_t getQmlCumulativeCount(std::shared_ptr<appearances::TAppearanceInstance> instance);
    // Throw std::invalid_argument for a value outside the enumeration.
    static ELiquidType getQmlLiquidType(std::shared_ptr<appearances::TAppearanceInstance> instance);
    static EHookDirection getQmlHookDirection(std::shared_ptr<appearances::TAppearanceInstance> instance);
    static uint8_t getQmlUpgradeTier(std::shared_ptr<appearances::TAppearanceInstance> instance);

signals:
    void propertyChanged();

private:
    void announceChange();

    int32_t m_cumulativeCount = 0;
    ELiquidType m_liquidType = ELiquidType::EMPTY;
    EHookDirection m_hookDirection = EHookDirection::NONE;
};

} // namespace quarn::qmlcomponents
