#pragma once
// The QML item "AppearanceInstanceRenderer": draws a list of objects and outfits placed in picture
// pixels (outfit pictures, the battle list, trackers), through a camera of its own that follows a
// given position or centres the picture and can shrink it to fit the item.

#include "qmlcomponents/TAppearanceInstanceRendererBase.h"
#include "renderer/TAppearanceInstanceSpriteScenegraphDrawCommand.h"
#include "worldmap/TWorldMapCamera.h"

#include <QPointer>
#include <QQmlListProperty>

namespace quarn::qmlcomponents {

class TAppearanceInstanceRenderer : public TAppearanceInstanceRendererBase {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<quarn::qmlcomponents::TAppearanceInstanceInfoQmlType> appearanceInstances READ
            getAppearanceInstances)
    Q_PROPERTY(QPoint cameraPosition READ getCameraPosition WRITE setCameraPosition NOTIFY rendererChanged)
    Q_PROPERTY(bool center READ getCenter WRITE setCenter NOTIFY rendererChanged)
    Q_PROPERTY(bool shrinkToFit READ getShrinkToFit WRITE setShrinkToFit NOTIFY rendererChanged)
public:
    explicit TAppearanceInstanceRenderer(QQuickItem* parent = nullptr);
    ~TAppearanceInstanceRenderer() override;

    QQmlListProperty<TAppearanceInstanceInfoQmlType> getAppearanceInstances();
    // Watches the info and draws it after the others; a null info is refused.
    void appendAppearanceInstance(TAppearanceInstanceInfoQmlType* info);
    void clearAppearanceInstances();

    QPoint getCameraPosition() const { return m_cameraPosition; }
    void setCameraPosition(const QPoint& position);
    bool getCenter() const { return m_center; }
    void setCenter(bool center);
    bool getShrinkToFit() const { return m_shrinkToFit; }
    void setShrinkToFit(bool shrinkToFit);

    std::vector<TAppearanceInstanceInfoQmlType*> appearanceInstanceInfos() const override;

    // The picture of a creature race for QML to list; owned by this renderer, not yet drawn.
    // Null without a storage or for a race the race tables do not hold.
    Q_INVOKABLE quarn::qmlcomponents::TAppearanceInstanceInfoQmlType* createAppearanceInstanceByRaceID(int RaceID);
    Q_INVOKABLE QString getRaceName(int RaceID) const;

signals:
    void appearancesChanged(quarn::qmlcomponents::TAppearanceInstanceRenderer* pAppearanceInstanceRenderer);

protected:
    void buildDrawCommands() override;
    void componentComplete() override;

private:
    // The picture an info adds, in drawing order.
    void appendRenderInfos(const TAppearanceInstanceInfoQmlType& info,
        std::vector<appearances::TAppearanceInstanceRenderInfo>& renderInfos) const;

    ::shared::TQtConnectionManager m_listConnections;
    // Not owned: an info that QML destroys while listed is passed over.
    std::vector<QPointer<TAppearanceInstanceInfoQmlType>> m_infos;
    std::vector<renderer::TAppearanceInstanceSpriteScenegraphDrawCommand> m_sprites;
    std::unique_ptr<worldmap::TWorldMapCamera> m_camera;
    QPoint m_cameraPosition;
    bool m_center = false;
    bool m_shrinkToFit = false;
};

} // namespace quarn::qmlcomponents
