#pragma once
// Chooses the client's own mouse cursor from the mode flags and the screen region under
// the mouse, animates animated cursors and applies the choice as the application's
// override cursor.

#include "gamewindow/dialogframework/EMouseCursorRegion.h"
#include "gamewindow/dialogframework/TMouseCursorAnimation.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

#include <memory>

class QQmlEngine;

namespace shared {
class IClockService;
}

namespace quarn::config {
class TClientOptions;
}

namespace quarn::input {
class IGameAction;
}

namespace quarn::gamewindow {

class TMouseCursorController : public QObject {
    Q_OBJECT
public:
    // The one controller of the client: empty until the game client creates it, released
    // after the program's main returns.
    static std::shared_ptr<TMouseCursorController>& instance();

    // Sets the context property "quarnMouseCursorController" of the engine's root context.
    // The clock gives the wall-clock time that animated cursors advance by.
    TMouseCursorController(QQmlEngine* engine, std::shared_ptr<config::TClientOptions> clientOptions,
        std::shared_ptr<::shared::IClockService> clock);

    // The cursor id of what the action would do (the default cursor for most actions).
    static int cursorRequestForGameAction(const input::IGameAction& gameAction);

    // The cursor shown over a region while no mode applies.
    void setRegionCursor(int region, int cursorId);
    // Written by the lens help, the drags and the target selection, which then call updateCursor.
    void setLensHelpActive(bool active);
    void setCrosshairMode(bool enabled);
    // The regions the mouse is in, the most recently entered last.
    const QVector<int>& getRegions() const;

    Q_INVOKABLE void setResizeHorizontal(bool enabled);
    Q_INVOKABLE void setResizeVertical(bool enabled);
    Q_INVOKABLE void setPointingHand(bool enabled);
    Q_INVOKABLE void setOpenContainer(bool enabled);
    // Set by a dialog's mouse shield while the pointer rests on it beside the dialog: a click there does nothing.
    Q_INVOKABLE void setHeldByDialog(bool held);
    // Clears every mode; called whenever a dialog is shown or hidden.
    Q_INVOKABLE void setDefaultCursor();

public slots:
    void updateCursor();
    void initCursors();
    void onEnterRegion(quarn::gamewindow::EMouseCursorRegion region);
    void onExitRegion(quarn::gamewindow::EMouseCursorRegion region);
    void onMapWindowEntered();
    void onMapWindowExited();
    void onBattleListEntered();
    void onBattleListExited();
    void onContainerEntered();
    void onContainerExited();
    void onContainerNoDropEntered();
    void onContainerNoDropExited();
    void onMinimapEntered();
    void onMinimapExited();
    void onTutorialOverlayEntered();
    void onTutorialOverlayExited();
    void onCyclopediaMapEntered();
    void onCyclopediaMapExited();

private slots:
    void onOptionsChanged();

private:
    int chooseCursorId() const;
    // The cursor of `id`, made on its first call.
    const TMouseCursorAnimation& cursorAnimation(int id);
    TMouseCursorAnimation loadCursor(const QString& picture, int hotSpotX, int hotSpotY, int framesPerSecond) const;

    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<::shared::IClockService> m_clock;
    QTimer m_animationTimer;
    QVector<int> m_regions;
    QMap<int, int> m_regionCursors;
    QMap<int, TMouseCursorAnimation> m_cursors;
    bool m_lensHelpActive = false;
    bool m_crosshairMode = false;
    bool m_resizeHorizontal = false;
    bool m_resizeVertical = false;
    bool m_pointingHand = false;
    bool m_openContainer = false;
    bool m_heldByDialog = false;
    // Over the window frame the window system's cursors show. Only a frame handler of the
    // Windows window would set it; elsewhere the window manager owns the frame.
    bool m_outsideClientArea = false;
};

} // namespace quarn::gamewindow
