#pragma once
// The QML item "MinimapRenderer": draws the map of the cyclopedia through the draw commands that its
// provider builds from its render info storage, writes the names of the areas in view over it, and
// keeps the character's map options (markers, passages, houses, shading, satellite view) in step.

#include "cyclopedia/data/TAreaData.h"
#include "renderer/TScenegraphDrawCommandsRendererQuickItem.h"
#include "shared/TQtConnectionManager.h"

#include <QList>

#include <map>
#include <memory>

class QQmlComponent;

namespace quarn::cyclopedia {
class TCyclopediaMapCharacterConfigurationStorage;
}
namespace quarn::game {
class IGameSession;
}
namespace quarn::minimap {
class TMinimapRenderInfoStorage;
class TMinimapRendererScenegraphDrawCommandProvider;
} // namespace quarn::minimap

namespace quarn::qmlcomponents {

class TAreaCaptionController;
class TWorldMapCameraQmlType;

class TMinimapRendererQuickItem : public renderer::TScenegraphDrawCommandsRendererQuickItem {
    Q_OBJECT
    Q_PROPERTY(quarn::qmlcomponents::TWorldMapCameraQmlType* camera READ getCamera CONSTANT)
    Q_PROPERTY(bool showExploreOverlay READ getShowExploreOverlay WRITE setShowExploreOverlay NOTIFY propertyChanged)
    Q_PROPERTY(bool showAreaCaptions READ getShowAreaCaptions WRITE setShowAreaCaptions NOTIFY propertyChanged)
    Q_PROPERTY(bool showZones READ getShowZones WRITE setShowZones NOTIFY propertyChanged)
    Q_PROPERTY(int levelSeparator READ getLevelSeparator WRITE setLevelSeparator NOTIFY propertyChanged)
    Q_PROPERTY(bool showNPCMarkers READ getShowNPCMarkers WRITE setShowNPCMarkers NOTIFY propertyChanged)
    Q_PROPERTY(bool showPassages READ getShowPassages WRITE setShowPassages NOTIFY propertyChanged)
    Q_PROPERTY(bool showHouses READ getShowHouses WRITE setShowHouses NOTIFY propertyChanged)
    Q_PROPERTY(QList<bool> minimapMarkersFilter READ getMinimapMarkersFilter WRITE setMinimapMarkersFilter NOTIFY
            propertyChanged)
    // Of its own signal: a binding of the tile type to the player's choice, which notifies by propertyChanged, would
    // otherwise be told of its own write while it writes.
    Q_PROPERTY(EMinimapTileType tileType READ getTileType WRITE setTileType NOTIFY tileTypeChanged)
    Q_PROPERTY(EMinimapTileType userSelectedTileType READ getUserSelectedTileType WRITE setUserSelectedTileType NOTIFY
            propertyChanged)

public:
    // Of int, so that any number QML writes is a value of the type, to be refused by the setter.
    enum EMinimapTileType : int { Satellite = 0, Minimap = 1, LocalMinimap = 2 };
    Q_ENUM(EMinimapTileType)

    explicit TMinimapRendererQuickItem(QQuickItem* parent = nullptr);
    ~TMinimapRendererQuickItem() override;

    std::unique_ptr<renderer::IScenegraphDrawCommand>& drawCommands() override;
    // The options follow the session's character configuration; empty leaves them all off.
    virtual void setGameSession(std::shared_ptr<game::IGameSession> session);
    const std::shared_ptr<minimap::TMinimapRenderInfoStorage>& getRenderInfoStorage() const { return m_renderInfos; }
    // The area ids that have a caption now.
    std::vector<uint16_t> getCaptionedAreaIds() const;
    // Builds the draw commands anew at the next polish, e.g. after a sprite's picture changed.
    void requestRebuild();

    TWorldMapCameraQmlType* getCamera() const { return m_camera; }
    bool getShowExploreOverlay() const;
    void setShowExploreOverlay(bool show);
    bool getShowAreaCaptions() const { return m_showAreaCaptions; }
    void setShowAreaCaptions(bool show);
    bool getShowZones() const;
    void setShowZones(bool show);
    // The option's shading in percent.
    int getLevelSeparator() const;
    void setLevelSeparator(int percent);
    bool getShowNPCMarkers() const;
    void setShowNPCMarkers(bool show);
    bool getShowPassages() const;
    void setShowPassages(bool show);
    bool getShowHouses() const;
    void setShowHouses(bool show);
    QList<bool> getMinimapMarkersFilter() const;
    void setMinimapMarkersFilter(const QList<bool>& filter);
    EMinimapTileType getTileType() const;
    // Values outside the three tile types are refused (logged, the old one kept).
    void setTileType(EMinimapTileType tileType);
    EMinimapTileType getUserSelectedTileType() const;
    void setUserSelectedTileType(EMinimapTileType tileType);

signals:
    void propertyChanged();
    void tileTypeChanged();
    void areaClicked(quarn::cyclopedia::TAreaData AreaData);

protected:
    void componentComplete() override;
    void updatePolish() override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private slots:
    void onCameraViewportChanged();
    void onRenderInfosChanged();
    void applyMinimapOptions();

private:
    // Null without a session.
    cyclopedia::TCyclopediaMapCharacterConfigurationStorage* options() const;
    // Updates the draw commands (moving them where only the camera moved) and the captions at the next polish.
    void updateSoon();
    // Shows, moves and drops the captions of the areas in view.
    void updateAreaCaptions();
    void setOptionFlag(
        void (cyclopedia::TCyclopediaMapCharacterConfigurationStorage::*setter)(bool), bool current, bool value);

    std::shared_ptr<minimap::TMinimapRenderInfoStorage> m_renderInfos;
    TWorldMapCameraQmlType* m_camera = nullptr;
    std::shared_ptr<minimap::TMinimapRendererScenegraphDrawCommandProvider> m_provider;
    bool m_rebuild = true;
    // The next polish only reads the pulse again for blinking highlights.
    bool m_pulseFrame = false;
    bool m_showAreaCaptions = true;
    std::shared_ptr<QQmlComponent> m_captionComponent;
    std::map<uint16_t, std::shared_ptr<TAreaCaptionController>> m_captions;
    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_sessionConnections;
};

} // namespace quarn::qmlcomponents
