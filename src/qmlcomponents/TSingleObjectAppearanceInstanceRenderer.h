/*
 * Declares an item whose four QML properties are stored in an owned info object rather than in the
 * item. Setters pass the value on, and the info's change signals come back through connections
 * made in the constructor, which request a refresh and emit propertyChanged.
 */
#pragma once
// The QML item "SingleObjecAppearanceInstanceRenderer": draws one object, given by type id, count,
// liquid and hook direction, fitted into the item (item slots, dragged objects).

#include "qmlcomponents/TAppearanceInstanceRendererBase.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"
#include "renderer/TAppearanceInstanceSpriteScenegraphDrawCommand.h"
#include "worldmap/TWorldMapCamera.h"

namespace quarn::qmlcomponents {

// Owns the info object, the sprite and the camera; the camera exists only once the QML component
// is complete.
class TSingleObjectAppearanceInstanceRenderer : public TAppearanceInstanceRendererBase {
    Q_OBJECT
    Q_PROPERTY(int typeid READ getTypeId WRITE setTypeId NOTIFY propertyChanged)
    Q_PROPERTY(int cumulativeCount READ getCumulativeCount WRITE setCumulativeCount NOTIFY propertyChanged)
    Q_PROPERTY(quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ getLiquidType
            WRITE setLiquidType NOTIFY propertyChanged)
    Q_PROPERTY(quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            getHookDirection WRITE setHookDirection NOTIFY propertyChanged)
public:
    explicit TSingleObjectAppearanceInstanceRenderer(QQuickItem* parent = nullptr);
    ~TSingleObjectAppearanceInstanceRenderer() override;

    int getTypeId() const { return m_info->getTypeId(); }
    // Emits nothing itself: the notification comes from m_info's signals, which the constructor
    // relays. The other setters work the same way.
    void setTypeId(int typeId) { m_info->setTypeId(typeId); }
    int getCumulativeCount() const { return m_info->getCumulativeCount(); }
    void setCumulativeCount(int count) { m_info->setCumulativeCount(count); }
    TObjectAppearanceInstanceInfoQmlType::ELiquidType getLiquidType() const { return m_info->getLiquidType(); }
    void setLiquidType(TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType)
    {
        m_info->setLiquidType(liquidType);
    }
    TObjectAppearanceInstanceInfoQmlType::EHookDirection getHookDirection() const
    {
        return m_info->getHookDirection();
    }
    void setHookDirection(TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection)
    {
        m_info->setHookDirection(hookDirection);
    }

    std::vector<TAppearanceInstanceInfoQmlType*> appearanceInstanceInfos() const override;

signals:
    // Shared by all four properties, so a change of one makes QML read the bindings of the others
    // again too.
    void propertyChanged();

protected:
    void buildDrawCommands() override;
    void componentComplete() override;

private:
    ::shared::TQtConnectionManager m_infoConnections;
    // Created in the constructor's initialiser list, so the forwarding getters and setters can use
    // it without a null check.
    std::unique_ptr<TObjectAppearanceInstanceInfoQmlType> m_info;
    // Holds at most one sprite, refilled by each buildDrawCommands.
    std::vector<renderer::TAppearanceInstanceSpriteScenegraphDrawCommand> m_sprites;
    // Null until componentComplete.
    std::unique_ptr<worldmap::TWorldMapCamera> m_camera;
};

} // namespace quarn::qmlcomponents
