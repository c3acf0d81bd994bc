#pragma once
// The QML element "NumericalEffectOverlay" laid over the world map: one item per field that
// has rising numbers, kept over its field every frame and fed with that field's numbers.

#include "shared/TWorldMapCoordinate.h"

#include <QQuickItem>

#include <map>
#include <memory>

class QQmlComponent;

namespace quarn::effects {
class TNumericalEffectRenderProvider;
}
namespace quarn::game {
class IGameSession;
}
namespace quarn::worldmap {
class TRenderVolumeProvider;
class TWorldMapCamera;
class TWorldMapStorage;
} // namespace quarn::worldmap

namespace quarn::worldmap {

class TNumericEffecstItemController;

class TNumericalEffectOverlayQuickItem : public QQuickItem {
    Q_OBJECT

public:
    explicit TNumericalEffectOverlayQuickItem(QQuickItem* parent = nullptr);
    ~TNumericalEffectOverlayQuickItem() override;

    // Takes the session's objects; loads the template once (a broken one leaves the overlay empty).
    void setGameSession(const std::shared_ptr<game::IGameSession>& session);
    const std::map<worldmap::TWorldMapCoordinate, std::shared_ptr<TNumericEffecstItemController>>&
    getControllers() const
    {
        return m_controllers;
    }

public slots:
    void updateNumericalEffects();

protected:
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    std::map<worldmap::TWorldMapCoordinate, std::shared_ptr<TNumericEffecstItemController>> m_controllers;
    std::unique_ptr<QQmlComponent> m_component;
    bool m_ready = false;
    std::shared_ptr<effects::TNumericalEffectRenderProvider> m_renderProvider;
    std::shared_ptr<worldmap::TRenderVolumeProvider> m_renderVolumeProvider;
    std::shared_ptr<worldmap::TWorldMapCamera> m_camera;
    std::shared_ptr<worldmap::TWorldMapStorage> m_worldMapStorage;
};

} // namespace quarn::worldmap
