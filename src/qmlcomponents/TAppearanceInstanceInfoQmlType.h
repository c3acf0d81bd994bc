#pragma once
// What QML tells an appearance renderer to draw (an object or an outfit) and what
// the renderer reports back about the drawing; also turns appearance instances
// into the values that QML-facing records show.

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <memory>

namespace quarn::appearances {
class TAppearanceInstance;
}

namespace quarn::qmlcomponents {

class TAppearanceInstanceInfoQmlType : public QObject {
    Q_OBJECT
    Q_PROPERTY(int typeid READ getTypeId WRITE setTypeId NOTIFY typeIDChanged)
    Q_PROPERTY(QPoint position READ getPosition WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(QPoint shift READ getShift NOTIFY shiftChanged)
    Q_PROPERTY(int elevation READ getElevation NOTIFY elevationChanged)
    Q_PROPERTY(QSize spriteSize READ getSpriteSize NOTIFY spriteSizeChanged)
    Q_PROPERTY(QRect boundingRect READ getBoundingRect NOTIFY spriteSizeChanged)
    Q_PROPERTY(float calculatedScaleFactorForZoom READ getCalculatedScaleFactorForZoom NOTIFY spriteSizeChanged)
public:
    explicit TAppearanceInstanceInfoQmlType(QObject* parent = nullptr);

    // 0 for objects, 1 for outfits.
    virtual int getAppearanceInstanceInfoKind() const = 0;

    int getTypeId() const { return m_typeId; }
    void setTypeId(int typeId);
    QPoint getPosition() const { return m_position; }
    void setPosition(const QPoint& position);

    // Reported by the renderer that shows this record.
    int32_t getInstanceSerial() const { return m_instanceSerial; }
    void setInstanceSerial(int32_t serial);
    QPoint getShift() const { return m_shift; }
    void setShift(const QPoint& shift);
    int getElevation() const { return m_elevation; }
    void setElevation(int elevation);
    QSize getSpriteSize() const { return m_spriteSize; }
    void setSpriteSize(const QSize& size);
    QRect getBoundingRect() const { return m_boundingRect; }
    void setBoundingRect(const QRect& rect);

    // How much the drawn content can grow to fill its sprite; 0 without content.
    float getCalculatedScaleFactorForZoom() const;

    // The id of the instance's appearance type; 0 without an instance.
    static uint16_t getQmlAppearanceTypeId(std::shared_ptr<appearances::TAppearanceInstance> instance);

signals:
    void typeIDChanged();
    void spriteSizeChanged();
    void positionChanged();
    // A property that changes the drawn picture, other than the type id, changed.
    void appearanceInstancePropertyChanged();
    void drawOnlySilhouetteChanged();
    void shiftChanged();
    void elevationChanged();

private:
    int32_t m_instanceSerial = 0;
    int32_t m_typeId = 0;
    QPoint m_position;
    QSize m_spriteSize;
    QRect m_boundingRect;
    QPoint m_shift;
    int32_t m_elevation = 0;
};

} // namespace quarn::qmlcomponents
