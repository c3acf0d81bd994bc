#pragma once
// Connects the map window pane of the game screen to the running game: hands the session's world
// picture to the world-map and light-map items, keeps the camera's scale in step with the pane,
// passes the render options to QML, follows the mouse over the map and updates the map and the
// overlays over it (creature HUDs, rising numbers, speech bubbles, tutorial markers) every frame.

#include "input/IGameAction.h"
#include "qmlcomponents/TQuarnEnumsQmlType.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

class QQuickItem;

namespace quarn::appearances {
class TAppearanceInstance;
}

namespace quarn::config {
class TClientOptions;
}

namespace quarn::game {
class IGameSession;
}

namespace quarn::input {
class TMouseInputToGameActionMapper;
}

namespace quarn::renderer {
class TLightmapPaintedItem;
class TWorldMapPicker;
class TWorldMapRenderProvider;
} // namespace quarn::renderer

namespace quarn::worldmap {
class TCreatureHUDOverlayController;
class TNumericalEffectOverlayQuickItem;
class TSpeechBubbleOvelayQuickItem;
class TWorldMapTutorialMarkerOverlayController;
class TWorldMapCamera;
class TWorldMapGameActionProvider;
class TWorldMapQuickItem;
class TWorldMapViewport;
class TWorldMapCoordinate;
} // namespace quarn::worldmap

namespace quarn::gamewindow {

class TMapWindowController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool useLightMap READ getUseLightMap NOTIFY renderOptionsChanged)
    Q_PROPERTY(bool mapWindowScaleOnlyByEvenMultiples READ getMapWindowScaleOnlyByEvenMultiples NOTIFY
            renderOptionsChanged)
    Q_PROPERTY(bool showNumericalEffects READ getShowNumericalEffects NOTIFY renderOptionsChanged)
    Q_PROPERTY(quarn::qmlcomponents::TQuarnEnumsQmlType::EAntialiasingMode antialiasingMode READ
            getAntialiasingMode NOTIFY renderOptionsChanged)

public:
    // The map's unscaled size: 15 by 11 fields of 32 pixels.
    static constexpr int unscaledMapWidth = 480;
    static constexpr int unscaledMapHeight = 352;

    // `pane` is the game window's "mapWindowPane"; the controller sets its "mapWindowController".
    // The mouse mapper chooses what a click on the map does.
    TMapWindowController(QQuickItem* pane, std::shared_ptr<config::TClientOptions> clientOptions,
        std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper);
    ~TMapWindowController() override;

    // Called for every new session and with null when it ends.
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    // Once per frame, from the game client's frame tick.
    void updateAndRender();

    bool getUseLightMap() const { return m_useLightMap; }
    bool getMapWindowScaleOnlyByEvenMultiples() const { return m_scaleOnlyByEvenMultiples; }
    bool getShowNumericalEffects() const { return m_showNumericalEffects; }
    qmlcomponents::TQuarnEnumsQmlType::EAntialiasingMode getAntialiasingMode() const;

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void renderOptionsChanged();
    void unusedWidthChanged(int UnusedWidth);

public slots:
    // Tutorial markers come and go as game actions.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void onMapWindowControllerOptionsChanged();
    void onMapWindowEntered();
    void onMapWindowExited();
    void onUnusedWidthChanged();
    void onMapWindowGeometryChanged();

private slots:
    // A click without a chosen action does nothing; the context-menu action opens the field's menu.
    void onMapWindowClicked(int MouseX, int MouseY, int MouseButtonRaw, int KeyboardModifiersRaw);
    // Drags the object under the press, when the field offers to move it.
    void onMapWindowStartDrag(int ScaledMouseX, int ScaledMouseY, QObject* pSource);
    // Moves the dragged object onto the field under the drop; a drop beside every field moves nothing.
    void onMapWindowDragDropped(int MouseX, int MouseY);
    void onMapWindowTargetSelected(int MouseX, int MouseY);

private:
    // The world map's actions at a pixel of the map item, in the provider's order; none without a session.
    std::vector<std::shared_ptr<input::IGameAction>> gameActionsAtPixel(const QPoint& pixel) const;
    void showContextMenuAtPixel(const QPoint& pixel);
    void updateScaleFactor();
    void placeLightMap();
    void followMouseCursor();
    // Publishes the lens help of the field under the pointer, or hides the one shown last frame.
    void placeLensHelp(const std::vector<std::shared_ptr<input::IGameAction>>& actions);
    // The instance a left click would act on, for the highlight; null when it acts on nothing drawn.
    const appearances::TAppearanceInstance* targetOf(const input::IGameAction& action) const;
    // The world coordinate at a pixel of the map item; none where the picker finds no field.
    std::optional<worldmap::TWorldMapCoordinate> pickFieldAtPixel(const QPoint& pixel) const;
    // The same with 0, 0, 0 where the picker finds no field.
    worldmap::TWorldMapCoordinate fieldAtPixel(const QPoint& pixel) const;
    // The world pixel that the map draws at a pixel of the map item, in the picker's measure.
    QPoint worldPixelAt(const QPoint& pixel) const;

    ::shared::TQtConnectionManager m_connections;
    QPointer<QQuickItem> m_pane;
    QPointer<QQuickItem> m_mapItem;
    QPointer<worldmap::TWorldMapQuickItem> m_worldMapItem;
    std::shared_ptr<renderer::TWorldMapRenderProvider> m_renderProvider;
    QPointer<renderer::TLightmapPaintedItem> m_lightMapItem;
    QPointer<worldmap::TNumericalEffectOverlayQuickItem> m_numericalEffectOverlay;
    QPointer<worldmap::TSpeechBubbleOvelayQuickItem> m_speechBubbleOverlay;
    std::shared_ptr<worldmap::TCreatureHUDOverlayController> m_creatureHUDOverlay;
    std::shared_ptr<worldmap::TWorldMapTutorialMarkerOverlayController> m_tutorialMarkerOverlay;
    std::shared_ptr<worldmap::TWorldMapViewport> m_viewport;
    std::shared_ptr<worldmap::TWorldMapCamera> m_camera;
    std::shared_ptr<renderer::TWorldMapPicker> m_picker;
    std::shared_ptr<worldmap::TWorldMapGameActionProvider> m_actionProvider;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_mouseMapper;
    std::shared_ptr<game::IGameSession> m_gameSession;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    bool m_useLightMap = true;
    bool m_scaleOnlyByEvenMultiples = false;
    int m_antialiasingMode = 0;
    bool m_showNumericalEffects = true;
    bool m_lensHelpShownLastFrame = false;
};

} // namespace quarn::gamewindow
