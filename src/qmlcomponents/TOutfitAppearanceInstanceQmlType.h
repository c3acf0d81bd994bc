#pragma once
// A creature outfit for an appearance renderer to draw: its four colours, two
// add-ons, look direction, walking animation and mount.

#include "appearances/TOutfitConfiguration.h"
#include "qmlcomponents/TAppearanceInstanceInfoQmlType.h"

#include <QColor>

#include <cstdint>

namespace quarn::qmlcomponents {

class TOutfitAppearanceInstanceQmlType : public TAppearanceInstanceInfoQmlType {
    Q_OBJECT
    Q_PROPERTY(QColor headColor READ getHeadColor WRITE setHeadColor NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(QColor torsoColor READ getTorsoColor WRITE setTorsoColor NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(QColor legsColor READ getLegsColor WRITE setLegsColor NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(QColor detailColor READ getDetailColor WRITE setDetailColor NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(bool firstAddOn READ hasFirstAddOn WRITE setFirstAddOn NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(bool secondAddOn READ hasSecondAddOn WRITE setSecondAddOn NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(ECreatureLookDirection lookDirection READ getLookDirection WRITE setLookDirection NOTIFY
            outfitConfigurationChanged)
    Q_PROPERTY(bool moving READ isMoving WRITE setMoving NOTIFY movingChanged)
    Q_PROPERTY(int movementSpeedInMillisecondsPerField READ getMovementSpeedInMillisecondsPerField WRITE
            setMovementSpeedInMillisecondsPerField NOTIFY movingChanged)
    Q_PROPERTY(bool mounted READ isMounted WRITE setMounted NOTIFY mountedChanged)
public:
    enum class ECreatureLookDirection : uint8_t { NORTH, EAST, SOUTH, WEST, _ECreatureLookDirection_AfterLast };
    Q_ENUM(ECreatureLookDirection)

    explicit TOutfitAppearanceInstanceQmlType(QObject* parent = nullptr);

    int getAppearanceInstanceInfoKind() const override;

    // The colours are kept as outfit colour indices; a colour that is not in the
    // outfit colour table is stored as the index the table's search gives it.
    QColor getHeadColor() const;
    void setHeadColor(const QColor& color);
    QColor getTorsoColor() const;
    void setTorsoColor(const QColor& color);
    QColor getLegsColor() const;
    void setLegsColor(const QColor& color);
    QColor getDetailColor() const;
    void setDetailColor(const QColor& color);
    uint8_t getHeadColorIndex() const { return m_headColorIndex; }
    uint8_t getTorsoColorIndex() const { return m_torsoColorIndex; }
    uint8_t getLegsColorIndex() const { return m_legsColorIndex; }
    uint8_t getDetailColorIndex() const { return m_detailColorIndex; }

    // The colour indices and add-ons as an outfit instance is made with them.
    appearances::TOutfitConfiguration getOutfitConfiguration() const;
    // Takes over an instance's colour indices and add-ons and announces the new look.
    void setOutfitConfiguration(const appearances::TOutfitConfiguration& configuration);

    bool hasFirstAddOn() const { return m_firstAddOn; }
    void setFirstAddOn(bool addOn);
    bool hasSecondAddOn() const { return m_secondAddOn; }
    void setSecondAddOn(bool addOn);
    ECreatureLookDirection getLookDirection() const { return m_lookDirection; }
    void setLookDirection(ECreatureLookDirection direction);

    bool isMoving() const { return m_moving; }
    void setMoving(bool moving);
    int getMovementSpeedInMillisecondsPerField() const { return m_movementSpeedInMillisecondsPerField; }
    void setMovementSpeedInMillisecondsPerField(int milliseconds);
    bool isMounted() const { return m_mounted; }
    void setMounted(bool mounted);

    // What QML shows of an outfit instance: a customizable outfit's colours and add-ons;
    // black and no add-ons for any other instance, or none.
    static QColor getOutfitHeadColor(std::shared_ptr<appearances::TAppearanceInstance> instance);
    static QColor getOutfitTorsoColor(std::shared_ptr<appearances::TAppearanceInstance> instance);
    static QColor getOutfitLegsColor(std::shared_ptr<appearances::TAppearanceInstance> instance);
    static QColor getOutfitDetailColor(std::shared_ptr<appearances::TAppearanceInstance> instance);
    static bool hasOutfitFirstAddOn(std::shared_ptr<appearances::TAppearanceInstance> instance);
    static bool hasOutfitSecondAddOn(std::shared_ptr<appearances::TAppearanceInstance> instance);

signals:
    void outfitConfigurationChanged();
    void movingChanged();
    void mountedChanged();

private:
    void setColorIndex(uint8_t& index, const QColor& color);

    uint8_t m_headColorIndex = 0;
    uint8_t m_torsoColorIndex = 0;
    uint8_t m_legsColorIndex = 0;
    uint8_t m_detailColorIndex = 0;
    bool m_firstAddOn = false;
    bool m_secondAddOn = false;
    ECreatureLookDirection m_lookDirection = ECreatureLookDirection::SOUTH;
    bool m_moving = false;
    int32_t m_movementSpeedInMillisecondsPerField = 1000;
    bool m_mounted = false;
};

} // namespace quarn::qmlcomponents
