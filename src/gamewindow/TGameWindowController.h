#pragma once
// Drives the one big item of the client window, "qrc:/qml/gamewindow.qml": which face it shows (the
// start screen with the login mask, or the game screen), the login mask and the top bar's presses as game actions
// or requests to the game client, and the options it keeps in step. What the start screen shows besides comes from
// the start screen's controller, the status bar from the HUD's; both are handed to the window.

#include "config/EClientOption.h"
#include "input/IGameAction.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <memory>

class QKeyEvent;
class QQmlEngine;

namespace quarn::appearances {
class TAppearanceInstanceFactory;
}

namespace quarn::config {
class TClientOptions;
}

namespace quarn::game {
class TGameActionRouter;
}

namespace quarn::input {
class TEventFilterManager;
}

namespace quarn::qmlcomponents {
class TRenderDriver;
}

namespace quarn::gamewindow {

class TMessageDialogController;
class TTargetSelectionController;
class TDragAndDropController;

class TGameWindowController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString gameWindowState READ getGameWindowState NOTIFY gameWindowStateChanged)
    Q_PROPERTY(QString initialLoginEmail READ getInitialLoginEmail NOTIFY initialLoginEmailChanged)
    Q_PROPERTY(
        bool showEmailAsPlainText READ getShowEmailAsPlainText WRITE setShowEmailAsPlainText NOTIFY showEmailChanged)
    Q_PROPERTY(bool rememberEmail READ getRememberEmail WRITE setRememberEmail NOTIFY rememberEmailChanged)
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY authenticatedStateChanged)
    Q_PROPERTY(bool statusBarVisible READ isStatusBarVisible NOTIFY statusBarVisibilityChanged)
    Q_PROPERTY(QObject* statusBarController READ getStatusBarControllerObject NOTIFY statusBarControllerChanged)
    Q_PROPERTY(QObject* startScreenController READ getStartScreenController NOTIFY startScreenControllerChanged)
    Q_PROPERTY(bool isCapsLockActive READ isCapsLockActive NOTIFY isCapsLockActiveChanged)

public:
    static constexpr const char* inGameState = "INGAME";

    // The router carries the target selection's actions; the appearance instance factory is for the
    // drag-and-drop controller. The controller starts on the start screen.
    TGameWindowController(std::shared_ptr<game::TGameActionRouter> gameActionRouter,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory, QQmlEngine* engine,
        std::shared_ptr<config::TClientOptions> clientOptions, QObject* rootItem,
        std::shared_ptr<input::TEventFilterManager> eventFilterManager);
    ~TGameWindowController() override;

    // Creates the game window item under the root item; called once, right after construction.
    // Throws std::runtime_error when the document does not load.
    void createGameWindowItem();
    // Makes the game screen's items (sidebars, map pane, chat, action bars) in the game window item, which the start
    // screen is shown without; later calls change nothing. Its named items are found from then on.
    void createGameScreenItem();
    void showStartScreen();
    void showGameScreen();
    // Asks whether the renderer chosen for this start is to be kept after a restart.
    void askToKeepRenderer(int rendererIndex);

    QQuickItem* getGameWindowItem() const;
    // The item's named children that other controllers are built on; null when missing (the game screen's until
    // createGameScreenItem).
    QQuickItem* mapWindowPane() const;
    QQuickItem* cooldownBarItem() const;
    QQuickItem* fpsLatencyIndicatorItem() const;
    QQuickItem* remainingTournamentPlaytimeIndicatorItem() const;
    QQuickItem* tutorialOverlayItem() const;
    qmlcomponents::TRenderDriver* getRenderDriver() const;
    TMessageDialogController* getKeepRendererDialog() const;
    TTargetSelectionController* getTargetSelectionController() const;
    TDragAndDropController* getDragAndDropController() const;
    // The status bar's controller and the start screen's, which their own owners keep alive as long as the window;
    // null until given.
    void setStatusBarController(QObject* statusBarController);
    QObject* getStatusBarControllerObject() const { return m_statusBarController; }
    void setStartScreenController(QObject* startScreenController);
    QObject* getStartScreenController() const { return m_startScreenController; }

    QString getGameWindowState() const;
    QString getInitialLoginEmail() const;
    bool getShowEmailAsPlainText() const;
    void setShowEmailAsPlainText(bool show);
    bool getRememberEmail() const;
    void setRememberEmail(bool remember);
    bool isAuthenticated() const;
    bool isStatusBarVisible() const;
    bool isCapsLockActive() const;

    Q_INVOKABLE void loginPressed(QString EMailAddress, QString Password);
    Q_INVOKABLE void optionsPressed();
    Q_INVOKABLE void quitPressed();
    Q_INVOKABLE void manageClientsPressed();
    Q_INVOKABLE void mapWindowHeightChanged(int NewHeight);
    Q_INVOKABLE void leftAndRightStatusActionBarWidthChanged(int NewWidth);

    // Watches key releases for the caps-lock state while the start screen is shown; consumes nothing.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void gameWindowClosed();
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void bindFocusToChatInput();
    void releaseFocusFromChatInput();
    void gameWindowStateChanged();
    void authenticatedStateChanged();
    void statusBarVisibilityChanged();
    void isCapsLockActiveChanged();
    void rememberEmailChanged();
    void showEmailChanged();
    void initialLoginEmailChanged();
    void newLeftAndRightStatusActionBarWidth(int NewWidth);
    void loginRequested(QString EMailAddress, QString Password);
    void gameExitRequested();
    void openLauncherRequested();
    void startScreenNowDisplayed();
    void gameScreenNowDisplayed();
    void statusBarControllerChanged();
    void startScreenControllerChanged();

public slots:
    void onGameWindowClosed();
    void onRequestBindFocusToChatInput();
    void onRequestReleaseFocusFromChatInput();
    void onClientOptionsChangedAfterShowGameWindows();
    void onAuthenticatedChanged(bool HasAuthenticated);
    void onOptionChanged(quarn::config::EClientOption ClientOption);
    void onStatusBarVisibilityChanged();

private:
    void publish(std::shared_ptr<input::IGameAction> pGameAction);
    void applyDesiredMapWindowHeight();
    void setRootProperty(const char* name, bool value);
    void setWindowColor(const QColor& color);
    // Reads the caps-lock state from a key event and announces a change.
    void updateCapsLockState(const QKeyEvent& event);
    QQuickItem* findItem(const char* objectName) const;

    std::shared_ptr<game::TGameActionRouter> m_gameActionRouter;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_appearanceInstanceFactory;
    QQmlEngine* m_engine;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    QPointer<QObject> m_rootItem;
    std::shared_ptr<input::TEventFilterManager> m_eventFilterManager;
    QString m_gameWindowState;
    QPointer<TMessageDialogController> m_keepRendererDialog;
    bool m_authenticated = false;
    bool m_statusBarVisible = false;
    QPointer<QQuickItem> m_gameWindowItem;
    QPointer<qmlcomponents::TRenderDriver> m_renderDriver;
    QPointer<TTargetSelectionController> m_targetSelectionController;
    QPointer<TDragAndDropController> m_dragAndDropController;
    QPointer<QObject> m_statusBarController;
    QPointer<QObject> m_startScreenController;
    bool m_capsLockActive = false;
    bool m_applicationFilterInstalled = false;
};

} // namespace quarn::gamewindow
